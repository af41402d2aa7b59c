/*
 * Drives the engine's input layer end to end: a test pushes raw pointer, key and text events into
 * InputQueue, runs one or more frames, then reads the result through Input's polling calls. The
 * queue and the Input state are shared statics, so the fixture resets them around each of its
 * tests. Since a push becomes visible only after a frame has consumed it, the order push, Frames,
 * check matters throughout. The last test stands apart and checks the mapping between key names
 * and key codes without running frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

class InputTest : public testing_support::WorldTest {
protected:
    // The base world is set up first, then leftover input is cleared, and only then is the input
    // system installed, so the first frame of a test starts from an empty state.
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        Input::InstallSystem();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: input is cleared while the base world still exists.
        Input::Reset();
        WorldTest::TearDown();
    }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    InputQueue::PushPointerDown({100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing until the next frame consumes the queue
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::primaryPointerPressedThisFrame());
    EXPECT_TRUE(Input::anyTouchHeld());

    Frames(1);
    // With no new event the touch stays in the list, but the one-frame press flags drop back to
    // false.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::primaryPointerPressedThisFrame());

    InputQueue::PushPointerMove({110, 190});
    InputQueue::PushPointerMove({120, 180});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fold into one frame: the delta runs from the last frame's position to the final
    // one, (120, 180) - (100, 200) = (20, -20). The point (110, 190) in between leaves no trace
    // here, and rawPosition keeps the place of the press.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, -20}));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{100, 200}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{120, 180, 0}));

    InputQueue::PushPointerUp({120, 180});
    Frames(1);
    // The released touch stays listed for exactly one frame so that callers can see Ended; the
    // frame after that removes it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyTouchHeld());
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, PressAndReleaseInOneFrameIsReportedOnce) {
    InputQueue::PushPointerDown({1, 1});
    // Both events land in the same frame. The touch shows up once, already Ended, yet the down and
    // up flags are both true, so a quick tap is not lost to code that polls only one of them.
    InputQueue::PushPointerUp({1, 1});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::primaryPointerPressedThisFrame());
    EXPECT_FALSE(Input::anyTouchHeld());
}

TEST_F(InputTest, SecondFingerIsATouchButNotTheMouse) {
    // The second argument is the finger id. Finger 3 counts as a touch and as held, but leaves
    // mouse button 0 and the primary pointer alone, and does not turn into mouse button 1 either.
    InputQueue::PushPointerDown({1, 1}, 3);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::primaryPointerPressedThisFrame());
    EXPECT_TRUE(Input::anyTouchHeld());
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range gives a default touch
}

TEST_F(InputTest, KeysAndTheBackKey) {
    // PushKey queues a press and a release together, which is why down and up are both true after
    // one frame while GetKey is already false.
    InputQueue::PushKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::backKeyDown());

    InputQueue::PushKeyDown(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    InputQueue::PushKeyDown(KeyCode::A);  // a repeat is not a new press
    // The key is still held from the frame before, so the second key-down leaves GetKey true
    // without raising GetKeyDown again.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    InputQueue::PushKeyUp(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    InputQueue::PushText("ab");
    // Pieces of text pushed before the same frame are joined in push order, including characters
    // that take several bytes.
    InputQueue::PushText("你");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "ab你");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, BadEventsAreRefusedWithAReason) {
    LogCapture log;
    InputQueue::PushPointerDown({std::numeric_limits<float>::quiet_NaN(), 0});
    InputQueue::PushPointerMove({0, std::numeric_limits<float>::infinity()});
    InputQueue::PushKeyDown(KeyCode::None);
    // The events were refused at the push itself, so no frame is needed before checking that the
    // queue is empty.
    EXPECT_EQ(InputQueue::pending(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "InputQueue: pointer event with a position that is not a number was dropped"),
              2);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "InputQueue: key event without a valid key was dropped"));

    // A second press of a held pointer, and a release of a pointer never pressed, are ignored.
    InputQueue::PushPointerDown({5, 5});
    // This event is well formed and enters the queue; the clash with the held pointer is found
    // when the frame consumes it. The touch therefore keeps the first position, (5, 5).
    InputQueue::PushPointerDown({6, 6});
    InputQueue::PushPointerUp({1, 1}, 9);
    Frames(1);
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Input: pointer 0 pressed while already down"));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{5, 5}));
}

TEST_F(InputTest, RawEventsReachListenersInOrder) {
    std::vector<InputEvent::Type> seen;
    int frames = 0;
    int a = Input::onEvent().AddListener([&](const InputEvent& e) { seen.push_back(e.type); });
    int b = Input::onFrame().AddListener([&] { ++frames; });
    InputQueue::PushPointerDown({0, 0});
    InputQueue::PushPointerMove({1, 0});
    InputQueue::PushPointerUp({1, 0});
    Frames(1);
    // The listeners capture locals of this test by reference, so they must be removed before the
    // test returns.
    Input::onEvent().RemoveListener(a);
    Input::onFrame().RemoveListener(b);
    EXPECT_EQ(seen,
              (std::vector<InputEvent::Type>{InputEvent::Type::PointerDown, InputEvent::Type::PointerMove,
                                             InputEvent::Type::PointerUp}));
    EXPECT_EQ(frames, 1);
}

TEST(KeyCodeTest, NamesParse) {
    struct Case {
        const char* name;
        bool ok;
        KeyCode key;
    };
    // Names match in either letter case, and "back" is a second name for Escape. "f13" and "fx"
    // share the first letter of valid names but must still fail.
    const Case cases[] = {
        {"back", true, KeyCode::Escape},
        {"Escape", true, KeyCode::Escape},
        {"enter", true, KeyCode::Return},
        {"a", true, KeyCode::A},
        {"Z", true, KeyCode::Z},
        {"7", true, KeyCode::Alpha7},
        {"f12", true, KeyCode::F12},
        {"f13", false, KeyCode::None},
        {"fx", false, KeyCode::None},
        {"", false, KeyCode::None},
        {"left", true, KeyCode::LeftArrow},
    };
    for (auto& c : cases) {
        KeyCode k = KeyCode::None;
        EXPECT_EQ(ParseKeyCode(c.name, k), c.ok) << c.name;
        // The key is compared only after a successful parse; what a failed parse leaves in k is
        // not pinned down here.
        if (c.ok) {
            EXPECT_EQ(k, c.key) << c.name;
        }
    }
    EXPECT_STREQ(KeyCodeName(KeyCode::Escape), "Escape");
    EXPECT_STREQ(KeyCodeName(KeyCode::F3), "F3");
}

}  // namespace
