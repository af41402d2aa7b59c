/*
 * Drives the SDL window backend without a display, in both directions: draw lists become window
 * frames and screenshots, and SDL events become input events, application signals and quit
 * requests. The event tests push synthetic events, call PumpEvents to translate them, then read
 * the outcome from InputQueue, Application or FrameLoop. The queue, the application state and the
 * renderer's backend are global, so the fixture clears them before and after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/TtfFont.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::InputEvent;
using engine::InputQueue;
using engine::Renderer;
using engine::SdlWindowBackend;
using engine::Texture2D;

// The window under the offscreen video driver, as CI runs it.
class SdlWindowBackendTest : public testing_support::WorldTest {
protected:
    using Mouse = SdlWindowBackend::MouseAction;
    using WindowAction = SdlWindowBackend::WindowAction;

    void SetUp() override {
        WorldTest::SetUp();
        // SDL reads this variable when it picks its video driver, so it must be set before Create
        // opens the window. The last argument overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Screen::SetSize(1080, 1920);
        engine::Application::ResetForTests();
        auto b = SdlWindowBackend::Create(engine::TtfFont::Default());
        ASSERT_TRUE(b);
        // Read before the move empties b; the tests reach the window through this pointer while
        // the renderer holds the backend.
        window = b.get();
        Renderer::SetBackend(std::move(b));
        window->PumpEvents();  // the window's own start-up events
        InputQueue::Clear();
        // Reset a second time, because the start-up events just pumped can include focus changes.
        engine::Application::ResetForTests();
    }
    void TearDown() override {
        Renderer::SetBackend(nullptr);
        InputQueue::Clear();
        engine::Application::ResetForTests();
        WorldTest::TearDown();
    }
    SdlWindowBackend* window = nullptr;
    testing_support::TempDir dir;
};

TEST_F(SdlWindowBackendTest, OpensThePhoneShapedWindow) {
    int w = 0, h = 0;
    window->WindowSize(w, h);
    // Half of the 1080x1920 screen on both axes, so the picture fills the window without bars.
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(window->title(), "Halvoran");
    EXPECT_TRUE(window->resizable());
}

TEST_F(SdlWindowBackendTest, RendersAFrameAndWritesTheScreenshot) {
    int id = Renderer::AddProvider(Renderer::kUiOrder, [](engine::DrawList& l) {
        engine::DrawQuad q;
        q.corners[0] = {0, 1920};
        q.corners[1] = {0, 960};
        q.corners[2] = {1080, 960};
        q.corners[3] = {1080, 1920};
        q.color = {0, 1, 0, 1};
        l.AddQuad(q);
    });
    Frames(2);
    std::string path = dir.File("window.png");
    bool ok = Renderer::Screenshot(path);
    // The result is kept in ok and the provider removed before the first assert, so a failed
    // screenshot cannot leave the provider behind for other tests.
    Renderer::RemoveProvider(id);
    ASSERT_TRUE(ok);
    auto png = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    // The quad covers y 960 to 1920, the lower half because y runs down in draw lists. Row 1500 is
    // in it and row 500 above it.
    EXPECT_EQ(png->GetPixel(500, 1500), (engine::Color{0, 1, 0, 1}));
    EXPECT_NE(png->GetPixel(500, 500), (engine::Color{0, 1, 0, 1}));
}

TEST_F(SdlWindowBackendTest, TheWindowDrawsAtItsOwnSizeAndOnlyFramesThatChange) {
    engine::Color colour{0, 1, 0, 1};
    // The colour is captured by reference, so assigning to the variable later changes the next
    // frame's list without a new provider.
    int id = Renderer::AddProvider(Renderer::kUiOrder, [&colour](engine::DrawList& l) {
        engine::DrawQuad q;  // the lower half of the screen
        q.corners[0] = {0, 1920};
        q.corners[1] = {0, 960};
        q.corners[2] = {1080, 960};
        q.corners[3] = {1080, 1920};
        q.color = colour;
        l.AddQuad(q);
    });
    Frames(3);
    const Texture2D& shown = window->windowFrame();
    EXPECT_EQ(shown.width(), 540);
    EXPECT_EQ(shown.height(), 960);
    // At half size, window pixel (270, 700) is (540, 1400) on the logical screen, inside the quad,
    // and (270, 300) is (540, 600), above it.
    EXPECT_EQ(shown.GetPixel(270, 700), colour);
    EXPECT_NE(shown.GetPixel(270, 300), colour);
    EXPECT_EQ(window->drawnFrames(), 1) << "frames like the one before are drawn again";

    colour = {0, 0, 1, 1};
    // Two frames run but only the first differs from the one shown, so the count goes from 1 to 2.
    Frames(2);
    EXPECT_EQ(window->drawnFrames(), 2);
    EXPECT_EQ(window->windowFrame().GetPixel(270, 700), colour);

    // A smaller window: the frame follows its pixel size, the screenshot stays at the logical one.
    window->SetWindowSize(270, 480);
    // The list is unchanged, so the new window size alone must cause the third draw, and only once
    // in two frames.
    Frames(2);
    EXPECT_EQ(window->drawnFrames(), 3);
    EXPECT_EQ(window->windowFrame().width(), 270);
    EXPECT_EQ(window->windowFrame().height(), 480);
    std::string path = dir.File("small.png");
    ASSERT_TRUE(Renderer::Screenshot(path));
    Renderer::RemoveProvider(id);
    auto png = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->GetPixel(500, 1500), colour);
}

TEST_F(SdlWindowBackendTest, MouseBecomesPointerEventsInScreenPixelsWithYUp) {
    window->PushMouseEvent(Mouse::Down, 270, 240);  // the 540x960 window shows the screen at half size
    window->PushMouseEvent(Mouse::Move, 280, 250);
    window->PushMouseEvent(Mouse::Up, 280, 250);
    window->PumpEvents();
    auto events = InputQueue::TakeAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    // (270, 240) doubles to (540, 480) with y down; input has y up, so y becomes 1920 - 480 =
    // 1440.
    EXPECT_EQ(events[0].position, (engine::Vector2{540, 1920 - 480}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[2].position, (engine::Vector2{560, 1920 - 500}));
}

TEST_F(SdlWindowBackendTest, PressesOnTheBarsTouchNothing) {
    window->SetWindowSize(1000, 960);
    window->PumpEvents();
    // Drops whatever the resize may have queued, so the count below is about the mouse alone.
    InputQueue::Clear();
    // In a 1000x960 window the picture spans x 230 to 770. A press at x 100 is outside it, and
    // neither the press nor its release may reach the queue.
    window->PushMouseEvent(Mouse::Down, 100, 480);  // the left bar
    window->PushMouseEvent(Mouse::Up, 100, 480);
    window->PushMouseEvent(Mouse::Down, 500, 480);  // the middle of the screen
    window->PumpEvents();
    auto events = InputQueue::TakeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    // (500 - 230) / 0.5 = 540 and 480 / 0.5 = 960. Turning y up gives 1920 - 960, which is 960
    // again.
    EXPECT_EQ(events[0].position, (engine::Vector2{540, 960}));
}

TEST_F(SdlWindowBackendTest, EscapeAndBackAreTheBackKeyAndTextIsTyped) {
    window->PushKeyEvent("Escape", true);
    window->PushKeyEvent("Escape", false);
    // SDL gives this name to the back key, which Android's back button sends. It must arrive as
    // Escape, so that game code has one key to handle.
    window->PushKeyEvent("AC Back", true);
    window->PushTextEvent("修a");
    window->PumpEvents();
    auto events = InputQueue::TakeAll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, engine::KeyCode::Escape);
    EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[2].key, engine::KeyCode::Escape);
    EXPECT_EQ(events[3].type, InputEvent::Type::Text);
    EXPECT_EQ(events[3].text, "修a");
}

TEST_F(SdlWindowBackendTest, FocusEventsReachTheApplicationAndCloseQuits) {
    // The signals fire inside PumpEvents, so the spy must be connected before it.
    engine::SignalSpy<bool> focus(engine::Application::onApplicationFocus());
    window->PushWindowEvent(WindowAction::FocusLost);
    window->PushWindowEvent(WindowAction::FocusGained);
    window->PumpEvents();
    ASSERT_EQ(focus.count(), 2);
    EXPECT_EQ(std::get<0>(focus.at(0)), false);
    EXPECT_EQ(std::get<0>(focus.at(1)), true);

    // The quit request is a global flag. One left over from before would let the last check pass
    // without the close event.
    EXPECT_FALSE(engine::FrameLoop::quitRequested());
    window->PushWindowEvent(WindowAction::Close);
    window->PumpEvents();
    EXPECT_TRUE(engine::FrameLoop::quitRequested());
}

TEST_F(SdlWindowBackendTest, WithoutRunInBackgroundLosingFocusPausesUntilItReturns) {
    engine::Application::SetRunInBackground(false);
    engine::SignalSpy<bool> focus(engine::Application::onApplicationFocus());
    engine::SignalSpy<bool> pause(engine::Application::onApplicationPause());
    // Both events must be queued before the pump. With running in the background switched off it
    // waits for focus to return, so a lone FocusLost would leave the test hanging.
    window->PushWindowEvent(WindowAction::FocusLost);
    window->PushWindowEvent(WindowAction::FocusGained);
    window->PumpEvents();  // waits inside until focus is back
    ASSERT_EQ(pause.count(), 2);
    // The pause signal carries true on losing focus and false when focus is back.
    EXPECT_TRUE(std::get<0>(pause.at(0)));
    EXPECT_FALSE(std::get<0>(pause.at(1)));
    ASSERT_EQ(focus.count(), 2);
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_TRUE(engine::Application::isFocused());
}

}  // namespace
