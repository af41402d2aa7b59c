/*
 * Follows one complete small form from opening to closing, without a display, using taps, messages
 * and the back key. OnInit wires the form's inputs, OnOpen pauses time and pushes the back-key
 * action, and OnClose lifts the pause again. The close button and the back key both end in a Close
 * by type on CoreHotFix::UI. The tests then read the form, its handle and gameMgr to see what each
 * step left behind.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/game/EventListener.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/UIFormRoot.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;

// A small form as the game writes them: bound fields, a UI message, a close button, a clickable area, and the
// protocol of forms over the main screen (pause time, push the back-key action).
class TestPanel : public Halvoran::UIFormRoot {
public:
    void InstallField() override {
        UIFormRoot::InstallField();
        Bind(m_TitleText, "Top/Title");
        Bind(m_CountText, "List/Count");
        Bind(m_CloseButton, "Close");
        Bind(m_HitImage, "Hit");
    }
    void OnInit(const std::any& userData) override {
        UIFormRoot::OnInit(userData);
        // Registered in OnInit and not taken back in OnClose, so the form still answers this
        // message while closed.
        RegisterUIMessageReceiver("TestPanelSetTitle", MessageReceiver::Of(this, &TestPanel::SetTitle));
        // The listener names the form by type and captures nothing, so it holds no pointer to the
        // panel.
        m_CloseButton->onClick().AddListener([] { CoreHotFix::UI->Close<TestPanel>(); });
        // The argument is wrapped as std::string because Hit casts it to exactly that type; a bare
        // literal would be held as const char* and the cast would throw.
        OnClick(
            m_HitImage->gameObject(), [this](const std::any& arg) { Hit(arg); }, std::string("hit"));
    }
    void OnOpen(const std::any& userData) override {
        UIFormRoot::OnOpen(userData);
        // Needs the matching false in OnClose, or time stays paused after the form is closed.
        Halvoran::IGameMgr::Current().ChangeTimePauseState(true);
        Halvoran::IGameMgr::Current().SetExitGameAction([] { CoreHotFix::UI->Close<TestPanel>(); });
    }
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override {
        Halvoran::IGameMgr::Current().ChangeTimePauseState(false);
        Halvoran::IGameMgr::Current().ResetPreCanExitGameState(false, false);
        UIFormRoot::OnClose(userData, closeComplete);
    }

    void SetTitle(const std::string& title) { SetText(m_TitleText, title); }
    void Hit(const std::any& arg) {
        ++hits;
        lastArg = std::any_cast<std::string>(arg);
        SetText(m_CountText, hits);
    }

    engine::Text* m_TitleText = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Image* m_HitImage = nullptr;
    int hits = 0;
    std::string lastArg;
};

namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFromStatus;

class TestPanelJourneyTest : public UiFrameworkTest {};

TEST_F(TestPanelJourneyTest, OpenedMessagedClickedAndClosedHeadless) {
    auto* panel = OpenNow<TestPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->EngineObject()->name(), "TestPanel");
    EXPECT_TRUE(gameMgr.IsTimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1);

    ui->SendUIMessage("TestPanelSetTitle", std::string("Hello"));
    EXPECT_EQ(panel->m_TitleText->text(), "Hello");

    // These offsets fall on Hit; (300, -600) further down falls on the close button.
    Tap(ScreenAt({-300, -600}));
    Tap(ScreenAt({-300, -600}));
    EXPECT_EQ(panel->hits, 2);
    EXPECT_EQ(panel->lastArg, "hit");
    EXPECT_EQ(panel->m_CountText->text(), "2");

    // A listener with no click callback takes the click and does nothing with it.
    int presses = 0;
    auto* background =
        panel->GetOrAddComponect<Halvoran::EventListener>(panel->EngineObject()->Find("Background"));
    background->onClickDown = [&](engine::PointerEventData&) { ++presses; };
    // The middle of the screen falls on Background and not on Hit, so the press counts there and
    // hits stays at 2.
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(panel->hits, 2);

    Tap(ScreenAt({300, -600}));
    EXPECT_FALSE(ui->Has<TestPanel>());
    EXPECT_EQ(ui->FindHandle(typeid(TestPanel))->Status, UIFromStatus::Close);
    // Closing hides the object but keeps the form and its handle, so panel may still be read
    // below.
    EXPECT_FALSE(panel->EngineObject()->activeSelf());
    EXPECT_FALSE(gameMgr.IsTimePaused());

    // Closed, it still answers its message; hidden, it takes no clicks.
    ui->SendUIMessage("TestPanelSetTitle", std::string("Later"));
    EXPECT_EQ(panel->m_TitleText->text(), "Later");
    Tap(ScreenAt({-300, -600}));
    EXPECT_EQ(panel->hits, 2);
}

TEST_F(TestPanelJourneyTest, TheBackKeyClosesTheTopPanel) {
    OpenNow<TestPanel>();
    // The press runs the close action and pops the level pushed in OnOpen, which brings the depth
    // from 1 to 0.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    EXPECT_FALSE(ui->Has<TestPanel>());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
    EXPECT_TRUE(gameMgr.ExitStack().CanExitGame());
}

}  // namespace
}  // namespace test_ui
