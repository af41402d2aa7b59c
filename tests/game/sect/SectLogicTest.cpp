/*
 * Checks the rules of a sect from its rolling to its saving: stored details, donation costs,
 * promotion, stand point, joining, leaving, growth and the yearly step. Rules that need no member
 * run on a bare SectLogic, the others on a player whom the fixture has placed in a sect. What
 * entries do to the player is read from one attribute cell, as a difference to a value taken
 * before. Random results are checked by their ranges, or by counts over many rolls. The last tests
 * send a sect through the save code, once whole and once from an older shape with fewer fields.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/EntryData.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/BuffLogic.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPara.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"
#include "game/sect/SectUIParam.h"
#include "tests/game/sect/SectTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::SectLv;
using Config::StandPoint;

namespace {

// Adds nothing to the shared sect fixture and only gives these tests a suite name of their own.
class SectLogicTest : public SectTest {};

// Builds an entry straight from config data, without a roll, so a test knows its exact value. The
// value is narrowed to a float; the small whole numbers used here pass through that unchanged.
std::shared_ptr<EntryLogic> Entry(AttributeType type, double value, bool isPercent) {
    Config::EntryData data;
    data.AttrType = type;
    data.Value = static_cast<float>(value);
    data.IsPercent = isPercent;
    return std::make_shared<EntryLogic>(data);
}

// ---------------------------------------------------------------- properties

TEST_F(SectLogicTest, DetailsAreWholeNeverNegativeAndHeldWhileAPromotionIsPending) {
    // The stored number is expected twice: as the value kept and as the value the event carries.
    // So 12.9 becomes 12 and -30 becomes 0 in both.
    struct Case {
        const char* name;
        bool canPromote;
        double start, set, stored;
    };
    for (Case c :
         {Case{"floors", false, 0, 12.9, 12}, Case{"never below zero", false, 50, -30, 0},
          Case{"falls freely", false, 500, 100, 100}, Case{"held while pending", true, 500, 100, 500},
          Case{"rises while pending", true, 500, 700.7, 700}}) {
        SectLogic sect;
        // The start value is set before the promotion is marked as pending and before the listener
        // is added, so it is neither held back nor recorded among the raised values.
        sect.SetSectDetails(c.start);
        sect.SetCanPromote(c.canPromote);
        std::vector<double> raised;
        sect.OnSectDetails.AddListener([&](double v) { raised.push_back(v); });
        sect.SetSectDetails(c.set);
        EXPECT_DOUBLE_EQ(sect.SectDetails(), c.stored) << c.name;
        // Exactly one event comes per call, even where the value is held: setting 100 on a pending
        // 500 raises 500 again. Listeners get the number that was stored, not the one asked for.
        EXPECT_EQ(raised, std::vector<double>{c.stored}) << c.name;
    }
}

TEST_F(SectLogicTest, DonationCostsFollowTheLevel) {
    // Coin and life costs rise with the level and life always costs half as much as coin, while
    // renown stays at 100. Setting the level is enough to fill the costs, and it raises its event
    // once.
    struct Case {
        SectLv lv;
        double coin, qi;
    };
    for (Case c : {Case{SectLv::Five, 200, 100}, Case{SectLv::Four, 560, 280}, Case{SectLv::Three, 1160, 580},
                   Case{SectLv::Two, 2000, 1000}, Case{SectLv::One, 3080, 1540}}) {
        SectLogic sect;
        std::vector<SectLv> raised;
        sect.OnSectLv.AddListener([&](SectLv lv) { raised.push_back(lv); });
        sect.SetSectLv(c.lv);
        EXPECT_EQ(raised, std::vector<SectLv>{c.lv});
        auto& costs = sect.DonateConsume();
        // The size is checked before the costs are looked up by key, since a lookup with [] in a
        // map adds a key that is missing and would hide the gap.
        ASSERT_EQ(costs.size(), 3u);
        EXPECT_EQ(costs.begin()->first, SectDonateType::Coin);
        EXPECT_DOUBLE_EQ(costs[SectDonateType::Coin], c.coin);
        EXPECT_DOUBLE_EQ(costs[SectDonateType::Qi], c.qi);
        EXPECT_DOUBLE_EQ(costs[SectDonateType::Renown], 100);
    }
}

TEST_F(SectLogicTest, ThresholdsOfTheLevels) {
    // The amount is keyed by the level the sect has now, not by the one it will reach. The 80000
    // of level Five are what the promotion test below pays to become level Four.
    EXPECT_DOUBLE_EQ(SectLogic::GetUpGradeNextLevelDetails(SectLv::Five), 80000);
    EXPECT_DOUBLE_EQ(SectLogic::GetUpGradeNextLevelDetails(SectLv::Four), 300000);
    EXPECT_DOUBLE_EQ(SectLogic::GetUpGradeNextLevelDetails(SectLv::Three), 1120000);
    EXPECT_DOUBLE_EQ(SectLogic::GetUpGradeNextLevelDetails(SectLv::Two), 4260000);
    EXPECT_DOUBLE_EQ(SectLogic::GetUpGradeNextLevelDetails(SectLv::One), 16250000);
}

// ---------------------------------------------------------------- donations and promotion

TEST_F(SectLogicTest, EachDonationTakesItsCostAndAddsItToTheDonorsSect) {
    // The columns hold what the player has left at level Two, where a gift costs 2000 coins, 1000
    // years or 100 renown: 9000 - 2000 = 7000, 1500 - 1000 = 500 and 5000 - 100 = 4900. The two
    // other goods must stay untouched.
    struct Case {
        SectDonateType type;
        double renown, life, money;
        const char* leftKey;
    };
    // Without a running localization a text is its key.
    for (Case c :
         {Case{SectDonateType::Qi, 5000, 500, 9000, "[SectLogic.Donate.bf4b2bad3227701eb834538186b2f541]"},
          Case{SectDonateType::Coin, 5000, 1500, 7000, "[SectLogic.Donate.a8922cc7cf11172955fedcaeaccd5570]"},
          Case{SectDonateType::Renown, 4900, 1500, 9000,
               "[SectLogic.Donate.6476121d78e6663b2bd584b9f74a8bd6]"}}) {
        auto player = PlayerInSect(SectLv::Two);
        player->SetLifeTimeLimit(100000);
        player->SetLifeTime(1500);
        player->SetMoney(9000);
        player->SetRenown(5000);
        // Drops whatever joining the sect has said, so that the one toast expected below belongs
        // to the donation.
        toasts.clear();
        SectLogic& sect = *player->SectLogic();
        sect.DonateByType(c.type, *player);
        EXPECT_DOUBLE_EQ(player->Renown(), c.renown);
        EXPECT_DOUBLE_EQ(player->LifeTime(), c.life);
        EXPECT_DOUBLE_EQ(player->Money(), c.money);
        // The new sect starts with no details, so after one gift they equal its cost in full,
        // whichever good was given.
        double cost = sect.DonateConsume()[c.type];
        EXPECT_DOUBLE_EQ(sect.SectDetails(), cost);
        ASSERT_EQ(toasts.size(), 1u);
        const std::string& info = toasts[0].info;
        // The text must begin with the common headline, and the line on what is left must follow
        // on a line of its own. The key differs per kind of gift, which shows that the right line
        // was chosen.
        EXPECT_EQ(info.find("<NoKey>[SectLogic.Donate.6f0797cfe9111abdf1c11e01f370f12e]"), 0u) << info;
        EXPECT_NE(info.find(std::string("\n<NoKey>") + c.leftKey), std::string::npos) << info;
        // Compares two truth values: the extra line has to be there for a gift of life and has to
        // be missing for the other two.
        EXPECT_EQ(info.find("[SectLogic.Donate.f84aefdbd799bffeaf0965cd172d2b56]") != std::string::npos,
                  c.type == SectDonateType::Qi)
            << "only a gift of life says so";
    }
}

TEST_F(SectLogicTest, PromotionFromFiveAtTheThreshold) {
    SectLogic sect;
    sect.SetSectDetails(80000 + 123);
    // While this flag is set the details cannot fall through their setter, as the first test
    // shows. A promotion that deducts its cost that way therefore has to clear the flag before it
    // deducts.
    sect.SetCanPromote(true);
    sect.SetUpGradeStandPointChoosed(true);
    sect.SetIsFirstTriggerSPEvent(false);
    sect.SetSectBuildPoints(1);
    // Pays 80000 of 80123, so 123 carry over to the new level. The promotion adds three build
    // points to the one already there, and the costs follow to those of level Four.
    sect.Promotion(SectLogic::GetUpGradeNextLevelDetails(SectLv::Five));
    EXPECT_EQ(sect.SectLv(), SectLv::Four);
    EXPECT_DOUBLE_EQ(sect.SectDetails(), 123);
    EXPECT_FALSE(sect.CanPromote());
    EXPECT_EQ(sect.SectBuildPoints(), 4);
    // The stand point choice is open again after each promotion, and the special event counts as
    // not yet triggered, though both were set the other way before.
    EXPECT_FALSE(sect.UpGradeStandPointChoosed());
    EXPECT_TRUE(sect.IsFirstTriggerSPEvent());
    EXPECT_DOUBLE_EQ(sect.DonateConsume()[SectDonateType::Coin], 560);
}

TEST_F(SectLogicTest, PromotionReRollsTheMembersEntriesWithoutLosingTheirEffect) {
    auto player = PlayerInSect(SectLv::Five);
    SectLogic& sect = *player->SectLogic();
    // The value an entry gets from a re-roll depends on the stand point, so it is fixed here to
    // make the result predictable.
    sect.SetSectStandPoint(StandPoint::Normal);
    sect.SectEntries().push_back(Entry(AttributeType::ExpIncSpeed, 3, true));
    // The entry has to be in effect before the baseline is read, so that the old 3 percent are
    // already in it. A promotion must take them out and put the new value in.
    sect.SectEntryTakeEffect(true, *player);
    double before = AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1);
    sect.Promotion(0);
    // The shipped rule gives 2 x level + 3 percent to a normal sect.
    EXPECT_DOUBLE_EQ(sect.SectEntries()[0]->Value(), 5);
    // Level Five counts as 0 and Four as 1, so the new value is 2 x 1 + 3 = 5. With 3 already in
    // the baseline the cell rises by 2; a rise of 5 would mean that the old value was never taken
    // back.
    EXPECT_DOUBLE_EQ(AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1),
                     before + 2);
}

// ---------------------------------------------------------------- stand point

TEST_F(SectLogicTest, StandPointWeightsAlwaysSumTo301) {
    SectLogic sect;
    // The weights are random, so many draws are tried. Their sum has to be the same each time,
    // however it is split among the three, and the drawn stand point must be a real one and not
    // the placeholder Rand.
    for (int i = 0; i < 200; ++i) {
        StandPoint sp = sect.CreateRandomStandPoint();
        auto& w = sect.SectStandPointDic();
        ASSERT_EQ(w.size(), 3u);
        EXPECT_EQ(w.begin()->first, StandPoint::Evil);
        EXPECT_DOUBLE_EQ(w[StandPoint::Evil] + w[StandPoint::Normal] + w[StandPoint::Justice], 301);
        EXPECT_NE(sp, StandPoint::Rand);
    }
}

TEST_F(SectLogicTest, DevelopingAStandPointStrengthensItAndRecomputesTheDominantOne) {
    SectLogic sect;
    // The test writes into the sect's own weights through this reference. Such a write does not
    // update the dominant stand point, so RefreshStandPoint has to be called afterwards.
    auto& w = sect.SectStandPointDic();
    w[StandPoint::Evil] = 100;
    w[StandPoint::Normal] = 101;
    w[StandPoint::Justice] = 100;
    sect.RefreshStandPoint();
    EXPECT_EQ(sect.SectStandPoint(), StandPoint::Normal) << "equal evil and justice";
    // Raises justice from 100 to 150, which breaks the tie with evil and passes the 101 of the
    // normal side. The dominant stand point is worked out anew within the same call, and the
    // choice counts as made.
    sect.DevelopStandPoint(StandPoint::Justice);
    EXPECT_DOUBLE_EQ(w[StandPoint::Justice], 150);
    EXPECT_EQ(sect.SectStandPoint(), StandPoint::Justice);
    EXPECT_TRUE(sect.UpGradeStandPointChoosed());
    // Evil is developed twice on purpose. One step of the same size would only bring it level with
    // the 150 of justice, and a tie between the two counts as normal.
    sect.DevelopStandPoint(StandPoint::Evil);
    sect.DevelopStandPoint(StandPoint::Evil);
    EXPECT_EQ(sect.SectStandPoint(), StandPoint::Evil);
}

// ---------------------------------------------------------------- generation

TEST_F(SectLogicTest, GenerationRollsAFullCandidate) {
    MakePlayer(3, 1);
    for (int i = 0; i < 60; ++i) {
        // Every third sect is a detached one, which makes 20 of the 60, so both kinds are covered
        // over many random rolls.
        bool detached = i % 3 == 0;
        SectLogic sect;
        sect.Init(detached);
        int lv = static_cast<int>(sect.SectLv());
        EXPECT_EQ(sect.IsDetached(), detached);
        // The number of entries follows the level, counted from 0 for Five to 4 for One: one entry
        // for 0 and 1, two for 2 and 3, three for 4. A detached sect has three at any level.
        EXPECT_EQ(static_cast<int>(sect.SectEntries().size()), detached  ? 3
                                                               : lv <= 1 ? 1
                                                               : lv <= 3 ? 2
                                                                         : 3)
            << lv;
        // The needed level grows by two per sect level, so level One, counted as 4, asks for 9.
        // The result is capped at the last entry of the practice level names, so it can be used as
        // an index.
        EXPECT_EQ(sect.HighLvNeed(), std::min(2 * lv + 1, ConfigDataMgr::GetPracticeLvNameCount() - 1));
        EXPECT_EQ(sect.SectElementTypes().size(), 1u);
        EXPECT_NE(sect.SectStandPoint(), StandPoint::Rand);
        EXPECT_FALSE(sect.Name().empty());
        EXPECT_GE(sect.EventCd(), 40);
        // The ranges differ in their upper ends: this one stops at 79, while the growth and
        // recruiting times below may reach 80.
        EXPECT_LE(sect.EventCd(), 79);
        EXPECT_GE(sect.SectDetailsIncCd(), 40);
        EXPECT_LE(sect.SectDetailsIncCd(), 80);
        EXPECT_GE(sect.RecruitTime(), 30);
        EXPECT_LE(sect.RecruitTime(), 80);
        EXPECT_GE(sect.PlaceCount(), 50);
        EXPECT_LE(sect.PlaceCount(), 119);
        // The count is kept in a floating type, so it is checked to be a whole number.
        EXPECT_EQ(sect.PlaceCount(), std::floor(sect.PlaceCount()));
        EXPECT_GT(sect.SectId(), 0);
        EXPECT_TRUE(sect.IsFirstTriggerSPEvent());
        // A new sect already has its stand point, so the choice counts as made. Only a promotion
        // opens it again.
        EXPECT_TRUE(sect.UpGradeStandPointChoosed());
        EXPECT_FALSE(sect.CanPromote());
        EXPECT_EQ(sect.SectBuildPoints(), 0);
        EXPECT_DOUBLE_EQ(sect.SectDetails(), 0);
        EXPECT_EQ(sect.DonateConsume().size(), 3u);
        EXPECT_TRUE(sect.SectFacilities().empty()) << "joining builds them";
        EXPECT_TRUE(sect.SectPositionLogics().empty());
    }
}

// ---------------------------------------------------------------- texts

TEST_F(SectLogicTest, EntryInfoShowsThreeLinesWithDashesForTheMissing) {
    SectLogic sect;
    // Fills one of the three lines, so the other two show their numbers with dashes. The entry's
    // own text is checked separately below, so a failure tells whether the list or the entry is
    // wrong.
    auto entry = Entry(AttributeType::PracticeInc, 12, true);
    sect.SectEntries().push_back(entry);
    EXPECT_EQ(sect.GetSectEntryInfo(), "1." + entry->GetEntryDesc() + "\n2.——————————————\n3.——————————————");
    EXPECT_EQ(entry->GetEntryDesc(), ItemEnum::GetAttrName(AttributeType::PracticeInc) + "+12%");
    SectLogic empty;
    EXPECT_EQ(empty.GetSectEntryInfo(), "1.——————————————\n2.——————————————\n3.——————————————");
    // Without buffs the text is empty and has no dashes, unlike the entry lines.
    EXPECT_EQ(empty.GetSectBuffInfo(), "");
}

TEST_F(SectLogicTest, BuffInfoJoinsTheBuffTextsWithCommas) {
    SectLogic sect;
    for (double v : {5.0, 12.0}) {
        auto buff = std::make_shared<BuffLogic>();
        buff->SetAttrType(AttributeType::Atk);
        buff->SetValue(v);
        sect.SectBuffs().push_back(buff);
    }
    // The expected text uses the same flag for GetDesc as the sect does, and a comma stands only
    // between the two texts, not after the last.
    EXPECT_EQ(sect.GetSectBuffInfo(),
              sect.SectBuffs()[0]->GetDesc(true) + "," + sect.SectBuffs()[1]->GetDesc(true));
}

// The player's own entry is in effect while a sect that he does not belong to is re-rolled. A
// re-roll that swapped effects without checking whose sect it is would change the player's cell.
TEST_F(SectLogicTest, ReRollingTheEntriesOfAnotherSectLeavesThePlayersEffectsAlone) {
    auto player = PlayerInSect(SectLv::Five);
    auto& own = *player->SectLogic();
    own.SectEntries().push_back(Entry(AttributeType::ExpIncSpeed, 3, true));
    own.SectEntryTakeEffect(true, *player);
    double before = AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1);
    SectLogic candidate;
    candidate.SetSectStandPoint(StandPoint::Normal);
    candidate.SectEntries().push_back(Entry(AttributeType::ExpIncSpeed, 3, true));
    // Setting the level is what triggers the re-roll. Level One counts as 4, so the normal sect's
    // entry becomes 2 x 4 + 3 = 11.
    candidate.SetSectLv(SectLv::One);
    EXPECT_DOUBLE_EQ(AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1), before);
    EXPECT_DOUBLE_EQ(candidate.SectEntries()[0]->Value(), 11) << "re-rolled for level One";
}

// ---------------------------------------------------------------- joining and leaving

TEST_F(SectLogicTest, JoiningGivesFacilitiesPostsAndAFreshStart) {
    auto player = MakePlayer(3, 1);
    // A leftover parameter, a higher post and a used salary time are set up beforehand, so that
    // the checks after joining show a real reset and not just default values.
    player->SectUIParams().push_back(std::make_shared<SectUIParam>());
    auto sect = std::make_shared<SectLogic>();
    sect->Init(false);
    // The level has to be set before the entry is added, because a change of level re-rolls the
    // entries and would replace the 5. The rolled entries are cleared too, so that the effect on
    // the player is exactly 5.
    sect->SetSectLv(SectLv::Four);
    sect->SectEntries().clear();
    sect->SectEntries().push_back(Entry(AttributeType::ExpIncSpeed, 5, true));
    double before = AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1);
    player->SetSectPosition(Config::SectPosition::Elder);
    player->SetSectSalaryTime(3);

    sect->JoinOrDefect(true, *player);

    EXPECT_EQ(player->SectLogic(), sect);
    EXPECT_TRUE(player->JoinNewSect());
    EXPECT_EQ(player->SectPosition(), Config::SectPosition::Waimen);
    EXPECT_FLOAT_EQ(player->SectSalaryTime(), 100);
    EXPECT_DOUBLE_EQ(AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1),
                     before + 5);
    ASSERT_EQ(sect->SectFacilities().size(), 4u);
    EXPECT_EQ(sect->SectFacilities()[0]->Level(), 2);
    EXPECT_EQ(sect->SectBuildPoints(), 0);
    EXPECT_TRUE(player->SectUIParams().empty());
    // Each of these messages refreshes an open window or panel after joining. Once is the rule:
    // none would leave a window stale, and two would point to joining being run twice.
    for (const char* key : {"SectWndSectRefreshRefreshSectFacilityLv", "SectBuildPanelInitNotePad",
                            "SectBuildPanelResetPanelUI", "SectFacilityPanelRefreshSectFacility",
                            "SectFacilityPanelSetOnBuildPoints"})
        EXPECT_EQ(SectPosted(key), 1) << key;
    // The posts are checked only after two frames, while the facilities above are there as soon as
    // the call returns.
    Frames(2);
    EXPECT_FALSE(sect->SectPositionLogics().empty());
}

TEST_F(SectLogicTest, LeavingCostsRenownAndTakesTheEntriesBack) {
    struct Case {
        double renown, left;
    };
    // Leaving costs 5000 renown but never takes it below zero: 8000 leaves 3000, and 3000 leaves
    // 0, not -2000.
    for (Case c : {Case{3000, 0}, Case{8000, 3000}}) {
        auto player = PlayerInSect(SectLv::Three);
        // This copy of the pointer keeps the sect alive during the call below, in which the player
        // gives up his own.
        auto sect = player->SectLogic();
        sect->SectEntries().push_back(Entry(AttributeType::ExpIncSpeed, 5, true));
        // Read before the entry takes effect, the other way round from the promotion test, because
        // leaving has to bring the cell back to exactly this value.
        double before = AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1);
        sect->SectEntryTakeEffect(true, *player);
        player->SetRenown(c.renown);
        player->SetSectContribution(40);
        player->SetSectSalaryTime(7);
        player->SetShtmHerb(std::make_shared<HerbLogic>());
        sect->JoinOrDefect(false, *player);
        EXPECT_FALSE(player->SectLogic());
        EXPECT_FLOAT_EQ(player->SectSalaryTime(), 100);
        EXPECT_FALSE(player->ShtmHerb()) << "the fairyland herb goes with the sect";
        EXPECT_DOUBLE_EQ(player->Renown(), c.left);
        EXPECT_DOUBLE_EQ(player->SectContribution(), 0);
        EXPECT_DOUBLE_EQ(AttrStoreHelp::Cell(player->EntryEffectAttr(), AttributeType::ExpIncSpeed, 1),
                         before);
    }
    // The messages are counted over the whole test, so two rounds of leaving make two of each.
    EXPECT_EQ(SectPosted("MissionWndHideSectBtnOnDefect"), 2);
    EXPECT_EQ(SectPosted("SectWndResetSectHarmonic"), 2);
}

// ---------------------------------------------------------------- growth

TEST_F(SectLogicTest, GrowthRollsOnlyOnceItsCoolDownHasRunOut) {
    SectLogic sect;
    sect.SetSectDetailsInc(750);
    sect.SetSectDetailsIncCd(0.5f);
    // With half a year of cool-down left the call changes neither the cool-down nor the details.
    // Despite its name it is the step that rolls the growth, not a plain getter.
    sect.GetSectDetailsInc();
    EXPECT_FLOAT_EQ(sect.SectDetailsIncCd(), 0.5f);
    EXPECT_DOUBLE_EQ(sect.SectDetails(), 0);
    int grown = 0;
    for (int i = 0; i < 400; ++i) {
        // Run out by hand in each round, so that every one of the 400 calls rolls. The cool-down
        // must start anew from 40 to 80 even when the roll brings no growth.
        sect.SetSectDetailsIncCd(0);
        double before = sect.SectDetails();
        sect.GetSectDetailsInc();
        if (sect.SectDetails() > before) ++grown;
        EXPECT_GE(sect.SectDetailsIncCd(), 40);
        EXPECT_LE(sect.SectDetailsIncCd(), 80);
    }
    // A quarter of the rolls grow without holders.
    EXPECT_GT(grown, 50);
    EXPECT_LT(grown, 150);
}

TEST_F(SectLogicTest, TheYearlyStepRunsBothCoolDownsDownAndTellsTheSectWindow) {
    game_test_support::MessageSpy heard{"SectWndSectEventTrigger", "SectWndSectDeleteOffSectInRecordDic"};
    SectLogic sect;
    sect.SetEventCd(10);
    sect.SetSectDetailsIncCd(3);
    // Four years leave 10 - 4 = 6 and 3 - 4 = -1. The second value is not raised to zero, and the
    // step does not roll the growth either, since a roll would have set it to 40 or more.
    sect.RefreshSectEventCd(4);
    EXPECT_FLOAT_EQ(sect.EventCd(), 6);
    EXPECT_FLOAT_EQ(sect.SectDetailsIncCd(), -1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "SectWndSectEventTrigger");
    // The first message carries the event cool-down after the years were taken off, not before.
    // The order of the two messages is checked as well.
    EXPECT_FLOAT_EQ(std::any_cast<float>(heard[0].second), 6);
    EXPECT_EQ(heard[1].first, "SectWndSectDeleteOffSectInRecordDic");
}

// ---------------------------------------------------------------- saving

TEST_F(SectLogicTest, ASectComesBackWholeFromItsSave) {
    auto player = PlayerInSect(SectLv::Three);
    auto sect = player->SectLogic();
    // Rolls the sect anew as a detached one, so that the flag and the rolled fields differ from
    // plain defaults and a field lost in the save shows up.
    sect->Init(true);
    sect->SectFacilitiesTakeEffect(false, nullptr);
    // The calls from here on give the sect facility levels, posts, an event record, a note and an
    // entry in the older facility list, so that each list has something to bring back.
    sect->GetSectBuildPointBySectLvAndSetFacilityLv(sect->SectLv(), Config::SectPosition::Waimen);
    sect->RebuildSectPositions();
    sect->SectEventRecordList().push_back(std::make_shared<SectEventRecordPara>(7));
    sect->SectEventRecordList().back()->SetEventEffect({2, 0}).SetEventDesc("note");
    sect->SectNoteList().push_back("note");
    auto old = std::make_shared<SectFacilityPara>();
    old->Init(1, 3);
    sect->SectFacilityList().push_back(old);

    std::string error;
    // Copies the player and not the sect, so the sect takes the same way as in a real save, as a
    // part of the player who holds it.
    auto back = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(back) << error;
    auto copy = back->SectLogic();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SectId(), sect->SectId());
    EXPECT_EQ(copy->Name(), sect->Name());
    EXPECT_EQ(copy->SectLv(), sect->SectLv());
    EXPECT_EQ(copy->HighLvNeed(), sect->HighLvNeed());
    EXPECT_EQ(copy->SectStandPointDic(), sect->SectStandPointDic());
    EXPECT_EQ(copy->SectPositionCountDic(), sect->SectPositionCountDic());
    EXPECT_EQ(copy->DonateConsume(), sect->DonateConsume());
    EXPECT_EQ(copy->SectElementTypes(), sect->SectElementTypes());
    EXPECT_EQ(copy->IsDetached(), true);
    EXPECT_EQ(copy->EventCd(), sect->EventCd());
    EXPECT_EQ(Levels(*copy), Levels(*sect));
    // The size is asserted first, as the next line reads the first element and must not do so on
    // an empty list.
    ASSERT_EQ(copy->SectEntries().size(), sect->SectEntries().size());
    EXPECT_EQ(copy->SectEntries()[0]->GetEntryDesc(), sect->SectEntries()[0]->GetEntryDesc());
    ASSERT_EQ(copy->SectPositionLogics().size(), sect->SectPositionLogics().size());
    EXPECT_EQ(copy->SectPositionLogics()[0]->Name(), sect->SectPositionLogics()[0]->Name());
    ASSERT_EQ(copy->SectEventRecordList().size(), 1u);
    EXPECT_EQ(copy->SectEventRecordList()[0]->ID(), 7);
    EXPECT_EQ(copy->SectEventRecordList()[0]->EffectLeftTimeList(), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(copy->SectNoteList(), std::vector<std::string>{"note"});
    ASSERT_EQ(copy->SectFacilityList().size(), 1u);
    EXPECT_EQ(copy->SectFacilityList()[0]->Level(), 3);
    EXPECT_EQ(copy->SectFacilities()[1]->Type(), Config::SectFacilityType::SectMissionHall);
}

// The shape of a sect in the oldest saves: the item fields, the points and the detached flag.
struct OldSectShape {
    // These defaults are the very values the test expects to find in the sect after reading. They
    // differ from those of a new sect, so a field that was not read would show.
    int32_t id = 4;
    std::string name = "旧宗";
    double sectDetails = 321;
    bool isDetached = true;
    // Writes only four named fields. The names have to be the ones SectLogic reads, since they are
    // what links the old data to the new class.
    void Serialize(engine::save::Archive& ar) {
        ar.Field("id", id);
        ar.Field("name", name);
        ar.Field("sectDetails", sectDetails);
        ar.Field("isDetached", isDetached);
    }
};

TEST_F(SectLogicTest, AnOldSectStillReadsItsFieldsAndNeedsTheRepairsForTheRest) {
    std::string error;
    std::vector<std::uint8_t> bytes = engine::save::WriteValue(OldSectShape{}, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    SectLogic sect;
    // The bytes were written from the old shape but are read into a SectLogic. Having fewer fields
    // than the class knows must not make the reading fail.
    ASSERT_TRUE(engine::save::detail::ReadRoot(bytes, [&sect](engine::save::Archive& ar) { ar.Value(sect); },
                                               &error, {}))
        << error;
    EXPECT_EQ(sect.Id(), 4);
    EXPECT_EQ(sect.Name(), "旧宗");
    EXPECT_DOUBLE_EQ(sect.SectDetails(), 321);
    EXPECT_TRUE(sect.IsDetached());
    // What the old data lacks stays empty after reading: no facilities and no donation costs. They
    // are not filled in by the reading itself, so a later repair step has to do it before the sect
    // is used.
    EXPECT_TRUE(sect.SectFacilities().empty());
    EXPECT_TRUE(sect.DonateConsume().empty());
}

}  // namespace
