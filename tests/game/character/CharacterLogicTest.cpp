/*
 * Checks the rules that CharacterLogic and PlayerLogic enforce when their state changes: clamping
 * and rounding, the events raised, and the side effects of levels, lifetime, pets, credit and
 * breakthroughs. Tests set limits and flags first, then call the setter under test, because
 * setters consult the state already stored. Breakthrough tests call Advance, fetch the pending
 * SurviveInfo from the UI and run its success or failure action by hand, so no trial is played.
 * Toasts and messages are read from the recorders that the CharacterTest fixture supplies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/MaterialConfig.h"
#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/cloudgame/SurvivePanel.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/MaterialLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/character/CharacterTestFixture.h"
#include "tests/game/support/SaveCount.h"

using namespace Halvoran;
using Config::StandPoint;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// One row of the setter table. Values travel as double so that int properties fit beside the
// others, and the accessors are plain function pointers, which works only while the lambdas in the
// table capture nothing.
struct SetterCase {
    const char* name;
    void (*set)(CharacterLogic&, double);
    double (*get)(const CharacterLogic&);
    double input;
    double expected;
};

}  // namespace

TEST_F(CharacterTest, SettersKeepTheirInvariants) {
    const SetterCase cases[] = {
        {"money negative", [](CharacterLogic& c, double v) { c.SetMoney(v); },
         [](const CharacterLogic& c) { return c.Money(); }, -5.2, 0},
        {"money rounds up", [](CharacterLogic& c, double v) { c.SetMoney(v); },
         [](const CharacterLogic& c) { return c.Money(); }, 3.1, 4},
        {"renown negative", [](CharacterLogic& c, double v) { c.SetRenown(v); },
         [](const CharacterLogic& c) { return c.Renown(); }, -3, 0},
        {"renown fraction kept", [](CharacterLogic& c, double v) { c.SetRenown(v); },
         [](const CharacterLogic& c) { return c.Renown(); }, 2.5, 2.5},
        {"contribution rounds up", [](CharacterLogic& c, double v) { c.SetSectContribution(v); },
         [](const CharacterLogic& c) { return c.SectContribution(); }, 2.1, 3},
        {"life limit rounds up", [](CharacterLogic& c, double v) { c.SetLifeTimeLimit(v); },
         [](const CharacterLogic& c) { return c.LifeTimeLimit(); }, 10.2, 11},
        {"cloud below 0", [](CharacterLogic& c, double v) { c.SetCloudLv(static_cast<int>(v)); },
         [](const CharacterLogic& c) { return double(c.CloudLv()); }, -1, 0},
        {"cloud above 9", [](CharacterLogic& c, double v) { c.SetCloudLv(static_cast<int>(v)); },
         [](const CharacterLogic& c) { return double(c.CloudLv()); }, 12, 9},
        {"exp below 1", [](CharacterLogic& c, double v) { c.SetExp(v); },
         [](const CharacterLogic& c) { return c.Exp(); }, 0.9, 0},
        {"exp negative", [](CharacterLogic& c, double v) { c.SetExp(v); },
         [](const CharacterLogic& c) { return c.Exp(); }, -4, 0},
        {"exp limit reads at least 1", [](CharacterLogic& c, double v) { c.SetExpLimit(v); },
         [](const CharacterLogic& c) { return c.ExpLimit(); }, 0.2, 1},
    };
    // Each row gets a fresh character, so a value stored by one row cannot affect the next.
    for (const auto& tc : cases) {
        auto c = std::make_shared<CharacterLogic>();
        tc.set(*c, tc.input);
        EXPECT_DOUBLE_EQ(tc.get(*c), tc.expected) << tc.name;
    }
}

TEST_F(CharacterTest, ExperienceIsZeroWhenDeadAndCappedUnderTheLimit) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetExpLimit(50);
    c->SetHasExpLimit(true);
    // The cap works only with both the limit and the flag in place beforehand: 80 is then cut to
    // 50.
    c->SetExp(80);
    EXPECT_DOUBLE_EQ(c->Exp(), 50);
    c->SetIsDead(true);
    // Death overrides the amount: 30 is under the limit of 50, yet 0 is stored.
    c->SetExp(30);
    EXPECT_DOUBLE_EQ(c->Exp(), 0);
}

TEST_F(CharacterTest, ExpSetterRaisesOldNewAndLimit) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetExpLimit(0);
    // Set before the listeners are attached, so 5 becomes the old value in the event without being
    // recorded itself.
    c->SetExp(5);
    std::vector<double> changed, exp;
    c->OnChangeCurExp.AddListener([&](double o, double n) { changed = {o, n}; });
    c->OnExp.AddListener([&](double e, double l) { exp = {e, l}; });
    // The flag for the cap is not set in this test, which is why 7 stays although the limit reads
    // as 1. OnChangeCurExp carries old and new, OnExp carries new and limit.
    c->SetExp(7);
    EXPECT_EQ(changed, (std::vector<double>{5, 7}));
    EXPECT_EQ(exp, (std::vector<double>{7, 1}));  // a limit of 0 reads as 1
}

// The gain is rounded up before it shows in the total: 0.2 gives 1. At level 10, 95 + 20 = 115 is
// cut to 100 and the limit stays. At level 11, 100 + 5 = 105 passes the old limit, which moves to
// 105 + 1 = 106.
TEST_F(CharacterTest, AddExpRoundsUpAndOnlyCapFreeCharactersMoveTheLimit) {
    struct Case {
        const char* name;
        int level;
        double exp, limit, gain;
        double expectedExp, expectedLimit;
    } cases[] = {
        {"fraction rounds up", 3, 0, 100, 0.2, 1, 100},
        {"capped at level 10", 10, 95, 100, 20, 100, 100},
        {"capped level at the limit gains nothing", 10, 100, 100, 5, 100, 100},
        {"past level 10 the limit keeps one ahead", 11, 100, 100, 5, 105, 106},
    };
    for (const auto& tc : cases) {
        auto c = std::make_shared<CharacterLogic>();
        // The level goes first because it decides HasExpLimit, and SetExp consults that flag when
        // it caps the value.
        c->SetHighLv(tc.level);
        c->SetExpLimit(tc.limit);
        c->SetExp(tc.exp);
        c->AddExp(tc.gain);
        EXPECT_DOUBLE_EQ(c->Exp(), tc.expectedExp) << tc.name;
        EXPECT_DOUBLE_EQ(c->ExpLimit(), tc.expectedLimit) << tc.name;
    }
}

// Level 10 still has the experience limit and 11 does not, so the rise from 10 to 11 also crosses
// that border. The rank grows by the difference between the two table values, not by the whole
// value for level 11. Dropping to 4 brings the limit back but takes no rank and raises no level-up
// event.
TEST_F(CharacterTest, LevelRiseAddsRankAndDropNeverChangesIt) {
    auto c = std::make_shared<CharacterLogic>();
    c->SetHighLv(10);
    int ups = 0;
    c->OnHighLvUp.AddListener([&] { ++ups; });
    // Read after SetHighLv(10), so whatever that first rise added to the rank is already in the
    // baseline.
    float rank = c->LvRank();
    c->SetHighLv(11);
    EXPECT_FALSE(c->HasExpLimit());
    EXPECT_FLOAT_EQ(c->LvRank(),
                    rank + float(ConfigDataMgr::GetLvRankIncByLv(11) - ConfigDataMgr::GetLvRankIncByLv(10)));
    EXPECT_EQ(ups, 1);
    rank = c->LvRank();
    c->SetHighLv(4);
    EXPECT_FLOAT_EQ(c->LvRank(), rank);
    EXPECT_TRUE(c->HasExpLimit());
    EXPECT_EQ(ups, 1);
}

TEST_F(CharacterTest, PlayerLevelRiseResetsSharedLifeEvent) {
    auto p = MakeCurrentPlayer();
    p->SetShareLifeTimeEventCd(15);
    p->SetHasTriggerLifeTimeEvent(true);
    // A new player is at level 0, so 1 counts as a rise. The message list is compared as a whole,
    // so an additional message would fail the test as well.
    p->SetHighLv(1);
    EXPECT_FLOAT_EQ(p->ShareLifeTimeEventCd(), 0);
    EXPECT_FALSE(p->HasTriggerLifeTimeEvent());
    EXPECT_EQ(messages.Keys(), (std::vector<std::string>{"PlayerStatusWndChangeShowTipState"}));
}

// Shows the two outcomes of running out of years. An ordinary character stops at 0 and raises
// OnDead once with true. A player holding a nirvana charge spends it and lives on.
TEST_F(CharacterTest, LifetimeFallsToDeathOrNirvana) {
    auto npc = std::make_shared<CharacterLogic>();
    npc->SetLifeTimeLimit(100);
    std::vector<bool> dead;
    npc->OnDead.AddListener([&](bool d) { dead.push_back(d); });
    npc->SetLifeTime(0.4);  // rounds up to 1: still alive
    EXPECT_DOUBLE_EQ(npc->LifeTime(), 1);
    EXPECT_TRUE(dead.empty());
    npc->SetLifeTime(-0.5);
    EXPECT_DOUBLE_EQ(npc->LifeTime(), 0);
    EXPECT_EQ(dead, std::vector<bool>{true});

    auto p = MakeCurrentPlayer();
    p->SetLifeTimeLimit(100);
    p->SetPhoenixNirvanaCount(1);
    // The revival replaces the requested -3 with 100000 years, a value far above the limit of 100
    // set just before, so the usual cap does not cut it.
    p->SetLifeTime(-3);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 100000);
    EXPECT_EQ(p->PhoenixNirvanaCount(), 0);  // the revival used it
    EXPECT_FALSE(p->IsDead());
}

// The limit of 100 is both the cap and the value a locked life returns to, so a request for 3
// reads 100. Without flags 150.2 is cut to 100 and 20.2 becomes 21. While the player cannot die,
// 0.3 is lifted to 1, and 20.2 is kept with its fraction.
TEST_F(CharacterTest, LifetimeRulesOfThePlayer) {
    struct Case {
        const char* name;
        bool lock, cantDie;
        double value, expected;
    } cases[] = {
        {"capped and rounded up", false, false, 150.2, 100},
        {"rounded up", false, false, 20.2, 21},
        {"locked at the limit", true, false, 3, 100},
        {"never below 1 and not rounded", false, true, 0.3, 1},
        {"not rounded while it cannot die", false, true, 20.2, 20.2},
    };
    for (const auto& tc : cases) {
        auto p = std::make_shared<PlayerLogic>();
        p->SetLifeTimeLimit(100);
        p->SetIsLockLife(tc.lock);
        p->SetCantDeadOneThouandYears(tc.cantDie);
        p->SetLifeTime(tc.value);
        EXPECT_DOUBLE_EQ(p->LifeTime(), tc.expected) << tc.name;
    }
}

// The timer counts down and is brought back above zero in steps of 100: 0.5 - 250 = -249.5, and
// three steps give 50.5. Although three periods are added, salary is paid a single time.
TEST_F(CharacterTest, SalaryTimerPaysOnceAndWrapsByHundreds) {
    auto c = std::make_shared<CharacterLogic>();
    // Without a sect the timer does not move, as the next test shows, so nothing would be paid.
    c->SetSectLogic(std::make_shared<SectLogic>());
    c->SetSectSalaryTime(0.5);
    double before = c->Money();
    c->RefreshSectSalaryTime(250);
    EXPECT_FLOAT_EQ(c->SectSalaryTime(), 50.5f);
    // The salary is rounded up in the expectation because SetMoney rounds up too. The amount is
    // that of Waimen, the position this character holds without one being set.
    EXPECT_DOUBLE_EQ(c->Money() - before,
                     std::ceil(ConfigDataMgr::GetSectPosSalary(Config::SectPosition::Waimen)));
}

TEST_F(CharacterTest, SalaryTimerStandsStillOutsideASect) {
    auto c = std::make_shared<CharacterLogic>();
    c->RefreshSectSalaryTime(250);
    // 100 is the starting value of the timer, untouched by the 250 years passed in.
    EXPECT_FLOAT_EQ(c->SectSalaryTime(), 100);
}

// In these rows the largest weight decides. A tie between Justice and Evil falls to Normal, even
// at 20/5/20 where Normal has the smallest weight.
TEST_F(CharacterTest, StandPointFromWeights) {
    struct Case {
        double justice, normal, evil;
        StandPoint expected;
    } cases[] = {
        {10, 15, 10.5, StandPoint::Normal}, {12, 20, 14, StandPoint::Normal},
        {30, 20, 25, StandPoint::Justice},  {10, 5, 20, StandPoint::Evil},
        {20, 5, 20, StandPoint::Normal},    {5, 10, 5.5, StandPoint::Normal},
        {15, 10, 2, StandPoint::Justice},
    };
    for (const auto& tc : cases) {
        auto c = std::make_shared<CharacterLogic>();
        // The weights are written straight into the map, so they reach GetCurStandPoint exactly as
        // given.
        c->StandPointDic()[StandPoint::Justice] = tc.justice;
        c->StandPointDic()[StandPoint::Normal] = tc.normal;
        c->StandPointDic()[StandPoint::Evil] = tc.evil;
        EXPECT_EQ(c->GetCurStandPoint(nullptr), tc.expected)
            << tc.justice << "/" << tc.normal << "/" << tc.evil;
    }
}

TEST_F(CharacterTest, NegativeStandPointWeightsAreRaisedToZero) {
    auto c = std::make_shared<CharacterLogic>();
    c->StandPointDic()[StandPoint::Justice] = -5;
    c->StandPointDic()[StandPoint::Evil] = 3;
    // Called for its side effect: it writes the raised weight back into the map. Justice goes from
    // -5 to 0, so Evil holds 3 of a total of 3 and its rate is 1. With -5 left in the sum the rate
    // would make no sense.
    c->GetCurStandPoint(nullptr);
    EXPECT_DOUBLE_EQ(c->StandPointDic()[StandPoint::Justice], 0);
    EXPECT_FLOAT_EQ(c->GetStandPointRate(StandPoint::Evil, nullptr), 1.0f);
}

TEST_F(CharacterTest, SeventeenthPetIsIgnoredAndEverySixthNewPetBringsABox) {
    auto p = MakeCurrentPlayer();
    // The count runs to six and restarts, so pets 6 and 12 bring it to 0 and pets 13 to 16 bring
    // it to 4. A result of 5 would mean that the refused seventeenth pet had been counted.
    for (int i = 0; i < 17; ++i) p->GetPet(std::make_shared<PetLogic>());
    EXPECT_EQ(p->Pets().size(), 16u);
    EXPECT_EQ(p->GetNewPetCounts(), 4) << "the sixth and the twelfth pet reset the count";
}

TEST_F(CharacterTest, CreditRisesOneLevelPerSetAndStopsAtTwo) {
    const double need0 = ConfigDataMgr::GetUpgradeCreditByLv(0);
    const double need1 = ConfigDataMgr::GetUpgradeCreditByLv(1);
    // The needs come from the config table. Were one of them 0, the leftovers checked below could
    // not show whether points had been taken for the level.
    ASSERT_GT(need0, 0);
    ASSERT_GT(need1, 0);
    auto c = std::make_shared<CharacterLogic>();
    std::vector<int> levels;
    c->OnCreditLv.AddListener([&](int lv) { levels.push_back(lv); });
    // Enough for two levels still raises one per set.
    c->SetCreditExp(need0 + need1 + 15);
    EXPECT_EQ(c->CreditLv(), 1);
    // Reaching level 1 costs need0 only, so need1 + 15 stays even though that would already pay
    // for level 2.
    EXPECT_DOUBLE_EQ(c->CreditExp(), need1 + 15);
    // Adding nothing is enough to take the next step: the leftover need1 + 15 is checked again,
    // need1 is taken and 15 remains.
    c->AddCreditExp(0);
    EXPECT_EQ(c->CreditLv(), 2);
    EXPECT_DOUBLE_EQ(c->CreditExp(), 15);
    // At level 2 the setter stores the whole amount without taking anything, and no further level
    // event is recorded. AddCreditExp differs from it there: its 5 points are dropped.
    c->SetCreditExp(need0 + need1 + 50);
    EXPECT_EQ(c->CreditLv(), 2);
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
    c->AddCreditExp(5);  // no more points at the top level
    EXPECT_DOUBLE_EQ(c->CreditExp(), need0 + need1 + 50);
}

TEST_F(CharacterTest, RelationshipsKeepTheLivingAheadOfTheDead) {
    auto c = std::make_shared<CharacterLogic>();
    auto alive1 = std::make_shared<CharacterLogic>(), dead = std::make_shared<CharacterLogic>(),
         alive2 = std::make_shared<CharacterLogic>();
    dead->SetIsDead(true);
    c->AddRelationship(alive1, Config::RelationshipType::Friend);
    // The dead friend is added between the living ones, so keeping plain insertion order would
    // give alive1, dead, alive2 and fail. The living keep their own order.
    c->AddRelationship(dead, Config::RelationshipType::Friend);
    c->AddRelationship(alive2, Config::RelationshipType::Friend);
    auto* list = c->GetCharactersByRelationshipType(Config::RelationshipType::Friend);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (CharacterLogic::CharacterList{alive1, alive2, dead}));
    EXPECT_TRUE(c->JudgeAimRelationshipsHasAlive(Config::RelationshipType::Friend));
    c->RemoveRelationship(alive1, Config::RelationshipType::Friend);
    c->RemoveRelationship(alive2, Config::RelationshipType::Friend);
    EXPECT_FALSE(c->JudgeAimRelationshipsHasAlive(Config::RelationshipType::Friend));
    // Removing the last entry drops the whole list for that type, so callers must be ready for
    // null. ClearRelationship behaves differently: it leaves a list that can be fetched, even for
    // Enemy, where nobody was added.
    c->RemoveRelationship(dead, Config::RelationshipType::Friend);
    EXPECT_EQ(c->GetCharactersByRelationshipType(Config::RelationshipType::Friend), nullptr);
    c->ClearRelationship(Config::RelationshipType::Enemy);
    EXPECT_NE(c->GetCharactersByRelationshipType(Config::RelationshipType::Enemy), nullptr);
}

TEST_F(CharacterTest, ClearActionKeepsTheSevenListedEvents) {
    auto c = std::make_shared<CharacterLogic>();
    auto noop0 = [] {};
    // Every event gets exactly one listener, so the sums below are conclusive: 7 over seven events
    // means none lost its listener, and 0 over the other four means none kept one. An event added
    // to the kept set in ClearAction must be counted here too.
    c->OnRenown.AddListener([](double) {});
    c->OnPracticeClick.AddListener([](double) {});
    c->OnDead.AddListener([](bool) {});
    c->OnApoHp.AddListener([](float, float) {});
    c->OnSectFairylandCd.AddListener(noop0);
    c->OnCreditExp.AddListener([](double, double) {});
    c->OnCreditLv.AddListener([](int) {});
    c->OnAtk.AddListener([](double) {});
    c->OnName.AddListener([](std::string) {});
    c->OnMoney.AddListener([](double) {});
    c->OnAdvance.AddListener(noop0);
    c->ClearAction();
    EXPECT_EQ(c->OnRenown.listenerCount() + c->OnPracticeClick.listenerCount() + c->OnDead.listenerCount() +
                  c->OnApoHp.listenerCount() + c->OnSectFairylandCd.listenerCount() +
                  c->OnCreditExp.listenerCount() + c->OnCreditLv.listenerCount(),
              7);
    EXPECT_EQ(c->OnAtk.listenerCount() + c->OnName.listenerCount() + c->OnMoney.listenerCount() +
                  c->OnAdvance.listenerCount(),
              0);
}

// Two things can happen on a jump in years: passing 9990 gives an advance toast, and reaching
// 10000 grants the bow with a toast of its own. From 9500 to 10300 both happen, so two toasts are
// expected. From 9999 to 10000 only the grant does. The marks repeat, so 19980 to 20001 passes
// 19990 and 20000.
TEST_F(CharacterTest, SuperBowComesOnCrossingTenThousandYears) {
    struct Case {
        const char* name;
        double from, to;
        bool toast, granted;
    } cases[] = {
        {"exactly at the mark", 9999, 10000, false, true},
        {"offline jump over the mark", 9500, 10300, true, true},
        {"toast at 9990", 9985, 9992, true, false},
        {"no crossing", 10001, 10500, false, false},
        {"second span", 19980, 20001, true, true},
    };
    for (const auto& tc : cases) {
        toasts.clear();
        auto p = std::make_shared<PlayerLogic>();
        p->SetCanGetSuperBow(true);
        // Reaching the start grants nothing: the bag is full until then.
        p->SetBagSlotCount(0);
        p->SetTotalLifeTime(tc.from);
        p->SetBagSlotCount(12);
        // Setting the starting years can raise toasts itself, for example on the way from 0 to
        // 19980, and those must not enter the count.
        toasts.clear();
        p->SetTotalLifeTime(tc.to);
        EXPECT_EQ(p->GetItemCountById(Config::ItemType::Equip, 104), tc.granted ? 1 : 0) << tc.name;
        EXPECT_EQ(p->HasGotSuperBow(), tc.granted) << tc.name;
        // Each bool counts as 0 or 1, so the sum is the number of toasts expected from this one
        // jump.
        EXPECT_EQ(toasts.size(), size_t(tc.toast) + size_t(tc.granted)) << tc.name;
        for (const auto& t : toasts) EXPECT_FALSE(t.needNote) << tc.name;
    }
}

TEST_F(CharacterTest, SuperBowFlagStaysClearWhenTheBagRefuses) {
    auto p = std::make_shared<PlayerLogic>();
    p->SetCanGetSuperBow(true);
    p->SetTotalLifeTime(9999);
    p->SetBagSlotCount(0);  // a full bag refuses the bow
    p->SetTotalLifeTime(10001);
    // The flag follows the actual grant, not the crossing. Setting it on a refused bow would lose
    // the item for good, since the next mark at 20000 would then give nothing.
    EXPECT_FALSE(p->HasGotSuperBow());
    // A refused item must not leave an empty Equip entry behind in the map either.
    EXPECT_FALSE(p->GotItems().contains(Config::ItemType::Equip));
    p->SetBagSlotCount(12);
    p->SetTotalLifeTime(20000);
    EXPECT_TRUE(p->HasGotSuperBow());
    p->SetTotalLifeTime(30000);  // once per life
    EXPECT_EQ(p->GotItems().at(Config::ItemType::Equip).size(), 1u);
}

TEST_F(CharacterTest, TotalLifeReportsTheGainToThePlayerFeatures) {
    auto p = std::make_shared<PlayerLogic>();
    auto account = std::make_shared<GeneralInfoLogic>();
    // The account is a global instance, so the test installs its own and takes it out again before
    // it ends, which keeps later tests from reporting into it.
    GeneralInfoLogic::SetInstance(account);
    // A super equipment counting years per 100 and clicks within windows of 25 years.
    auto years = std::make_shared<SEquipEntryLogic>();
    years->EntryCondition()->SetConditionType(Config::SEEntryConditionType::PassedYears);
    years->EntryCondition()->SetYears(100);
    auto window = std::make_shared<SEquipEntryLogic>();
    window->EntryCondition()->SetConditionType(Config::SEEntryConditionType::ClickCountInYears);
    window->EntryCondition()->SetDurationYears(25);
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetIsSuperEquip(true);
    equip->SuperEntries() = {years, window};
    p->SuperEquip() = {equip};
    // The gain of 30 reaches three places: the account total, the passed years of one entry and
    // the window of the other, which closes at 25 and starts over at 0.
    p->SetTotalLifeTime(30);
    EXPECT_DOUBLE_EQ(account->TotalLife(), 30);
    EXPECT_FLOAT_EQ(years->EntryCondition()->CurPassedYear(), 30);
    EXPECT_FLOAT_EQ(window->EntryCondition()->CurDuraYears(), 0) << "30 years closed a window of 25";
    // The account follows the total down to 20, but the entries ignore the loss. The next step to
    // 40 is a gain of 20, giving 30 + 20 = 50 and a window of 0 + 20 = 20. Had the loss counted,
    // the years would read 40.
    p->SetTotalLifeTime(20);
    EXPECT_DOUBLE_EQ(account->TotalLife(), 20);
    p->SetTotalLifeTime(40);
    GeneralInfoLogic::SetInstance(nullptr);
    EXPECT_FLOAT_EQ(years->EntryCondition()->CurPassedYear(), 50) << "a loss of years counts nothing";
    EXPECT_FLOAT_EQ(window->EntryCondition()->CurDuraYears(), 20);
}

// Takes the level from the config so that the tests survive table edits. The search stops early
// enough that lv + 1 is still a named level. It returns -1 if there is none, so callers assert lv
// >= 1 before using it.
int FirstTribulationLevel() {
    for (int lv = 1; lv < ConfigDataMgr::GetPracticeLvNameCount() - 1; ++lv)
        if (ConfigDataMgr::JudgeHasSurviveByLv(lv)) return lv;
    return -1;
}

// The trial the breakthrough asked for (forms stay pending here).
const SurviveInfo* AskedTrial() {
    const std::any* para = HotFix::CoreHotFix::UI->OpenParameter<SurvivePanel>();
    // The pointer form of any_cast yields null for a parameter of another type instead of
    // throwing, so a null result means that no trial was asked for.
    return para ? std::any_cast<SurviveInfo>(para) : nullptr;
}

// Each non-herb material of the level's breakthrough, as many as it needs.
void GiveMaterialsOf(PlayerLogic& player, int lv) {
    for (const auto& need : *ConfigDataMgr::GetUpgradeMaterial(lv)) {
        if (need.IsHerb) continue;
        auto material = std::make_shared<MaterialLogic>();
        material->Init(*ConfigDataMgr::GetMaterialById(need.MaterialId));
        material->SetCount(need.NeedCount);
        // A failing ASSERT leaves only this helper, and the calling test goes on. That is why the
        // caller checks the held materials again.
        ASSERT_TRUE(player.AddItem(material, false, false, true));
    }
}

int MaterialsHeldOf(const PlayerLogic& player, int lv) {
    int held = 0;
    for (const auto& need : *ConfigDataMgr::GetUpgradeMaterial(lv))
        if (!need.IsHerb) held += player.GetItemCountById(Config::ItemType::Material, need.MaterialId);
    return held;
}

// The limits are chosen not to interfere: 5000 leaves 1234 uncapped and 500 leaves room for the 20
// years that remain. A tenth of 1234 is 123.4, and the fraction is dropped.
TEST_F(CharacterTest, TribulationFailureKeepsATenthOfTheExperience) {
    auto p = MakeCurrentPlayer();
    p->SetLifeTimeLimit(500);
    p->SetExpLimit(5000);
    p->SetExp(1234);
    const int lv = FirstTribulationLevel();
    ASSERT_GE(lv, 1) << "the shipped upgrade table has a tribulation level";
    p->SetHighLv(lv);
    p->Advance();
    const SurviveInfo* trial = AskedTrial();
    ASSERT_TRUE(trial && trial->FailAction);
    EXPECT_EQ(trial->CurCharacter(), p);
    trial->FailAction();
    EXPECT_DOUBLE_EQ(p->Exp(), 123);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 20);
    EXPECT_EQ(p->HighLv(), lv);
    // Integer division, so an odd level rounds down: level 5 would give 5 / 2 + 2 = 4.
    EXPECT_EQ(p->MissionReserve(), lv / 2 + 2);
}

TEST_F(CharacterTest, AWonTribulationTakesTheMaterialsOfTheLevelItStartedFrom) {
    auto p = MakeCurrentPlayer();
    const int lv = FirstTribulationLevel();
    ASSERT_GE(lv, 1);
    p->SetHighLv(lv);
    GiveMaterialsOf(*p, lv);
    // The next level's materials are what make the test sharp. If the success action looked up the
    // costs after raising the level, it would spend these and leave the first lot. The two levels
    // must not share a non-herb material, or both final checks would fail.
    GiveMaterialsOf(*p, lv + 1);
    const int nextHeld = MaterialsHeldOf(*p, lv + 1);
    // Guards against an empty test: with nothing held at the start, finding 0 afterwards would
    // prove nothing.
    ASSERT_GT(MaterialsHeldOf(*p, lv), 0);
    p->Advance();
    const SurviveInfo* trial = AskedTrial();
    ASSERT_TRUE(trial && trial->SuccessAction);
    trial->SuccessAction();
    EXPECT_EQ(p->HighLv(), lv + 1);
    EXPECT_EQ(MaterialsHeldOf(*p, lv), 0) << "the materials of the level left behind are spent";
    EXPECT_EQ(MaterialsHeldOf(*p, lv + 1), nextHeld)
        << "the next level's materials stay for its own breakthrough";
}

// A breakthrough paused time for its trial: with none to open, time runs on and the level stays.
TEST_F(CharacterTest, WithoutATrialFormTheBreakthroughResumesTimeAndKeepsTheLevel) {
    auto p = MakeCurrentPlayer();
    const int lv = FirstTribulationLevel();
    ASSERT_GE(lv, 1);
    p->SetHighLv(lv);
    BasicGameMgr mgr;
    IGameMgr::Install(&mgr);
    struct Case {
        const char* why;
        bool noUi;
    };
    // The order matters: the first pass leaves a trial pending and needs the UI, and the second
    // takes the UI away. AskedTrial reads through that pointer, so it is called only in the pass
    // that still has it.
    for (const Case& c : {Case{"a trial already asked for", false}, Case{"no UI", true}}) {
        SCOPED_TRACE(c.why);
        auto* ui = HotFix::CoreHotFix::UI;
        if (c.noUi)
            HotFix::CoreHotFix::UI = nullptr;
        else if (!AskedTrial())
            p->Advance();
        // Capturing starts after the Advance that may open the first trial, so only the two
        // refused attempts below are counted: Suffering called directly, and Suffering reached
        // through Advance.
        engine::LogCapture log;
        // Time is paused by hand so that finding it running afterwards proves that a refused
        // breakthrough resumed it.
        mgr.ChangeTimePauseState(true);
        EXPECT_FALSE(p->Suffering([] {}, [] {}));
        p->Advance();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "no tribulation opens"), 2) << log.Dump();
        EXPECT_FALSE(mgr.IsTimePaused());
        EXPECT_EQ(p->HighLv(), lv);
        // The pointer is global and must be put back for whatever runs next. The checks above are
        // EXPECT and not ASSERT, so a failure does not skip this line.
        HotFix::CoreHotFix::UI = ui;
    }
}

TEST_F(CharacterTest, PlainAdvanceRaisesTheLevelAndToastsTheNews) {
    auto p = MakeCurrentPlayer();
    // Turns the trial off, so Advance raises the level from 0 to 1 directly, without waiting for a
    // success action.
    p->SetIsShowSurvive(false);
    game_test_support::SaveCount saves;
    p->Advance();
    EXPECT_EQ(p->HighLv(), 1);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::News);
    EXPECT_DOUBLE_EQ(p->Hp(), p->GetCurHpLimit());
}

TEST_F(CharacterTest, ProfessionSetterLogsAndNamesTheProfession) {
    auto c = std::make_shared<CharacterLogic>();
    std::vector<std::string> names;
    c->OnProfession.AddListener([&](std::string n) { names.push_back(n); });
    engine::LogCapture log;
    c->SetJoinNewSect(false);
    // A null profession is accepted: the log line ends right after its prefix, and listeners still
    // hear of the change once. The name they receive is not checked, only that one arrived.
    c->SetProfession(nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "set joinNewSect is :False"));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "设置玩家职业为："));
    ASSERT_EQ(names.size(), 1u);
}
