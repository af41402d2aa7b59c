// Refining equipment into the player's home, undoing it, abandoning a refined piece and upgrading one.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/home/HomeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/ConfirmPara.h"
#include "game/player/PlayerHooks.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/items/ItemTestFixture.h"

namespace Halvoran {
namespace {

const char* kRefineAsk = "[EquipItemLogic.2998d6960b8f0b89aadfacc88b5dd609]";
const char* kRefined = "[EquipItemLogic.d6c1df675ef29fea2c478510d071fb5c]";
const char* kUndoAsk = "[EquipItemLogic.6f7fc09db2bc3e940856789984369672]";

class EquipItemRefineTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        UseTexts(
            {{kRefineAsk, "refine {0} with {1} areas?"}, {kRefined, "{0} refined"}, {kUndoAsk, "undo?"}});
        ItemHooks::openConfirm = [this](const ConfirmPara& para) { asked.push_back(para); };
        ItemHooks::closeHomeWnd = [this] { ++homeClosed; };
        ItemHooks::clearHomeHerbs = [this](PlayerLogic& p) { herbsCleared.push_back(&p); };
        equip = std::make_shared<EquipItemLogic>();
        equip->SetName("Jade bell");
        equip->AreaIds() = {2, 4, 6};
    }

    // Presses confirm on the last dialog asked for.
    void Confirm() {
        ASSERT_FALSE(asked.empty());
        ASSERT_TRUE(asked.back().ConfirmAction());
        asked.back().ConfirmAction()();
    }

    std::shared_ptr<EquipItemLogic> equip;
    std::vector<ConfirmPara> asked;
    int homeClosed = 0;
    std::vector<PlayerLogic*> herbsCleared;
};

TEST_F(EquipItemRefineTest, RefineAsksFirstAndTheConfirmRefinesIntoANewHome) {
    equip->Refine();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ConfirmInfo(), "refine Jade bell with 3 areas?");
    EXPECT_FALSE(equip->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);

    Confirm();
    EXPECT_TRUE(equip->IsRefine());
    EXPECT_NE(player->HomeLogic(), nullptr);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Jade bell refined"});
    EXPECT_TRUE(toasts[0].needNote);
    EXPECT_EQ(messageKeys, (std::vector<std::string>{"TipPanelShowTip", "AirBagRefreshSlotInfo"}));

    // Already refined: no second dialog.
    equip->Refine();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(EquipItemRefineTest, ResetRefineAsksAndUndoesEverythingTheRefineDid) {
    equip->ResetRefine();
    EXPECT_TRUE(asked.empty());

    equip->DirectRefine();
    messageKeys.clear();
    equip->ResetRefine();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ConfirmInfo(), "undo?");
    EXPECT_TRUE(equip->IsRefine());

    engine::LogCapture log;
    Confirm();
    EXPECT_FALSE(equip->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_EQ(homeClosed, 1);
    EXPECT_EQ(herbsCleared, std::vector<PlayerLogic*>{player.get()});
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "ResetRefine")) << log.Dump();
    EXPECT_EQ(messageKeys, (std::vector<std::string>{"AirBagRefreshSlotInfo", "HomeWndResetCurHomeLogic"}));
}

TEST_F(EquipItemRefineTest, AConfirmArrivingAfterThePieceIsGoneDoesNothing) {
    equip->Refine();
    equip.reset();
    Confirm();
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_TRUE(messageKeys.empty());
}

TEST_F(EquipItemRefineTest, AbandoningARefinedPieceGivesUpTheHomeAndAPlainOneOnlyItsCount) {
    auto home = std::make_shared<HomeLogic>();
    player->SetHomeLogic(home);
    equip->Abandon();
    EXPECT_EQ(equip->Count(), 0);
    EXPECT_EQ(player->HomeLogic(), home);
    EXPECT_EQ(homeClosed, 0);

    auto refined = std::make_shared<EquipItemLogic>();
    refined->SetIsRefine(true);
    refined->Abandon();
    EXPECT_EQ(refined->Count(), 0);
    EXPECT_FALSE(refined->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_EQ(homeClosed, 1);
}

TEST_F(EquipItemRefineTest, UpgradingARefinedPieceTellsTheHomeOfItsNewArea) {
    equip->Upgrade();
    EXPECT_TRUE(messageKeys.empty());

    auto refined = std::make_shared<EquipItemLogic>();
    refined->SetIsRefine(true);
    refined->AreaIds() = {1, 2, 3, 4, 5, 6, 7, 9};
    refined->Upgrade();
    ASSERT_EQ(messageKeys, std::vector<std::string>{"HomeWndCreateEarthArea"});
    const auto* ids = std::any_cast<std::vector<int32_t>>(&messageParas[0]);
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, std::vector<int32_t>{8});
    EXPECT_EQ(refined->AreaIds().back(), 8);
}

}  // namespace
}  // namespace Halvoran
