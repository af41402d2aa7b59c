// The confirm dialog: its layouts, when its actions run, the random-event block and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/setting/SettingHooks.h"
#include "game/common/ConfirmPara.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::ConfirmPanel;
using Halvoran::ConfirmPara;
using Halvoran::ConfirmTipType;
using Halvoran::RandEventMgr;

// Adds shortcuts for the confirm dialog and for the random-event block, which lives in the
// RandEventMgr singleton and not in the form. The tests watch that flag together with the depth of
// the back stack, because the dialog changes both on opening and has to settle them on closing.
class ConfirmPanelTest : public FormTest {
protected:
    void TearDown() override { FormTest::TearDown(); }

    ConfirmPanel* Open(const ConfirmPara& para) { return OpenForm<ConfirmPanel>(std::any(para)); }
    ConfirmPanel* Shown() const { return ui->Get<ConfirmPanel>(); }
    static engine::GameObject* Object(engine::Component* c) { return c->gameObject(); }
    // Looks at the whole parent chain, so a button under a hidden parent counts as hidden as well.
    static bool Active(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    static bool EventsBlocked() { return RandEventMgr::Instance()->DontTriggerEvent(); }
};

// Fixes the defaults of a record that sets only a message and a confirm action: both buttons, the
// stock captions and the usual line spacing. No cancel action is set, so cancelling must also cope
// with its absence.
TEST_F(ConfirmPanelTest, AMessageAndAConfirmActionAskWithBothDefaultButtonsAndCancelRunsNothing) {
    int confirmed = 0;
    ConfirmPanel* form =
        Open(ConfirmPara().SetConfirmInfo("炼化此宝？").SetConfirmAction([&] { ++confirmed; }));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_InfoText->text(), "炼化此宝？");
    EXPECT_FLOAT_EQ(form->m_InfoText->lineSpacing(), 0.8f);
    EXPECT_TRUE(Active(form->m_ConfirmButton));
    EXPECT_TRUE(Active(form->m_CancelButton));
    EXPECT_EQ(form->m_txtConfirmText->text(), "确定");
    EXPECT_EQ(form->m_txtCancelText->text(), "取消");
    EXPECT_EQ(form->Canvas()->sortingOrder(), ConfirmPanel::kSortingOrder);
    // Random events wait, game time does not.
    EXPECT_TRUE(EventsBlocked());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1);

    // Started after the opening, so only the sound of the cancel tap is collected.
    engine::LogCapture log;
    Tap(Object(form->m_CancelButton));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(EventsBlocked());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0) << "the cancel path pops its entry";
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
}

// Each row opens the dialog, checks which buttons are active and how large they are, then taps one
// of them. Both actions are always set, so running the wrong one would show up in the list.
TEST_F(ConfirmPanelTest, TheButtonsShownFollowTheKindOfDialog) {
    struct Case {
        const char* name;
        ConfirmTipType type;
        bool singleConfirm;
        bool confirmShown, cancelShown;
        engine::Vector2 size;  // of the buttons shown
        const char* pressed;   // the action the shown button runs, "both" for two buttons
    };
    // The first row also sets singleConfirm, which has to be without effect for two buttons. With
    // a single option the flag picks the button that stays, and that button grows from 180 by 71
    // to 250 by 100.
    const Case cases[] = {
        {"two buttons", ConfirmTipType::DoubleOptions, true, true, true, {180, 71}, "both"},
        {"only confirm", ConfirmTipType::SingleOptions, true, true, false, {250, 100}, "confirm"},
        {"only cancel", ConfirmTipType::SingleOptions, false, false, true, {250, 100}, "cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        ConfirmPanel* form = Open(ConfirmPara()
                                      .SetConfirmInfo(c.name)
                                      .SetConfirmTipType(c.type)
                                      .SetIsSingleConfirm(c.singleConfirm)
                                      .SetConfirmBtnInfo("吃")
                                      .SetCancelBtnInfo("留")
                                      .SetConfirmAction([&] { ran.push_back("confirm"); })
                                      .SetCancelAction([&] { ran.push_back("cancel"); }));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Active(form->m_ConfirmButton), c.confirmShown);
        EXPECT_EQ(Active(form->m_CancelButton), c.cancelShown);
        if (c.confirmShown) {
            EXPECT_EQ(form->m_ConfirmRectTransform->sizeDelta(), c.size);
            EXPECT_EQ(form->m_txtConfirmText->text(), "吃");
        }
        if (c.cancelShown) {
            EXPECT_EQ(form->m_CancelRectTransform->sizeDelta(), c.size);
            EXPECT_EQ(form->m_txtCancelText->text(), "留");
        }
        Tap(Object(c.confirmShown ? static_cast<engine::Component*>(form->m_ConfirmButton)
                                  : form->m_CancelButton));
        EXPECT_EQ(Shown(), nullptr);
        // With two buttons the confirm button is the one tapped, so "both" expects exactly one
        // "confirm".
        EXPECT_EQ(ran, std::vector<std::string>{std::string(c.pressed) == "both" ? "confirm" : c.pressed});
    }
}

// The form is reused between openings, so the spacing must be set each time; if only the
// advertisement case touched it, 0.6 would remain for the next dialog.
TEST_F(ConfirmPanelTest, TheRoamingMapsAdvertisementOfferOnlySpacesItsLinesCloser) {
    ConfirmPanel* form = Open(ConfirmPara().SetConfirmInfo("观看视频？").SetIsRoamAd(true));
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->m_InfoText->lineSpacing(), 0.6f);
    EXPECT_TRUE(Active(form->m_ConfirmButton));
    EXPECT_TRUE(Active(form->m_CancelButton));
    // Closes the first dialog, since a request made while it is shown would be dropped.
    Tap(Object(form->m_CancelButton));
    // The next dialog is spaced as usual again.
    form = Open(ConfirmPara().SetConfirmInfo("再问"));
    EXPECT_FLOAT_EQ(form->m_InfoText->lineSpacing(), 0.8f);
}

// The action must find the dialog gone and the events released, so that it can open other forms.
// Unlike cancel, confirm leaves its entry on the back stack, and that entry must have become
// harmless.
TEST_F(ConfirmPanelTest, TheConfirmActionRunsOnceAfterTheDialogHasClosed) {
    // One entry per run, holding whether the dialog was still shown; a single false proves both
    // the order and the count.
    std::vector<bool> openWhenRun;
    ConfirmPanel* form = Open(ConfirmPara().SetConfirmInfo("离开？").SetConfirmAction(
        [&] { openWhenRun.push_back(Shown() != nullptr); }));
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    Tap(Object(form->m_ConfirmButton));
    EXPECT_EQ(openWhenRun, std::vector<bool>{false});
    EXPECT_FALSE(EventsBlocked());
    EXPECT_EQ(Sounds(log), std::vector<int>{19});

    // A second tap reaches no dialog, and the entry the dialog left on the back stack presses nothing.
    Tap(Object(form->m_ConfirmButton));
    // Still 1 after confirming, where the cancel path gives 0. The next back press takes the entry
    // off without running the action again.
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1);
    gameMgr.ExitStack().PressBack();
    EXPECT_EQ(openWhenRun.size(), 1u);
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

// Here a cancel action is set, so a leftover entry that still pressed cancel would append "cancel"
// after "confirm".
TEST_F(ConfirmPanelTest, AnAnsweredDialogLeftOnTheBackStackDoesNotRunItsCancelLater) {
    std::vector<std::string> ran;
    ConfirmPanel* form = Open(ConfirmPara()
                                  .SetConfirmInfo("突破？")
                                  .SetConfirmAction([&] { ran.push_back("confirm"); })
                                  .SetCancelAction([&] { ran.push_back("cancel"); }));
    Tap(Object(form->m_ConfirmButton));
    gameMgr.ExitStack().PressBack();
    EXPECT_EQ(ran, std::vector<std::string>{"confirm"});
}

// Works only because the form closes before it runs the action. In the other order the second
// request would meet an open form and be dropped, or the late closing would take the new dialog
// away.
TEST_F(ConfirmPanelTest, AConfirmActionThatAsksAgainShowsTheNewDialog) {
    std::vector<std::string> ran;
    ConfirmPanel* form = Open(ConfirmPara().SetConfirmInfo("第一问").SetConfirmAction([&] {
        ran.push_back("first");
        // Calls Open on the UI directly: the action runs inside a frame, and the fixture's helper
        // would step further frames from within it.
        ui->Open<ConfirmPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                               std::any(ConfirmPara().SetConfirmInfo("第二问").SetConfirmAction(
                                   [&] { ran.push_back("second"); })));
    }));
    Tap(Object(form->m_ConfirmButton));
    // The same object is shown again with the new record, so texts and actions of the first
    // question must be replaced completely.
    ASSERT_EQ(Shown(), form);
    EXPECT_EQ(form->m_InfoText->text(), "第二问");
    // The first dialog released the block when it closed, so the second must have set it anew.
    EXPECT_TRUE(EventsBlocked());
    Tap(Object(form->m_ConfirmButton));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Shown(), nullptr);
}

// The first dialog keeps its text, action and single back stack entry; the second record is lost,
// not queued. A caller that needs both questions has to wait for the first answer.
TEST_F(ConfirmPanelTest, ASecondRequestWhileOneIsShownIsDropped) {
    std::vector<std::string> ran;
    ConfirmPanel* form =
        Open(ConfirmPara().SetConfirmInfo("第一问").SetConfirmAction([&] { ran.push_back("first"); }));
    engine::LogCapture log;
    ui->Open<ConfirmPanel>(
        Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
        std::any(ConfirmPara().SetConfirmInfo("第二问").SetConfirmAction([&] { ran.push_back("second"); })));
    Frames(1);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, "界面已经被打开")) << log.Dump();
    EXPECT_EQ(form->m_InfoText->text(), "第一问");
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1) << "the dropped request pushes nothing";
    Tap(Object(form->m_ConfirmButton));
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

// The back key must do what the cancel button does, including its sound and the release of the
// event block.
TEST_F(ConfirmPanelTest, TheBackKeyPressesCancel) {
    int cancelled = 0, confirmed = 0;
    Open(ConfirmPara()
             .SetConfirmInfo("退出游戏？")
             .SetConfirmAction([&] { ++confirmed; })
             .SetCancelAction([&] { ++cancelled; }));
    EXPECT_FALSE(gameMgr.ExitStack().CanExitGame());
    engine::LogCapture log;
    // False means that the press was used up by a form. Once the stack is empty PressBack returns
    // true, as the second press below shows.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(EventsBlocked());
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
    // Nothing is left for the next press.
    EXPECT_TRUE(gameMgr.ExitStack().PressBack());
    EXPECT_EQ(cancelled, 1);
}

// Follows the two indirect ways to the dialog: Ask with a full record, and the settings hook with
// just a message and an action. RegisterType has to come first, as the form lookup and the hook
// are checked right after it.
TEST_F(ConfirmPanelTest, ItemsAndTheSettingsFormOpenTheDialogThroughTheRegistration) {
    ConfirmPanel::RegisterType();
    EXPECT_NE(Corvane::Framework::Runtime::HotFix::UI::UIFormType::Find("ConfirmPanel"), nullptr);
    ASSERT_TRUE(Halvoran::SettingHooks::OpenConfirm);

    int refined = 0;
    ConfirmPanel::Ask(ConfirmPara().SetConfirmInfo("炼化？").SetConfirmAction([&] { ++refined; }));
    // The first opening gets two frames to load the form; the later one through the hook makes do
    // with one, as the loaded form is shown again.
    Frames(2);
    ConfirmPanel* form = Shown();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_InfoText->text(), "炼化？");
    Tap(Object(form->m_ConfirmButton));
    EXPECT_EQ(refined, 1);

    int quit = 0;
    Halvoran::SettingHooks::OpenConfirm("切换存档？", [&] { ++quit; });
    Frames(1);
    ASSERT_EQ(Shown(), form);
    EXPECT_EQ(form->m_InfoText->text(), "切换存档？");
    // The hook passes no captions, so the default one must appear.
    EXPECT_EQ(form->m_txtConfirmText->text(), "确定");
    Tap(Object(form->m_ConfirmButton));
    EXPECT_EQ(quit, 1);
}

// Tries no payload and then an int. The form must close without touching the event block or the
// back stack, because neither was changed by it.
TEST_F(ConfirmPanelTest, WithoutItsRecordTheDialogSaysSoAndClosesTouchingNothing) {
    engine::LogCapture log;
    ConfirmPanel* form = OpenForm<ConfirmPanel>();
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "ConfirmPanel: opened without a ConfirmPara"))
        << log.Dump();
    EXPECT_FALSE(EventsBlocked());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
    // A blocked event set by another form stays blocked.
    RandEventMgr::Instance()->SetDontTriggerEvent(true);
    OpenForm<ConfirmPanel>(std::any(42));
    EXPECT_TRUE(EventsBlocked());
}

}  // namespace
}  // namespace dialog_tests
