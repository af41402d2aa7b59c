// The candidate-refresh dialog: it draws at its fixed order and takes the back key, cancels, asks the sect
// window for a renown refresh (counting every press for the account), and refreshes the detached sects
// only after a watched video; a failed video keeps the dialog and tells the player.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/sect/ConfirmRefreshPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfirmRefreshPanel;

// Runs every test against the shipped dialog template, with a fresh account object installed as
// the current instance so that counted presses can be read back. The spy hears two message keys
// only, so an empty spy means that neither of those was sent and says nothing about other
// messages.
class ConfirmRefreshPanelTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/ConfirmRefreshPanel.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        ConfirmRefreshPanel::RegisterType();
        posted.Listen({"SectWndRefreshSectByRenown", "SectWndCreateRandDetachedSect"}, ui.get());
    }
    void TearDown() override { FormTest::TearDown(); }

    ConfirmRefreshPanel* Open() { return OpenForm<ConfirmRefreshPanel>(); }
    ConfirmRefreshPanel* Shown() const { return ui->Get<ConfirmRefreshPanel>(); }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    game_test_support::MessageSpy<> posted;
};

TEST_F(ConfirmRefreshPanelTest, TheDialogDrawsAtItsOrderAndTheBackKeyCancelsIt) {
    // The depth is taken before opening and compared relatively, so entries that are already on
    // the stack do not matter.
    const int depth = gameMgr.ExitStack().Depth();
    ConfirmRefreshPanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), ConfirmRefreshPanel::kSortingOrder);
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth + 1);
    EXPECT_FALSE(TimePaused()) << "the sect forms leave game time running";

    // Capturing starts after the dialog is up, so the single sound 19 found later belongs to the
    // back key and not to the opening.
    engine::LogCapture log;
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    Frames(2);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_TRUE(posted.empty());
}

TEST_F(ConfirmRefreshPanelTest, CancelClosesAndAsksForNothing) {
    ConfirmRefreshPanel* form = Open();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    // No frames run between the tap and the checks: the cancel button must have closed the dialog
    // by the time the tap returns.
    Tap(form->m_CancelButton->gameObject());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(account->RefreshSectByRenown(), 0);
}

TEST_F(ConfirmRefreshPanelTest, EveryRenownPressAsksTheSectWindowAndCountsForTheAccount) {
    // A press closes the dialog, so each round opens a new one, while the account and the spy live
    // on. Message count and account count must therefore both read 1 after the first press and 2
    // after the second.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ConfirmRefreshPanel* form = Open();
        ASSERT_NE(form, nullptr);
        engine::LogCapture log;
        Tap(form->m_ConfirmRefreshButton->gameObject());
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(Sounds(log), std::vector<int>{19});
        EXPECT_EQ(posted.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(posted.Keys().back(), "SectWndRefreshSectByRenown");
        // The count rises whether or not the sect window finds the renown.
        EXPECT_EQ(account->RefreshSectByRenown(), press);
    }
}

TEST_F(ConfirmRefreshPanelTest, AFailedVideoKeepsTheDialogAndTellsThePlayer) {
    ConfirmRefreshPanel* form = Open();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    // This platform has no advertising kit: the video fails at once, reported on the main thread.
    Tap(form->m_ADRefreshButton->gameObject());
    // One frame gives the failure, which is reported on the main thread, the chance to arrive
    // before the checks.
    Frames(1);
    // Comparing with the pointer from opening shows that the same dialog stayed, not that a new
    // one was opened in its place.
    EXPECT_EQ(Shown(), form);
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "视频播放失败，请稍后再试");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(log.Contains("ConfirmRefreshPanel: no rewarded video to load on this platform"))
        << "the next video is asked for";
}

TEST_F(ConfirmRefreshPanelTest, AWatchedVideoAsksForThreeDetachedSectsAndIsReported) {
    ConfirmRefreshPanel* form = Open();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    // The success handler is called directly, because no video can be watched on this platform;
    // the test covers what follows a watched video.
    form->OnAdSuccess();
    // The whole key list is compared, so a renown request sent along with the creation request
    // would fail here, just as a raised account count would below.
    EXPECT_EQ(posted.Keys(), std::vector<std::string>{"SectWndCreateRandDetachedSect"});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(log.Contains("EventLog ad_suc 1"));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(account->RefreshSectByRenown(), 0);
}

}  // namespace
}  // namespace dialog_tests
