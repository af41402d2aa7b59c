// The yearly update: the order of its steps, the rules of the steps it owns, and long runs of years.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/HomeBuffData.h"
#include "config/tables/PetEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/TreeLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/player/LifeTestFixture.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// A player for whom every step of the update has something to do.
std::shared_ptr<PlayerLogic> BusyPlayer(const std::shared_ptr<PlayerLogic>& p) {
    // A lifetime of 1000 years outlasts the single year the order test passes, so the step that
    // could end the life leaves this player alive and the later steps still run.
    p->SetLifeTimeLimit(1000);
    p->SetLifeTime(1000);
    p->SetSectLogic(std::make_shared<SectLogic>());
    // The fairyland herb needs both this type and the sect set above. The test of missing features
    // sets the same type without a sect, and its herb does not grow.
    p->SetCurFairylandType(SectFairylandType::Shtm);
    auto herb = std::make_shared<HerbLogic>();
    herb->SetHerbByYear(1);
    p->SetShtmHerb(herb);
    p->SetHomeLogic(std::make_shared<HomeLogic>());
    // A home herb and a chance effect that grows it (a draw of exactly 1 is all that could miss).
    auto homeHerb = std::make_shared<HerbLogic>();
    homeHerb->SetHerbByYear(1);
    p->AddHomeHerb(homeHerb);
    Config::HomeBuffData grow;
    grow.Rate = std::nextafter(1.0f, 0.0f);
    grow.BuffType = Config::HomeBuffType::HerbGrowSpeed;
    grow.Value = 1;
    auto effect = std::make_shared<HomeBuffLogic>();
    effect->Init(grow);
    p->HomeBuffs().push_back(effect);
    p->SetTreeLogic(std::make_shared<TreeLogic>());
    p->SetIsFindSectCd(true);
    // A herb on sale that sells at this year's check.
    auto onSale = std::make_shared<HerbLogic>();
    onSale->SetHerbByYear(1);
    p->OnSaleItems().emplace_back(onSale, std::make_shared<SalePara>(1, 10));
    // Half a year is less than the one year that passes, so the sale check falls due within that
    // update.
    p->SetSaleCheckYear(0.5f);
    p->SetIsSacrificeCd(true);
    // Starts at 10 so that the order test can read 9 once the cool-down has run for a year.
    p->SetCloudGameCd(10);
    // One year left means the effect ends in this very update, which changes the lifetime speed
    // and gives the last numbered entry of the order.
    p->SetLeftTimeInfluencedByCangEr(1);
    p->SetBFCD(1);
    return p;
}

}  // namespace

// Each observable step writes a label into one vector, through a player event or a window message,
// and the vector is compared as a whole. A missing, extra or swapped step therefore fails the
// test. The number in a label is the step's place in the update.
TEST_F(LifeTest, YearlyStepsRunInTheirOrder) {
    auto p = BusyPlayer(NewLife());
    // An income above 0 gives step 2 a change of money to report.
    p->SetMoneyIncSpeed(3);
    std::vector<std::string> order;
    // The first change of money is the year's income, the second the sale of the consigned herb.
    int moneyChanges = 0;
    // The post-increment yields 0 on the first change, which picks the income label, and a
    // non-zero number afterwards. A third change would be written as a second sale and fail the
    // comparison.
    p->OnMoney.AddListener([&](double) { order.push_back(moneyChanges++ ? "15 sale" : "2 money"); });
    p->OnTotalLifeTime.AddListener([&](double) { order.push_back("4 total life"); });
    p->OnLifeTimeIncSpeed.AddListener([&](double) { order.push_back("24 lifetime effect ends"); });
    // Messages posted while the player was being set up would otherwise be flushed in front of the
    // first noted step.
    messages.Clear();
    // Hooks that call note first copy out the pending messages, which places a message between two
    // hooks. The money, total life and lifetime effect listeners push directly, so a message
    // posted just before one of them appears after it, at the next note.
    auto note = [&](const std::string& step) {
        // Messages posted by the player's own steps so far, then this hook.
        for (const auto& key : messages.Keys()) order.push_back(key);
        // Without this the next note would list the same messages again.
        messages.Clear();
        order.push_back(step);
    };
    p->ShtmHerb()->OnLv.AddListener([&](double age) {
        // The herb was set to year 1, so one player year adds 10 to it here: 1 + 10 = 11.
        EXPECT_FLOAT_EQ(static_cast<float>(age), 11);
        note("8 herb");
    });
    // The home herb grows first from its chance effect, later from the reiki step.
    bool homeHerbNoted = false;
    p->HomeHerbs().front()->OnLv.AddListener([&](double) {
        // The exchange sets the flag and returns its old value, so the first growth is noted and
        // the later one from the reiki step stays silent.
        if (!std::exchange(homeHerbNoted, true)) note("10 home buffs");
    });
    // The home, tree and sect steps are seen through the message each sends to its window. The
    // test registers a receiver for it, so no window has to be open.
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
        "HomeWndRefreshInfo", HotFix::UI::MessageReceiver([&](const std::any&) { note("14 reiki"); }));
    // The bare tree dies in its first yearly step, which refreshes the tree window's states.
    bool treeNoted = false;
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver("TreePanelRefreshState",
                                                      HotFix::UI::MessageReceiver([&](const std::any&) {
                                                          if (!std::exchange(treeNoted, true))
                                                              note("16 tree");
                                                      }));
    // The sect's cool-downs go to the sect window with the event cool-down.
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
        "SectWndSectEventTrigger",
        HotFix::UI::MessageReceiver([&](const std::any&) { note("17 sect events"); }));
    // Below the roam limit the roam cool-down runs down each year.
    p->SetCanRoamTime(0);
    bool roamNoted = false;
    p->OnCanRoamTimeCD.AddListener([&](float) {
        if (!std::exchange(roamNoted, true)) note("18 roam");
    });
    p->OnPowerTransRoomEffectYears.AddListener([&](float) {
        // Step 22 has no hook of its own. Its work shows in the counter instead: 10 - 1 = 9 must
        // already hold when step 23 reports.
        EXPECT_FLOAT_EQ(p->CloudGameCd(), 9) << "step 22 did not run before step 23";
        note("23 power room");
    });

    // The update draws random numbers, for the chance effect among others, so a fixed seed makes
    // each run of the test follow the same course.
    engine::Random::InitState(1);
    // The second argument tells offline years (true) from a year of the running clock (false). The
    // two follow different rules for the end of life and for the card battle count-down.
    p->RefreshAttrByYear(1, false);
    // The last note flushes whatever was posted after step 23. The expected list has nothing
    // between step 24 and the end, so a late message would fail the comparison.
    note("end");

    const std::vector<std::string> expected{"2 money",
                                            "4 total life",
                                            "GotXinfaPanelRefreshTimeInfo",
                                            "8 herb",
                                            "SectWndRefreshFindSectInfo",
                                            "10 home buffs",
                                            "FindPetPanelRefreshCdTime",
                                            "ItemInfoRefreshSamsaraTime",
                                            "14 reiki",
                                            "15 sale",
                                            "TipPanelShowTip",
                                            "16 tree",
                                            "17 sect events",
                                            "18 roam",
                                            "23 power room",
                                            "24 lifetime effect ends",
                                            "end"};
    EXPECT_EQ(order, expected);
}

// This life has no home, tree or sect, so the update must pass over their steps without posting to
// their windows.
TEST_F(LifeTest, StepsOfFeaturesTheLifeLacksAreSkipped) {
    auto p = NewLife();
    game_test_support::MessageSpy<> calls{"HomeWndRefreshInfo", "TreePanelRefreshState",
                                          "SectWndSectEventTrigger"};
    auto herb = std::make_shared<HerbLogic>();
    herb->SetHerbByYear(1);
    p->SetShtmHerb(herb);
    p->SetCurFairylandType(SectFairylandType::Shtm);
    // Read before the update, because the check is that the value stays as it was, whatever it
    // starts at.
    const float petCd = p->FindPetCd();
    p->RefreshAttrByYear(1, false);
    EXPECT_EQ(calls.Count(), 0);
    // The fairyland herb grows only inside a sect.
    EXPECT_FLOAT_EQ(herb->CurLv(), 1);
    EXPECT_FLOAT_EQ(p->FindPetCd(), petCd);  // the find-pet cool-down runs only inside a sect
    EXPECT_EQ(Posted("FindPetPanelRefreshCdTime"), 0);
}

// One update adds experience twice. At speed 10 with no tenths that gives 10 + 10 = 20, and with
// the switch set just the second 10 arrives. With one tenth the second grant is 11, as it counts a
// tenth of the 10 already gained, which makes 21.
TEST_F(LifeTest, ExperienceIsGrantedTwiceTheSecondTimeFromTheRaisedExperience) {
    struct Case {
        const char* name;
        bool jump;
        float tenths;
        double expected;
    } cases[] = {
        {"plain speed", false, 0, 20},
        {"switch skips the first grant", true, 0, 10},
        // 10 + 0 -> 10; then 10 + 0.1 x 10 = 11
        {"second grant sees the first", false, 1, 21},
    };
    for (const auto& c : cases) {
        auto p = MakeCurrentPlayer();
        // Far above the largest expected total of 21, so the limit plays no part in the result.
        p->SetExpLimit(1e9);
        p->SetExpIncSpeed(10);
        p->SetIncTenthsOfExp(c.tenths);
        // The switch is static and outlives each player, so every row sets it. The last row leaves
        // it false for the tests that follow.
        GameMgr::JumpExpInc = c.jump;
        p->RefreshAttrByYear(1, false);
        EXPECT_DOUBLE_EQ(p->Exp(), c.expected) << c.name;
    }
}

// A clock year may bring the lifetime to 0 and kill: 1 - 1 = 0. Offline years never do: 30 - 50
// would be -20 but leaves 1. More than 60 such years leave 100 and show a toast, so 61 gives 100
// while exactly 60 gives 1.
TEST_F(LifeTest, OfflineYearsNeverEndTheLife) {
    struct Case {
        const char* name;
        double life;
        float years;
        bool isLoad;
        double expectedLife;
        bool dead, toast;
    } cases[] = {
        {"clock year ends the life", 1, 1, false, 0, true, false},
        {"offline years that stay above 1", 100, 50, true, 50, false, false},
        {"offline years leave 1", 30, 50, true, 1, false, false},
        {"more than 60 offline years give 100", 30, 61, true, 100, false, true},
        {"exactly 60 offline years leave 1", 30, 60, true, 1, false, false},
    };
    const std::string rescue = GameText::GS("[PlayerLogic.78bb2d665da12a0badcce2f07b39afe0]");
    for (const auto& c : cases) {
        auto p = MakeCurrentPlayer();
        p->SetLifeTime(c.life);
        // The toast list is shared by the rows, and a rescue toast from an earlier row must not
        // count for this one.
        toasts.clear();
        p->RefreshAttrByYear(c.years, c.isLoad);
        EXPECT_DOUBLE_EQ(p->LifeTime(), c.expectedLife) << c.name;
        EXPECT_EQ(p->IsDead(), c.dead) << c.name;
        bool shown = false;
        // All toasts are searched, because other steps of the same update may show some of their
        // own.
        for (const auto& t : toasts) shown = shown || t.info == rescue;
        EXPECT_EQ(shown, c.toast) << c.name;
    }
}

// The same 1 - 1 = 0 that kills in the offline table's first row. Here the one revival is used up
// instead and the lifetime becomes 100000.
TEST_F(LifeTest, ClockYearBelowOneWithAPhoenixRevivalLeftRevives) {
    auto p = MakeCurrentPlayer();
    p->SetLifeTime(1);
    p->SetPhoenixNirvanaCount(1);
    p->RefreshAttrByYear(1, false);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 100000);
    EXPECT_EQ(p->PhoenixNirvanaCount(), 0);
    EXPECT_FALSE(p->IsDead());
}

TEST_F(LifeTest, CoolDownsOfTheYear) {
    auto p = MakeCurrentPlayer();
    p->SetSectLogic(std::make_shared<SectLogic>());
    p->SetIsLearnCD(true);
    // After a year 1.5 - 1 = 0.5 is left, and the cool-down already counts as over although it has
    // not reached 0.
    p->SetLearnCD(1.5f);
    // Just the flag is set for finding a sect and for the sacrifice. Their counters start at 100,
    // hence the 99 expected after one year.
    p->SetIsFindSectCd(true);
    p->SetIsSacrificeCd(true);
    p->SetCloudGameCd(0.5f);
    p->SetAuctionCD(0);
    p->RefreshAttrByYear(1, false);
    EXPECT_FALSE(p->IsLearnCD());
    EXPECT_FLOAT_EQ(p->LearnCD(), 0.5f);  // not reset when it ends
    EXPECT_FLOAT_EQ(p->FindSectCd(), 99);
    EXPECT_TRUE(p->IsFindSectCd());
    EXPECT_FLOAT_EQ(p->SacrificeCd(), 99);
    EXPECT_FLOAT_EQ(p->CloudGameCd(), -0.5f);  // no floor
    EXPECT_FLOAT_EQ(p->AuctionCD(), 0);        // runs only above 0
    EXPECT_FLOAT_EQ(p->ShuangXiuCd(), 99);
    EXPECT_FLOAT_EQ(p->FindPetCd(), 99);

    // Another 99 years take the counters from 99 to 0. Finding a sect and the sacrifice then clear
    // their flag and go back to 100, while ShuangXiuCd stays at 0.
    p->RefreshAttrByYear(99, false);
    EXPECT_FALSE(p->IsFindSectCd());
    EXPECT_FLOAT_EQ(p->FindSectCd(), 100);  // back to its limit
    EXPECT_FALSE(p->IsSacrificeCd());
    EXPECT_FLOAT_EQ(p->SacrificeCd(), 100);
    EXPECT_FLOAT_EQ(p->ShuangXiuCd(), 0);
}

// On the clock the count-down may reach 0 and open the window: 1 - 1 = 0. Offline it must not run
// out: 40 - 100 would be negative, so it loses just 3 and stands at 37, while 140 - 100 = 40 is
// taken in full.
TEST_F(LifeTest, CardBattleCountDownOnTheClockAndOffline) {
    struct Case {
        const char* name;
        float bfcd;
        float years;
        bool isLoad;
        float expected;
        int opened;
    } cases[] = {
        {"clock year", 40, 1, false, 39, 0},
        {"offline years that would run it out", 40, 100, true, 37, 0},
        {"offline years that leave it above 0", 140, 100, true, 40, 0},
        {"clock year that runs it out opens the window", 1, 1, false, 0, 1},
    };
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    for (const auto& c : cases) {
        auto p = MakeCurrentPlayer();
        p->SetLifeTime(100);
        p->SetLifeTimeLimit(1000);
        // The longest rows pass 100 years, so a lifetime of 1000 keeps the end of life out of this
        // test.
        p->SetLifeTime(1000);
        p->SetBFCD(c.bfcd);
        p->RefreshAttrByYear(c.years, c.isLoad);
        EXPECT_FLOAT_EQ(p->BFCD(), c.expected) << c.name;
        // The window opens with 100 years, less the year that opened it; closed, it runs on below 0.
        EXPECT_EQ(p->BFLastTime() > 0, c.opened == 1) << c.name;
    }
}

TEST_F(LifeTest, ClosingCardBattleWindowStartsANewCountDownAndSaves) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    auto p = MakeCurrentPlayer();
    // Setting the count-down to 0 is enough to open the window, with no yearly update needed.
    p->SetBFCD(0);
    ASSERT_FLOAT_EQ(p->BFLastTime(), 100);
    // Saves made during the setup are dropped, so the counts below belong to the two calls that
    // follow.
    saves = 0;
    // Half a year left is still above 0, so the window stays open: no new count-down and no save.
    p->SetBFLastTime(0.5f);
    EXPECT_FLOAT_EQ(p->BFCD(), 0);
    EXPECT_EQ(saves, 0);
    // Falling below 0 closes the window. The new count-down is checked by its range of 100 to 299,
    // and the closing saves exactly once.
    p->SetBFLastTime(-0.5f);
    EXPECT_GE(p->BFCD(), 100);
    EXPECT_LE(p->BFCD(), 299);
    EXPECT_EQ(saves, 1);
}

// The year is added before the limit of 20 is tested: 18.5 + 1 = 19.5 is too early, 19 + 1 = 20 is
// enough. At level 0 the event is then marked as triggered, while at level 1 without a partner it
// stays open.
TEST_F(LifeTest, SharedLifeEventIsLostAtLevelZero) {
    struct Case {
        const char* name;
        int level;
        float cd;
        bool triggered;
    } cases[] = {
        {"before 20 years", 0, 18.5f, false},
        {"20 years at level 0", 0, 19, true},
        {"20 years above level 0 without a partner", 1, 19, false},
    };
    for (const auto& c : cases) {
        auto p = MakeCurrentPlayer();
        p->SetHighLv(c.level);
        p->SetShareLifeTimeEventCd(c.cd);
        p->RefreshAttrByYear(1, false);
        EXPECT_EQ(p->HasTriggerLifeTimeEvent(), c.triggered) << c.name;
        EXPECT_FLOAT_EQ(p->ShareLifeTimeEventCd(), c.cd + 1) << c.name;  // never reset
    }
}

TEST_F(LifeTest, LifetimeEffectsCountDownAndEnd) {
    auto p = MakeCurrentPlayer();
    p->SetLeftTimeInfluencedByCangEr(1.5f);
    p->SetLeftTimeInfluencedByBuMieZhu(1.5f);
    p->SetCantDeadOneThouandYears(true);
    // Taken while the effect is active, so it already contains the loss of 5 that the end of the
    // effect gives back.
    double base = p->GetCurLifeIncSpeed();
    std::vector<double> speeds;
    p->OnLifeTimeIncSpeed.AddListener([&](double s) { speeds.push_back(s); });
    p->RefreshAttrByYear(1, false);
    EXPECT_FLOAT_EQ(p->LeftTimeInfluencedByCangEr(), 0.5f);
    EXPECT_TRUE(p->CantDeadOneThouandYears());
    EXPECT_TRUE(speeds.empty());
    // The second year would leave 1.5 - 2 = -0.5, but both counters stop at 0. Both effects end in
    // this update, yet one change of speed is reported.
    p->RefreshAttrByYear(1, false);
    EXPECT_FLOAT_EQ(p->LeftTimeInfluencedByCangEr(), 0);
    EXPECT_FLOAT_EQ(p->LeftTimeInfluencedByBuMieZhu(), 0);
    EXPECT_FALSE(p->CantDeadOneThouandYears());
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_DOUBLE_EQ(speeds[0], base + 5);  // the 5 years taken are given back
}

TEST_F(LifeTest, SamsaraCoolDownRunsDownEachYear) {
    auto p = NewLife();
    p->SamsaraLogic()->SetCurSamsaraTime(2.5f);
    // Three years bring 2.5 down to 1.5, 0.5 and -0.5. The fourth changes nothing, because the
    // cool-down stops once it is below 0.
    for (int i = 0; i < 4; ++i) p->RefreshAttrByYear(1, false);
    EXPECT_FLOAT_EQ(p->SamsaraLogic()->CurSamsaraTime(), -0.5f);
}

TEST_F(LifeTest, ArcheryWeatherLowersTheLifetimeSpeedOncePerCall) {
    auto p = MakeCurrentPlayer();
    p->SetLifeTimeLimit(10000);
    p->SetLifeTime(10000);
    p->SetHasTriggerArchery(true);
    // All 250 years pass in one call, and the speed still falls by a single 0.2.
    p->RefreshAttrByYear(250, true);
    EXPECT_FLOAT_EQ(p->SpWeatherLifeTimeIncCD(), 0);
    // The expected value widens the float 0.2f, since 0.2f and the double 0.2 differ by more than
    // this comparison allows.
    EXPECT_DOUBLE_EQ(p->LifeTimeIncSpeed(), -1 - static_cast<double>(0.2f));
}

TEST_F(LifeTest, TenThousandYearsPassWithoutErrors) {
    // Capturing starts before the life is made, so an error logged during its creation fails the
    // test too.
    engine::LogCapture log;
    auto p = NewLife();
    p->SetLifeTimeLimit(30000);
    p->SetLifeTime(30000);
    p->SetExpIncSpeed(5);
    p->SetMoneyIncSpeed(2);
    const double money = p->Money();
    // 5000 single clock years and 50 offline calls of 100 years make 10000 years. That leaves
    // 30000 - 10000 = 20000 years of life and adds 2 x 10000 money, so both ways of passing time
    // must count each year once.
    for (int year = 0; year < 5000; ++year) p->RefreshAttrByYear(1, false);
    for (int call = 0; call < 50; ++call) p->RefreshAttrByYear(100, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << log.Dump();
    EXPECT_DOUBLE_EQ(p->TotalLifeTime(), 10000);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 20000);
    EXPECT_DOUBLE_EQ(p->Money(), money + 2 * 10000);
    EXPECT_GT(p->Exp(), 0);
    EXPECT_FLOAT_EQ(p->ShareLifeTimeEventCd(), 10000);
    EXPECT_TRUE(p->HasTriggerLifeTimeEvent());  // lost at level 0
    EXPECT_FALSE(p->IsDead());
    EXPECT_FALSE(p->IsInSamsara());
}

TEST_F(LifeTest, NewLifeDiesWhenItsLifetimeEnds) {
    auto p = NewLife();
    int years = 0;
    // The cap of 1000 years ends the loop if the life never does, so the test fails on the count
    // instead of hanging.
    while (!p->IsDead() && years < 1000) {
        p->RefreshAttrByYear(1, false);
        ++years;
    }
    EXPECT_EQ(years, 100);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 0);
    EXPECT_TRUE(p->IsInSamsara());
    EXPECT_EQ(p->SamsaraLogic()->CurSamsaraCount(), 2);
    // Stops the test here when there is no toast, because back() on an empty vector is undefined.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().type, TipType::Confirm);
    EXPECT_EQ(toasts.back().info, GameText::GS("[PlayerLogic.Samsara.17d72675b503c7bed1feb2f63afd2045]"));
}
