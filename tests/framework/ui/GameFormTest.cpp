/*
 * Exercises what a game form adds to the base form: helpers that set text, colour, sprite and
 * visibility, timed effects, and entries for the back key. The fixture opens one RootPanel before
 * each test, and the tests call its helpers directly and read the widgets afterwards. Timed
 * effects advance as Frames steps the clock by a given number of seconds, so the frame counts are
 * chosen around the intervals. Two tests keep a form past its release through a shared pointer, to
 * show that late calls and late back-key presses leave things alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/utilities/CoroutineManager.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

class RootPanel : public Halvoran::UIFormRoot {
public:
    static constexpr UITemplateName TemplateName{"TestPanel"};
    void InstallField() override {
        UIFormRoot::InstallField();
        Bind(m_TitleText, "Top/Title");
        Bind(m_HitImage, "Hit");
    }
    void CloseClick() { ++closeCalls; }
    engine::Text* m_TitleText = nullptr;
    engine::Image* m_HitImage = nullptr;
    // Not bound in InstallField: it stays null until a test creates a button for it, which also
    // allows the case of a missing button.
    engine::Button* m_CloseButton = nullptr;
    int closeCalls = 0;
};

namespace {

using engine::Color;
using engine::LogLevel;

class GameFormTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        panel = OpenNow<RootPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Raw pointer, so a test that releases the form takes a shared pointer first.
    RootPanel* panel = nullptr;
};

TEST_F(GameFormTest, NumbersShowAsTheirDecimalDigits) {
    panel->SetText(panel->m_TitleText, -5);
    EXPECT_EQ(panel->m_TitleText->text(), "-5");
    // Given a transform, SetText looks for the Text on its object, so the same widget changes.
    panel->SetText(panel->m_TitleText->transform(), 0);
    EXPECT_EQ(panel->m_TitleText->text(), "0");
    panel->SetText(panel->m_TitleText->transform(), std::string("done"));
    EXPECT_TRUE(panel->IsSameContext(panel->m_TitleText->transform(), "done"));
    EXPECT_FALSE(panel->IsSameContext(panel->m_HitImage->transform(), "done")) << "no text there";
}

TEST_F(GameFormTest, LateCallsAfterReleaseChangeNothingAndDoNotFail) {
    auto keep = std::static_pointer_cast<RootPanel>(panel->shared_from_this());
    engine::Text* title = panel->m_TitleText;
    engine::Image* hit = panel->m_HitImage;
    EXPECT_FALSE(keep->IsDestroyed());
    ui->Close<RootPanel>();
    ui->Release<RootPanel>();
    Frames(1);
    EXPECT_TRUE(keep->IsDestroyed());
    // Widgets that live on: the guard of a released form leaves them as they are.
    auto* liveText = engine::CreateUIObject("LiveText")->AddComponent<engine::Text>();
    liveText->SetText("before");
    auto* liveImage = engine::CreateUIObject("LiveImage")->AddComponent<engine::Image>();
    auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
    // Capture starts here so that only the guarded calls below can add lines.
    engine::LogCapture log;
    // The form's own widgets are gone with the object; the guard stops before touching them.
    keep->SetText(title, "late");
    keep->SetText(title, 3);
    keep->SetActive(hit, true);
    keep->SetSprite(hit, nullptr);
    keep->SetAlpha(hit, 0.5f);
    // The arguments for the live widgets differ from their present state (active, no sprite, alpha
    // 1), so a call that got past the guard would show in the checks.
    keep->SetText(liveText, "late");
    keep->SetText(liveText, 3);
    keep->SetText(liveText->transform(), "late");
    keep->SetActive(liveImage, false);
    keep->SetSprite(liveImage, sprite);
    keep->SetAlpha(liveImage, 0.5f);
    EXPECT_EQ(liveText->text(), "before");
    EXPECT_TRUE(liveImage->gameObject()->activeSelf());
    EXPECT_EQ(liveImage->sprite(), nullptr);
    EXPECT_FLOAT_EQ(liveImage->color().a, 1);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(GameFormTest, HtmlColoursParseOrAreRefusedWithALogLine) {
    struct Case {
        std::string html;
        bool ok;
        Color color;
    };
    // With three or four digits each digit is doubled: "#0F08" reads as 00, FF, 00, 88, so green
    // is 1 and alpha is 0x88 / 255, about 0.53. Without alpha digits alpha is 1. A missing "#", a
    // digit outside hex and a length of five are refused.
    const std::vector<Case> cases = {
        {"#FFFFFF", true, Color::White()},
        {"#F00", true, {1, 0, 0, 1}},
        {"#0F08", true, {0, 1, 0, 0x88 / 255.0f}},
        {"#00FF0080", true, {0, 1, 0, 0x80 / 255.0f}},
        {"", false, {}},
        {"FFFFFF", false, {}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        // A colour that matches no case is set each time, so a value left from the case before
        // cannot pass for a result.
        panel->m_HitImage->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
        engine::LogCapture log;
        EXPECT_EQ(panel->SetColorByHtmlStr(panel->m_HitImage, c.html), c.ok);
        if (c.ok) {
            EXPECT_EQ(panel->m_HitImage->color(), c.color);
            EXPECT_EQ(panel->GetColorByHtmlStr(c.html), c.color);
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_EQ(panel->m_HitImage->color(), (Color{0.1f, 0.2f, 0.3f, 0.4f})) << "unchanged";
            EXPECT_TRUE(log.HasExact(LogLevel::Error, "Error html color string : " + c.html));
            EXPECT_EQ(panel->GetColorByHtmlStr(c.html), Color::Clear());
        }
    }
}

TEST_F(GameFormTest, BlinkEndsVisibleAfterLoopCountPlusOneFlips) {
    engine::Transform* target = panel->m_HitImage->transform();
    // A loop count of n gives n + 1 flips, the first at once, and the target is shown at the end.
    // With 0 the single flip is followed by that final show within the same call.
    Halvoran::CoroutineManager::Run(panel->BlinkCor(target, 0.1f, 0));
    EXPECT_TRUE(target->gameObject()->activeSelf()) << "a loop count of 0 flips once and shows at once";

    Halvoran::CoroutineManager::Run(panel->BlinkCor(target, 0.1f, 2));
    // Three flips come at 0, 0.1 and 0.2 s: hidden, shown, hidden, and right after the last one
    // the target is shown.
    EXPECT_FALSE(target->gameObject()->activeSelf());
    Frames(7, 0.02);  // 0.14 s
    EXPECT_TRUE(target->gameObject()->activeSelf());
    Frames(5, 0.02);  // 0.24 s: the third flip, then shown for good
    EXPECT_TRUE(target->gameObject()->activeSelf());
    // Twenty more frames reach 0.64 s, far past the last flip, to show that nothing flips again.
    Frames(20, 0.02);
    EXPECT_TRUE(target->gameObject()->activeSelf());
}

TEST_F(GameFormTest, ColourChangeOfOneStepTweensOnceToTheLastColour) {
    Color first{1, 0, 0, 1}, last{0, 0, 1, 1};
    panel->m_TitleText->SetColor(first);
    auto task = panel->ChangeColor(panel->m_TitleText, first, last, 0.2f, 1);
    // Five frames make 0.1 s, half of the 0.2 s interval. The 30 after them bring the total to 0.7
    // s, enough for the wait and the tween.
    Frames(5, 0.02);
    EXPECT_EQ(panel->m_TitleText->color(), first) << "the first interval is a wait";
    Frames(30, 0.02);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(panel->m_TitleText->color(), last);
    EXPECT_TRUE(panel->ChangeColor(panel->m_TitleText, first, last, 0.2f, 0).IsCompleted())
        << "no steps, no wait";
}

TEST_F(GameFormTest, IsChildLooksAtTheObjectAndItsActiveDescendants) {
    engine::GameObject* top = panel->EngineObject()->Find("Top");
    engine::GameObject* title = panel->EngineObject()->Find("Top/Title");
    // An object counts as its own child; a parent does not count as a child of what it contains.
    EXPECT_TRUE(panel->IsChild(top, top->transform()));
    EXPECT_TRUE(panel->IsChild(title, panel->Transform()));
    EXPECT_FALSE(panel->IsChild(panel->EngineObject(), top->transform()));
    title->SetActive(false);
    EXPECT_FALSE(panel->IsChild(title, panel->Transform()));
}

TEST_F(GameFormTest, TheBackKeyEntryReachesItsButtonOrMethodAsPushed) {
    using Halvoran::BackKeyClick;
    using Halvoran::PushBackKey;
    struct Case {
        const char* what;
        bool withButton;
        bool interactable;
        // push adds the entry; clicks and calls are what one press of the back key must then cause
        // on the button and in CloseClick.
        std::function<void(RootPanel&)> push;
        int clicks;
        int calls;
    } cases[] = {
        {"a tap", true, true, [](RootPanel& p) { PushBackKey(p, &RootPanel::m_CloseButton); }, 1, 0},
        {"a tap on a locked button", true, false,
         [](RootPanel& p) { PushBackKey(p, &RootPanel::m_CloseButton); }, 0, 0},
        {"the listeners of a locked button", true, false,
         [](RootPanel& p) { PushBackKey(p, &RootPanel::m_CloseButton, BackKeyClick::Listeners); }, 1, 0},
        {"a missing button", false, true, [](RootPanel& p) { PushBackKey(p, &RootPanel::m_CloseButton); }, 0,
         0},
        {"a method", true, true, [](RootPanel& p) { PushBackKey(p, &RootPanel::CloseClick); }, 0, 1},
        {"an action on the form", true, true,
         [](RootPanel& p) { PushBackKey(p, [](RootPanel& f) { f.CloseClick(); }); }, 0, 1},
    };
    for (const Case& c : cases) {
        panel->closeCalls = 0;
        // Clears the pointer to the previous case's button: its listener refers to that case's
        // clicks, and the missing-button case needs null.
        panel->m_CloseButton = nullptr;
        int clicks = 0;
        if (c.withButton) {
            panel->m_CloseButton =
                engine::CreateUIObject("Close", panel->EngineObject())->AddComponent<engine::Button>();
            panel->m_CloseButton->onClick().AddListener([&clicks] { ++clicks; });
            panel->m_CloseButton->SetInteractable(c.interactable);
        }
        c.push(*panel);
        EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << c.what << ": the open form holds the back key";
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(panel->closeCalls, c.calls) << c.what;
        EXPECT_TRUE(gameMgr.ExitStack().CanExitGame()) << c.what << ": the entry went with the press";
    }
}

TEST_F(GameFormTest, TheBackKeyEntryOfAReleasedFormDoesNothing) {
    auto keep = std::static_pointer_cast<RootPanel>(panel->shared_from_this());
    int clicks = 0;
    keep->m_CloseButton =
        engine::CreateUIObject("Close", keep->EngineObject())->AddComponent<engine::Button>();
    keep->m_CloseButton->onClick().AddListener([&clicks] { ++clicks; });
    Halvoran::PushBackKey(*keep, &RootPanel::m_CloseButton);
    Halvoran::PushBackKey(*keep, &RootPanel::CloseClick);
    ui->Close<RootPanel>();
    ui->Release<RootPanel>();
    Frames(1);
    ASSERT_TRUE(keep->IsDestroyed());
    // The button went with the form's object: the entries stop before reading it.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    // Two entries were pushed, so a second press is needed to reach the one for the button.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(keep->closeCalls, 0);
    keep.reset();
}

}  // namespace
}  // namespace test_ui
