// Refining equipment into the player's home, undoing it, abandoning a refined piece and upgrading one.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/OpenMode.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/ConfirmPara.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/items/ItemTestFixture.h"
#include "tests/game/support/AskedConfirm.h"

namespace refine_tests {

// The home window as a bare form that counts its closings; the real one is tested with its own rules.
class HomeWnd : public Halvoran::UIFormRoot {
public:
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override {
        UIFormRoot::OnClose(userData, closeComplete);
        ++closes;
    }
    // Static because the window system creates the form and the tests hold no instance. It
    // outlives each test, so SetUp sets it back to 0.
    static inline int closes = 0;
};

}  // namespace refine_tests

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// Text keys that SetUp maps to short texts, so the tests check how the placeholders are filled and
// not the shipped wording.
const char* kRefineAsk = "[EquipItemLogic.2998d6960b8f0b89aadfacc88b5dd609]";
const char* kRefined = "[EquipItemLogic.d6c1df675ef29fea2c478510d071fb5c]";
const char* kUndoAsk = "[EquipItemLogic.6f7fc09db2bc3e940856789984369672]";

class EquipItemRefineTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        UseTexts(
            {{kRefineAsk, "refine {0} with {1} areas?"}, {kRefined, "{0} refined"}, {kUndoAsk, "undo?"}});
        refine_tests::HomeWnd::closes = 0;
        // The name has to be free before the counting form of the same name is registered under
        // it.
        UIFormType::Unregister("HomeWnd");
        UIFormType::Register<refine_tests::HomeWnd>();
        equip = std::make_shared<EquipItemLogic>();
        equip->SetName("Jade bell");
        equip->AreaIds() = {2, 4, 6};
    }

    void TearDown() override { ItemTest::TearDown(); }

    // The home window open, as when the player works on the bag from the home.
    void OpenHomeWnd() {
        Ui().Open<refine_tests::HomeWnd>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, {});
        engine::FrameLoop::Run(2, 1.0 / 60);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(FormsByName::IsOpen("HomeWnd"));
    }
    static int HomeClosed() { return refine_tests::HomeWnd::closes; }

    // Presses confirm on the dialog asked for, which closes it.
    void Confirm() {
        const ConfirmPara* ask = game_test_support::AskedConfirm();
        ASSERT_NE(ask, nullptr);
        ASSERT_TRUE(ask->ConfirmAction());
        // Copied before the dialog closes, since ask points at the dialog's data, which may not
        // outlast it. The action then runs with the dialog already gone.
        const std::function<void()> action = ask->ConfirmAction();
        game_test_support::CloseConfirm();
        action();
    }

    std::shared_ptr<EquipItemLogic> equip;
};

TEST_F(EquipItemRefineTest, RefineAsksFirstAndTheConfirmRefinesIntoANewHome) {
    equip->Refine();
    const ConfirmPara* ask = game_test_support::AskedConfirm();
    ASSERT_NE(ask, nullptr);
    // The second placeholder is the number of areas, so ids 2, 4 and 6 give 3.
    EXPECT_EQ(ask->ConfirmInfo(), "refine Jade bell with 3 areas?");
    // Asking alone changes nothing: neither the flag nor the home is touched before the confirm.
    EXPECT_FALSE(equip->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);

    Confirm();
    EXPECT_TRUE(equip->IsRefine());
    EXPECT_NE(player->HomeLogic(), nullptr);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Jade bell refined"});
    EXPECT_TRUE(toasts[0].needNote);
    // The keys are compared in order, so the tip goes out before the bag slot is refreshed.
    EXPECT_EQ(messages.Keys(), (std::vector<std::string>{"TipPanelShowTip", "AirBagRefreshSlotInfo"}));

    // Already refined: no second dialog.
    equip->Refine();
    EXPECT_EQ(game_test_support::AskedConfirm(), nullptr);
}

TEST_F(EquipItemRefineTest, ResetRefineAsksAndUndoesEverythingTheRefineDid) {
    // A piece that is not refined has nothing to undo, so no dialog appears.
    equip->ResetRefine();
    EXPECT_EQ(game_test_support::AskedConfirm(), nullptr);

    // Refines without the dialog, so the only question left to confirm is the one about undoing.
    equip->DirectRefine();
    // Herbs planted in the home must go together with it, hence two to clear.
    player->HomeHerbs() = {std::make_shared<HerbLogic>(), std::make_shared<HerbLogic>()};
    OpenHomeWnd();
    messages.Clear();
    equip->ResetRefine();
    const ConfirmPara* ask = game_test_support::AskedConfirm();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->ConfirmInfo(), "undo?");
    EXPECT_TRUE(equip->IsRefine());

    // Has to exist before the confirm to catch the line logged during it.
    engine::LogCapture log;
    Confirm();
    EXPECT_FALSE(equip->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_EQ(HomeClosed(), 1);
    EXPECT_FALSE(FormsByName::IsOpen("HomeWnd"));
    EXPECT_TRUE(player->HomeHerbs().empty());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "ResetRefine")) << log.Dump();
    EXPECT_EQ(messages.Keys(),
              (std::vector<std::string>{"AirBagRefreshSlotInfo", "HomeWndResetCurHomeLogic"}));
}

// The test drops its hold on the piece while the dialog is still open. The confirm action must
// neither keep the piece alive nor touch it once it is gone; otherwise a home would appear or a
// message would be sent.
TEST_F(EquipItemRefineTest, AConfirmArrivingAfterThePieceIsGoneDoesNothing) {
    equip->Refine();
    equip.reset();
    Confirm();
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(EquipItemRefineTest, AbandoningARefinedPieceGivesUpTheHomeAndAPlainOneOnlyItsCount) {
    auto home = std::make_shared<HomeLogic>();
    player->SetHomeLogic(home);
    OpenHomeWnd();
    equip->Abandon();
    EXPECT_EQ(equip->Count(), 0);
    // Compared as a pointer: giving up a plain piece leaves the very same home in place and its
    // window open.
    EXPECT_EQ(player->HomeLogic(), home);
    EXPECT_EQ(HomeClosed(), 0);

    auto refined = std::make_shared<EquipItemLogic>();
    // Only the flag is set here, and the home given to the player above serves as the one this
    // piece was refined into.
    refined->SetIsRefine(true);
    refined->Abandon();
    EXPECT_EQ(refined->Count(), 0);
    EXPECT_FALSE(refined->IsRefine());
    EXPECT_EQ(player->HomeLogic(), nullptr);
    EXPECT_EQ(HomeClosed(), 1);
    EXPECT_FALSE(FormsByName::IsOpen("HomeWnd"));
}

TEST_F(EquipItemRefineTest, UpgradingARefinedPieceTellsTheHomeOfItsNewArea) {
    // This piece is not refined, so it gains its area without telling the home.
    equip->Upgrade();
    EXPECT_TRUE(messages.empty());

    auto refined = std::make_shared<EquipItemLogic>();
    refined->SetIsRefine(true);
    // Every area except 8, which leaves the upgrade a single choice and makes the result certain.
    refined->AreaIds() = {1, 2, 3, 4, 5, 6, 7, 9};
    refined->Upgrade();
    ASSERT_EQ(messages.Keys(), std::vector<std::string>{"HomeWndCreateEarthArea"});
    // The pointer form of any_cast gives null for a payload of another type, so a mismatch fails
    // the next assertion instead of throwing.
    const auto* ids = std::any_cast<std::vector<int32_t>>(&messages[0].second);
    ASSERT_TRUE(ids);
    // The message carries only the added area, not the whole list.
    EXPECT_EQ(*ids, std::vector<int32_t>{8});
    EXPECT_EQ(refined->AreaIds().back(), 8);
}

}  // namespace
}  // namespace Halvoran
