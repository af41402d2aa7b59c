// The navigation bar: opening, switching between main windows, its buttons, tip marks and panel parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/mainui/ChangePanel.h"
#include "game/mainui/ChangePanelButton.h"
#include "game/mainui/PanelStatePara.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ChangePanelFormTest.h"

namespace nav_tests {
namespace {

using Halvoran::ChangePanel;
using Halvoran::ChangePanelButton;
using Halvoran::PanelStatePara;
using Halvoran::WndName;
using Strings = std::vector<std::string>;

// Tests how the navigation bar moves between main windows, by message and by button, and what it
// shows around them. Most tests open the bar on the main window, send or tap, and compare the
// ordered open and close events with the bar's curWnd and preWnd. The helpers read highlights and
// tip marks from the bar's buttons, while the status display's state comes from the shared record.
// Events build up, so a test that compares a later step clears them first.
class ChangePanelTest : public ChangePanelFormTest {
protected:
    // The windows of the highlighted buttons.
    std::vector<WndName> Highlighted() const {
        std::vector<WndName> chosen;
        // Keeps the order of the bar's button list. An empty result means that no button is
        // highlighted.
        for (ChangePanelButton* button : bar->btns)
            if (button->imgChoose->gameObject()->activeSelf()) chosen.push_back(button->CurWnd());
        return chosen;
    }
    ChangePanelButton* ButtonOf(WndName wnd) const {
        for (ChangePanelButton* button : bar->btns)
            if (button->CurWnd() == wnd) return button;
        // Null for a window that has no button, such as ShopWnd. TipShown dereferences the result,
        // so it may be asked only about the five windows with a button.
        return nullptr;
    }
    bool TipShown(WndName wnd) const { return ButtonOf(wnd)->tip->gameObject()->activeSelf(); }
    bool StatusOpen() const { return Record().open.count("PlayerStatusWnd") > 0; }
};

TEST_F(ChangePanelTest, OpeningPinsTheOrderAllowsQuittingAndStartsOnTheMainWindow) {
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_EQ(bar->Canvas()->sortingOrder(), ChangePanel::kSortingOrder);
    // Opening the bar leaves one entry on the back-key stack, and that entry allows leaving the
    // game.
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1);
    EXPECT_TRUE(gameMgr.ExitStack().CanExitGame());
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_EQ(bar->curWnd, WndName::MainWnd);
    EXPECT_EQ(bar->preWnd, WndName::MainWnd);
    std::vector<WndName> order;
    for (ChangePanelButton* button : bar->btns) order.push_back(button->CurWnd());
    EXPECT_EQ(order, (std::vector<WndName>{WndName::PracticeWnd, WndName::MainWnd, WndName::MissionWnd,
                                           WndName::SectWnd, WndName::SocialWnd}));
    for (const char* key :
         {"ChangePanelShowSpecificWnd", "ChangePanelShowAimWnd", "ChangePanelShowPreWnd",
          "ChangePanelShowHomeWnd", "ChangePanelShowTip", "ChangePanelHideTip", "ChangePanelSetPanelState",
          "ChangePanelHideBtnBkgImage", "ChangePanelChangeMountain", "ChangePanelChangeSpeedUpTimeState",
          "ChangePanelSetTreeIcon", "ChangePanelRefreshArcheryEnter", "ChangePanelMakeNotes",
          "ChangePanelRefreshNotePanel"})
        EXPECT_EQ(ui->MessageReceiverCount(key), 1) << key;
    EXPECT_FALSE(ActiveAt("UpBtn/ArcheryEnter")) << "no archery event";
    EXPECT_FALSE(ActiveAt("NotePanel/SpeedUpTime/ExtendTime"));
}

TEST_F(ChangePanelTest, EachWindowClosesTheOneLeftOpensItsFormsAndShowsItsParts) {
    // What is expected after switching from the main window to target. upRow stands for the
    // shortcut row, and notes for both the note panel and its background.
    struct Case {
        WndName target;
        Strings events;  // after leaving the main window
        bool statusOpen;
        std::vector<WndName> highlighted;
        bool upRow, notes;
    };
    const Case cases[] = {
        {WndName::PracticeWnd,
         {"close MainWnd", "open PracticeWnd(true)"},
         true,
         {WndName::PracticeWnd},
         false,
         true},
        {WndName::MissionWnd,
         {"close MainWnd", "open MissionWnd(true)"},
         true,
         {WndName::MissionWnd},
         false,
         true},
        {WndName::SectWnd,
         {"close MainWnd", "open SectWnd", "close PlayerStatusWnd"},
         false,
         {WndName::SectWnd},
         false,
         false},
        {WndName::SocialWnd, {"close MainWnd", "open SocialWnd"}, true, {WndName::SocialWnd}, false, false},
        {WndName::MainWnd, {}, true, {WndName::MainWnd}, true, true},
        {WndName::SacrificeWnd, {"close MainWnd"}, true, {}, true, true},
        {WndName::BattleWnd, {"close MainWnd", "close PlayerStatusWnd"}, false, {}, true, true},
        {WndName::ShopWnd, {"close MainWnd", "close PlayerStatusWnd"}, false, {}, true, true},
        {WndName::None, {"close MainWnd", "close PlayerStatusWnd"}, false, {}, true, true},
        // The status display keeps the highlight as it was.
        {WndName::PlayerStatusWnd,
         {"close MainWnd", "close PlayerStatusWnd"},
         false,
         {WndName::MainWnd},
         true,
         true},
    };
    ASSERT_NE(OpenBar(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        Send("ChangePanelShowSpecificWnd", std::any(c.target));
        EXPECT_EQ(Record().events, c.events);
        EXPECT_EQ(StatusOpen(), c.statusOpen);
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(ActiveAt("UpBtn"), c.upRow);
        EXPECT_EQ(ActiveAt("NotePanel"), c.notes);
        EXPECT_EQ(ActiveAt("NotePanelBkg"), c.notes);
        EXPECT_TRUE(ActiveAt("btnPanel"));
        EXPECT_EQ(bar->curWnd, c.target);
        // At least one and not an exact number: the switch has to hide the bag, but may do so more
        // than once.
        EXPECT_GE(bagHidden.Count(), 1);
        // Back to the main window for the next case.
        Send("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
        // Each case expects to start with the status display open, otherwise its "close
        // PlayerStatusWnd" could not occur. Events and bag closings are cleared last, so that this
        // way back is not counted in the next case.
        if (!StatusOpen()) OpenStandIn("PlayerStatusWnd");
        Record().events.clear();
        bagHidden.Clear();
    }
}

TEST_F(ChangePanelTest, TheMessageSwitchesToTheSectWithoutTheUnlockTest) {
    ASSERT_NE(OpenBar(), nullptr);
    // Level 0 is too low for the sect button, so a switch that succeeds here shows that the
    // message skips that test.
    ASSERT_EQ(player->HighLv(), 0);
    Send("ChangePanelShowSpecificWnd", std::any(WndName::SectWnd));
    EXPECT_EQ(bar->curWnd, WndName::SectWnd);
    EXPECT_EQ(Record().open.count("SectWnd"), 1u);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ChangePanelTest, LeavingAWindowClosesItsOverlaysAndTheSocialWindowItsCardField) {
    ASSERT_NE(OpenBar(), nullptr);
    Send("ChangePanelShowSpecificWnd", std::any(WndName::SocialWnd));
    // Opened directly, without the bar knowing. On leaving, the card field closes before the
    // social window, while the other overlays close only after the new window has opened.
    for (const char* overlay :
         {"CardBattleField", "SacrificeWnd", "AttributeWnd", "TreePanel", "HomeWnd", "ShopPanel"})
        OpenStandIn(overlay);
    Record().events.clear();
    Send("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
    EXPECT_EQ(Record().events,
              (Strings{"close CardBattleField", "close SocialWnd", "open MainWnd", "close SacrificeWnd",
                       "close AttributeWnd", "close TreePanel", "close HomeWnd", "close ShopPanel"}));
}

TEST_F(ChangePanelTest, AimingAtTheSocialWindowClosesTheCardFieldAndLeavesTheBackgroundAsItWas) {
    ASSERT_NE(OpenBar(), nullptr);
    // Hidden beforehand so that the two kinds of switch can be told apart: aiming leaves the
    // background off, and the specific switch below turns it on again.
    Send("ChangePanelHideBtnBkgImage");
    OpenStandIn("CardBattleField");
    Send("ChangePanelShowAimWnd", std::any(WndName::SocialWnd));
    EXPECT_EQ(Record().open.count("CardBattleField"), 0u);
    EXPECT_EQ(Record().open.count("SocialWnd"), 1u);
    EXPECT_FALSE(bar->m_BtnPanelBkgImage->enabled());

    // Asking for the social window again while it is shown closes a field opened meanwhile.
    OpenStandIn("CardBattleField");
    Record().events.clear();
    Send("ChangePanelShowSpecificWnd", std::any(WndName::SocialWnd));
    // The social window is already current, so it is neither closed nor opened again; only the
    // card field goes.
    EXPECT_EQ(Record().events, Strings{"close CardBattleField"});
    EXPECT_TRUE(bar->m_BtnPanelBkgImage->enabled()) << "the specific switch shows the background again";
}

TEST_F(ChangePanelTest, ShowingThePreviousWindowTwiceReturnsToTheFirst) {
    ASSERT_NE(OpenBar(), nullptr);
    Send("ChangePanelShowSpecificWnd", std::any(WndName::PracticeWnd));
    // Each call swaps curWnd and preWnd: (Practice, Main) becomes (Main, Practice), and the second
    // call turns it back.
    Send("ChangePanelShowPreWnd");
    EXPECT_EQ(bar->curWnd, WndName::MainWnd);
    EXPECT_EQ(bar->preWnd, WndName::PracticeWnd);
    Send("ChangePanelShowPreWnd");
    EXPECT_EQ(bar->curWnd, WndName::PracticeWnd);
    EXPECT_EQ(bar->preWnd, WndName::MainWnd);
    EXPECT_EQ(Record().open.count("PracticeWnd"), 1u);
    EXPECT_EQ(Record().open.count("MainWnd"), 0u);
}

TEST_F(ChangePanelTest, ALockedSectButtonNamesTheLevelAndOnlyPopsTheBackKeyEntry) {
    ASSERT_NE(OpenBar(), nullptr);
    gameMgr.SetExitGameAction([] {});
    // Taken before the tap, because the refused tap still removes one entry from the stack.
    const int depth = gameMgr.ExitStack().Depth();
    engine::LogCapture log;
    Tap(bar->m_btnSectChangePanelButton->gameObject());
    EXPECT_EQ(ToastTexts(), Strings{"修为达到炼气方可开启"}) << "level 1 of the player's cloud";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(bar->curWnd, WndName::MainWnd);
    EXPECT_TRUE(Record().events.empty());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), depth - 1);
    EXPECT_EQ(Sounds(log), std::vector<int>{19});

    // Level 1 opens it; the other buttons never ask.
    player->SetHighLv(1);
    Tap(bar->m_btnSectChangePanelButton->gameObject());
    EXPECT_EQ(bar->curWnd, WndName::SectWnd);
    // Back at the level where the sect button refused. The social button switches all the same,
    // and the toast count stays at the 1 from the first tap.
    player->SetHighLv(0);
    Tap(bar->m_btnSocialChangePanelButton->gameObject());
    EXPECT_EQ(bar->curWnd, WndName::SocialWnd);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(ChangePanelTest, DuringABattleTheButtonsSwitchNothing) {
    ASSERT_NE(OpenBar(), nullptr);
    // BattleMgr is a shared instance that outlives this test, so the flag is reset at the end. The
    // checks in between are EXPECTs, which let the test run on to that reset after a failure.
    Halvoran::BattleMgr::Instance()->SetIsInBattle(true);
    Send("ChangePanelShowTip", std::any(WndName::PracticeWnd));
    Tap(bar->m_btnPracticeChangePanelButton->gameObject());
    EXPECT_EQ(bar->curWnd, WndName::MainWnd);
    // A completed switch clears the mark of the window it shows, so a mark still there confirms
    // that the tap was dropped.
    EXPECT_TRUE(TipShown(WndName::PracticeWnd));
    EXPECT_TRUE(Record().events.empty());
    Halvoran::BattleMgr::Instance()->SetIsInBattle(false);
}

TEST_F(ChangePanelTest, TipMarksFollowTheirWindowAndIgnoreWindowsWithoutAButton) {
    ASSERT_NE(OpenBar(), nullptr);
    for (WndName wnd :
         {WndName::PracticeWnd, WndName::MainWnd, WndName::MissionWnd, WndName::SectWnd, WndName::SocialWnd})
        EXPECT_FALSE(TipShown(wnd));
    Send("ChangePanelShowTip", std::any(WndName::PracticeWnd));
    Send("ChangePanelShowTip", std::any(WndName::SectWnd));
    // No button belongs to ShopWnd, so this must be ignored without marking another window's
    // button.
    Send("ChangePanelShowTip", std::any(WndName::ShopWnd));
    EXPECT_TRUE(TipShown(WndName::PracticeWnd));
    EXPECT_TRUE(TipShown(WndName::SectWnd));
    EXPECT_FALSE(TipShown(WndName::MainWnd));
    Send("ChangePanelHideTip", std::any(WndName::SectWnd));
    EXPECT_FALSE(TipShown(WndName::SectWnd));
    // A switch clears the mark of the window it shows.
    Send("ChangePanelShowSpecificWnd", std::any(WndName::PracticeWnd));
    EXPECT_FALSE(TipShown(WndName::PracticeWnd));
}

TEST_F(ChangePanelTest, ThePanelStateShowsAndHidesTheThreeParts) {
    ASSERT_NE(OpenBar(), nullptr);
    // Three flags drive five objects: the note flag and the button flag each cover a panel and its
    // background.
    Send("ChangePanelSetPanelState",
         std::any(PanelStatePara().SetNotePanelState(false).SetUpBtnState(false).SetBtnPanelState(false)));
    for (const char* part : {"UpBtn", "NotePanel", "NotePanelBkg", "btnPanel", "BtnPanelBkg"})
        EXPECT_FALSE(ActiveAt(part)) << part;
    // A fresh parameter has its other two flags on, so the parts hidden a moment ago return. The
    // message sets the whole state and does not merge with the previous one.
    Send("ChangePanelSetPanelState", std::any(PanelStatePara().SetUpBtnState(false)));
    EXPECT_FALSE(ActiveAt("UpBtn"));
    for (const char* part : {"NotePanel", "NotePanelBkg", "btnPanel", "BtnPanelBkg"})
        EXPECT_TRUE(ActiveAt(part)) << part;
}

TEST_F(ChangePanelTest, TheSpeedUpLineCountsDownAndHidesBelowOneSecond) {
    // Set before the bar opens, since the bar takes its first reading then: 600 s is 10 minutes,
    // shown as 00:10:00.
    player->SetSpeedUpLeftTime(600);
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_TRUE(ActiveAt("NotePanel/SpeedUpTime"));
    EXPECT_EQ(bar->m_SpeedUpTimeText->text(), "加速剩余：00:10:00");
    // The note viewport is 60 units shorter while the line is shown: -192 against -132 without it.
    EXPECT_EQ(bar->m_ViewportRectTransform->sizeDelta(), (engine::Vector2{-80, -192}));
    EXPECT_FALSE(ActiveAt("NotePanel/SpeedUpTime/ExtendTime"));

    // 3661 = 3600 + 60 + 1, so hours, minutes and seconds each show 01.
    player->OnSpeedUp.Invoke(3661);
    EXPECT_EQ(bar->m_SpeedUpTimeText->text(), "加速剩余：01:01:01");
    player->OnSpeedUp.Invoke(0.5f);
    EXPECT_FALSE(ActiveAt("NotePanel/SpeedUpTime"));

    // The offer that grants more time shows the line again; hiding it gives the log its height back.
    Send("ChangePanelChangeSpeedUpTimeState", std::any(true));
    // The last time reported was 0.5 s, which had hidden the line, so the message's flag alone
    // brings it back.
    EXPECT_TRUE(ActiveAt("NotePanel/SpeedUpTime"));
    Send("ChangePanelChangeSpeedUpTimeState", std::any(false));
    EXPECT_FALSE(ActiveAt("NotePanel/SpeedUpTime"));
    EXPECT_EQ(bar->m_ViewportRectTransform->sizeDelta(), (engine::Vector2{-80, -132}));
}

TEST_F(ChangePanelTest, WithoutSpeedUpTimeTheLineStartsHidden) {
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_FALSE(ActiveAt("NotePanel/SpeedUpTime"));
    EXPECT_EQ(bar->m_ViewportRectTransform->sizeDelta(), (engine::Vector2{-80, -132}));
}

TEST_F(ChangePanelTest, AReleasedBarNoLongerListensToTheSpeedUp) {
    // Measured before the bar opens, so the test relies on the difference of one and not on how
    // many others listen.
    const int before = player->OnSpeedUp.listenerCount();
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_EQ(player->OnSpeedUp.listenerCount(), before + 1);
    ui->Release<ChangePanel>();
    Frames(2);
    EXPECT_EQ(player->OnSpeedUp.listenerCount(), before);
    // There is no value to check: the call must simply return without reaching the released bar.
    player->OnSpeedUp.Invoke(600);
}

}  // namespace
}  // namespace nav_tests
