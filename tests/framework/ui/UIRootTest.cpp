/*
 * Exercises the widget base class on a small object tree: first-use initialisation, blinking,
 * colour strings and message registration. Each test gets a fresh widget under the fixture's Root,
 * with two child objects for the blinks to act on. Time passes only through Frames, so its count
 * times its step decides how far a blink has come. Registrations go through the widget to the
 * fixture's component, which is why the tests send on ui and look at both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/utilities/CoroutineManager.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

class RecordingWidget : public Halvoran::UIRoot {
public:
    // Keeps the base step, while the two overrides below replace theirs and only leave a note.
    void InitUI() override {
        UIRoot::InitUI();
        Note("InitUI");
    }
    void EnableUI() override { Note("EnableUI"); }
    void ClearUI() override { Note("ClearUI"); }
};

namespace {

using Lines = std::vector<std::string>;

class UIRootTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        widgetObject = engine::CreateUIObject("Widget", Root());
        widget = widgetObject->AddComponent<RecordingWidget>();
        // Both blink targets are children of the widget, yet activeSelf reports their own flag and
        // not whether the widget is hidden.
        target = engine::CreateUIObject("Target", widgetObject);
        other = engine::CreateUIObject("Other", widgetObject);
    }
    engine::GameObject* widgetObject = nullptr;
    RecordingWidget* widget = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* other = nullptr;
};

TEST_F(UIRootTest, FirstShowOrHideInitialisesOnce) {
    widget->SetWndState(false);
    EXPECT_FALSE(widgetObject->activeSelf());
    // Hiding initialises as well, and InitUI comes before ClearUI so that there is something to
    // clear.
    EXPECT_EQ(Calls(), (Lines{"InitUI", "ClearUI"}));
    EXPECT_TRUE(widget->GetInitStatus());

    Calls().clear();
    widget->SetWndState(true);
    widget->SetWndState(true);
    EXPECT_TRUE(widgetObject->activeSelf());
    // InitUI is not repeated, but EnableUI runs for every show, even when the widget is already
    // visible.
    EXPECT_EQ(Calls(), (Lines{"EnableUI", "EnableUI"}));
}

TEST_F(UIRootTest, ANewBlinkStopsTheOldOneWhereItWas) {
    widget->BlinkAnim(target->transform(), 0.5f, -1);
    // The blink starts by hiding its target at once, before any frame has passed.
    EXPECT_FALSE(target->activeSelf());
    widget->BlinkAnim(other->transform(), 0.5f, -1);
    Frames(60, 1.0 / 60);
    EXPECT_FALSE(target->activeSelf()) << "left hidden by the stopped blink";
    bool seenHidden = false, seenShown = false;
    // 90 frames of 1/60 s make 1.5 s, three times the interval of 0.5 s, so both states must turn
    // up wherever the blink stands at the start. The conditional below chooses which of the two
    // flags is set.
    for (int i = 0; i < 90; ++i) {
        Frames(1, 1.0 / 60);
        (other->activeSelf() ? seenShown : seenHidden) = true;
    }
    EXPECT_TRUE(seenHidden && seenShown) << "the new blink runs";
}

TEST_F(UIRootTest, BlinkWhoseWidgetIsHiddenEndsWithTheTargetVisible) {
    // Handed straight to the manager, so the test covers the coroutine itself without BlinkAnim
    // around it.
    Halvoran::CoroutineManager::Run(widget->BlinkCor(target->transform(), 0.2f, -1));
    EXPECT_FALSE(target->activeSelf());
    widgetObject->SetActive(false);
    // 20 frames of 0.02 s make 0.4 s, two intervals, which gives the coroutine time to notice the
    // hidden widget and restore the target.
    Frames(20, 0.02);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(UIRootTest, ImageBlinkWithACancelledTokenEndsQuietly) {
    auto* image = target->AddComponent<engine::Image>();
    engine::CancellationTokenSource cts;
    auto task = widget->BlinkAnim(image, cts.Token(), 0.2f, -1);
    cts.Cancel();
    Frames(20, 0.02);
    // The cancelled blink ends as an ordinary completed task, so code that awaits it needs no
    // handling for an error.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(UIRootTest, ImageBlinkFadesOutAndBackIn) {
    auto* image = target->AddComponent<engine::Image>();
    auto task = widget->BlinkAnim(image, {}, 0.2f, 1);
    // 15 frames make 0.3 s: 0.2 s of waiting and 0.1 s of the 0.2 s fade.
    Frames(15, 0.02);  // the wait, then half of the fade out
    EXPECT_LT(image->color().a, 1.0f);
    // 30 more frames bring the total to 0.9 s, enough for the rest of the fade out and the way
    // back.
    Frames(30, 0.02);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST_F(UIRootTest, WidgetColourSettersLogBadStringsAndKeepTheColour) {
    auto* image = target->AddComponent<engine::Image>();
    // Black differs from the white set further down, so both a kept and a changed colour can be
    // recognised.
    image->SetColor(engine::Color::Black());
    engine::LogCapture log;
    widget->SetColorByHtmlStr(image, "#zz");
    EXPECT_EQ(image->color(), engine::Color::Black());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Error html color string : #zz"));
    widget->SetColorByHtmlStr(image, "#FFF");
    EXPECT_EQ(image->color(), engine::Color::White());
}

TEST_F(UIRootTest, WidgetRegistrationsAreRecordedAndRemovedByTheWidget) {
    using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
    // Kept in a variable because the removal needs a receiver equal to the registered one, and a
    // new lambda would not be.
    MessageReceiver r([](const std::any&) { Note("got"); });
    widget->RegisterUIMessageReceiver("RecordingWidgetPing", r);
    ui->SendUIMessage("RecordingWidgetPing", {});
    EXPECT_EQ(widget->RegisteredUIMessageReceivers().at("RecordingWidgetPing").size(), 1u);
    widget->RemoveUIMessageReceiver("RecordingWidgetPing", r);
    ui->SendUIMessage("RecordingWidgetPing", {});
    EXPECT_EQ(Calls(), (Lines{"got"}));
    // The widget keeps the key with an empty list after the removal.
    EXPECT_TRUE(widget->RegisteredUIMessageReceivers().at("RecordingWidgetPing").empty());
}

TEST_F(UIRootTest, ADestroyedWidgetLeavesEveryMessageItRegistered) {
    using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
    widget->RegisterUIMessageReceiver("RecordingWidgetPing",
                                      MessageReceiver([](const std::any&) { Note("ping"); }));
    widget->RegisterUIMessageReceiver("RecordingWidgetPong",
                                      MessageReceiver([](const std::any&) { Note("pong"); }));
    // No removal is asked for. Destroying the object alone must take both receivers out, or the
    // sends would call into a widget that is gone.
    engine::GameObject::DestroyImmediate(widgetObject);
    ui->SendUIMessage("RecordingWidgetPing", {});
    ui->SendUIMessage("RecordingWidgetPong", {});
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace test_ui
