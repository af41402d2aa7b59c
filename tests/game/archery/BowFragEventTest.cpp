// When a bow fragment's roll fires: each rule against the draw and the player's counters, and the gates
// (the archery event open, the fragment not yet found) that hold even for the debug shortcut.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BowFragData.h"
#include "engine/core/Log.h"
#include "game/archery/BowFragEventController.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::BowFragEventController;
using Halvoran::BowFragEventPara;
using Halvoran::PlayerLogic;
using Halvoran::Config::BowFragData;
using Halvoran::Config::BowFragEventTriggerType;
using Halvoran::Config::ItemQuality;

// Each test gets a new current player, so the event flags, found fragments and counters start
// fresh, while the shipped tables are loaded once for the suite.
class BowFragEventTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    void SetUp() override {
        GameTest::SetUp();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }

    // Builds a row by hand so that the rules can be tested apart from the shipped chances. The
    // must-trigger counts are fixed, and the cases vary only the rule, the chance, the draw and
    // the player's counters.
    static BowFragData Row(BowFragEventTriggerType type, float chance) {
        BowFragData row;
        row.Id = 9;
        row.EventType = type;
        row.Probability = chance;
        row.MustTriggerYears = 300;
        row.MustTriggerClickTimes = 5000;
        row.MustTriggerOpenBoxCount = 10;
        // Listed out of order on purpose: the entry is found by its quality, not its place.
        row.ItemQualities = {{ItemQuality::Blue, 2}, {ItemQuality::White, 1}, {ItemQuality::Red, 15}};
        return row;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(BowFragEventTest, EachRuleFiresByChanceOrItsMustTriggerCount) {
    struct Case {
        const char* name;
        BowFragEventTriggerType type;
        float chance;
        float draw;
        double years;
        int clicks;
        int boxes;
        ItemQuality quality;
        bool fires;
    };
    using T = BowFragEventTriggerType;
    // A draw fires when it lies strictly below the chance, so 0.5 against 0.5 does not, and a
    // chance of 0 cannot fire even on a draw of 0. The must-trigger counts differ by rule: year
    // 300 fires but 301 does not, 5000 clicks fire but 5500 do not, while boxes need more than 10.
    // Herbs and elixirs ignore the row's chance and use the entry of their quality: white has 1,
    // so 0.9 fires and 1.5 does not despite the row's 50.
    const Case cases[] = {
        {"year by chance", T::ByYear, 0.5f, 0.4f, 10, 0, 0, ItemQuality::White, true},
        {"year, draw at the chance", T::ByYear, 0.5f, 0.5f, 10, 0, 0, ItemQuality::White, false},
        {"year 300 whatever the draw", T::ByYear, 0, 100, 300, 0, 0, ItemQuality::White, true},
        {"year 301", T::ByYear, 0, 0, 301, 0, 0, ItemQuality::White, false},
        {"a chance of 0 never fires", T::BySectDonate, 0, 0, 0, 0, 0, ItemQuality::White, false},
        {"roam by chance", T::ByRoam, 3, 2.9f, 0, 0, 0, ItemQuality::White, true},
        {"click count reached", T::ByClick, 0, 50, 0, 5000, 0, ItemQuality::White, true},
        {"click count passed", T::ByClick, 0, 50, 0, 5500, 0, ItemQuality::White, false},
        {"ten boxes: only the chance", T::ByBox, 0, 0, 0, 0, 10, ItemQuality::White, false},
        {"eleven boxes", T::ByBox, 0, 99, 0, 0, 11, ItemQuality::White, true},
        {"white herb uses the white entry", T::ByHearb, 50, 0.9f, 0, 0, 0, ItemQuality::White, true},
        {"white herb above the white chance", T::ByHearb, 50, 1.5f, 0, 0, 0, ItemQuality::White, false},
        {"red elixir", T::ByElixir, 0, 14, 0, 0, 0, ItemQuality::Red, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so all three counters are set every time; a count left from
        // an earlier case could otherwise fire a later one.
        player->SetTotalLifeTime(c.years);
        player->SetClickCount(c.clicks);
        player->SetOpenBoxCount(c.boxes);
        BowFragEventPara para;
        para.SetBowFragID(9).SetItemQua(c.quality);
        // The draw is handed in rather than rolled inside, which makes the outcome of each case
        // fixed.
        EXPECT_EQ(BowFragEventController::RuleFires(Row(c.type, c.chance), para, *player, c.draw), c.fires);
    }
}

TEST_F(BowFragEventTest, AQualityWithoutAnEntryIsAContentErrorAndNeverFires) {
    engine::LogCapture log;
    BowFragEventPara para;
    // The row lists only blue, white and red. The draw of 0 and the row's chance of 100 would both
    // favour firing, so the false result comes from the missing entry alone, with no fallback to
    // the row's chance.
    para.SetItemQua(ItemQuality::Orange);
    EXPECT_FALSE(
        BowFragEventController::RuleFires(Row(BowFragEventTriggerType::ByHearb, 100), para, *player, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no chance for the Orange quality"));
}

TEST_F(BowFragEventTest, NoRollOutsideTheArcheryEventOrForAFragmentFoundEvenWhenDebugging) {
    BowFragEventController* controller = BowFragEventController::Instance();
    ASSERT_NE(controller, nullptr);
    // One request serves all the calls below; only the player's state changes between them, so
    // each refusal can be traced to the gate just closed.
    BowFragEventPara para;
    para.SetBowFragID(0);
    EXPECT_FALSE(controller->TriggerBowFragEventHelp(para, true)) << "not triggered";
    player->SetHasTriggerArchery(true);
    player->SetHasFinishedArcheryEvent(true);
    EXPECT_FALSE(controller->TriggerBowFragEventHelp(para, true)) << "finished";
    player->SetHasFinishedArcheryEvent(false);
    player->GotBowFragIDList().push_back(0);
    player->SetTotalLifeTime(300);
    EXPECT_FALSE(controller->TriggerBowFragEventHelp(para, true)) << "already found";
    // With the list emptied and the event still open, the same request goes through, which shows
    // that the found fragment was the only thing holding it back.
    player->GotBowFragIDList().clear();
    EXPECT_TRUE(controller->TriggerBowFragEventHelp(para, true)) << "the debug shortcut skips the rule";
}

TEST_F(BowFragEventTest, AFragmentWithoutARowIsLoggedAndStartsNothing) {
    // Opens the event first, so that the request gets past that gate and fails on the missing row.
    player->SetHasTriggerArchery(true);
    engine::LogCapture log;
    BowFragEventPara para;
    para.SetBowFragID(42);
    EXPECT_FALSE(BowFragEventController::Instance()->TriggerBowFragEventHelp(para, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no fragment 42"));
}

}  // namespace
