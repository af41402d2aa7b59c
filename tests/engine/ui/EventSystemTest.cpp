/*
 * Feeds pointer input through the event system and checks who receives which event, in what order,
 * and when a press becomes a click, a drag or a long press. Down, Move, Up and Tap from the base
 * fixture take positions that ScreenAt makes from offsets to the screen centre, while some tests
 * push to InputQueue directly to put several events into one frame. Recorder and Dragger append
 * lines to the running test's log through a shared pointer, so a whole event sequence can be
 * compared at once. Signal spies count the clicks and presses that the button itself reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

// Points at the log of the running test and is null between tests. The fixture sets and clears it,
// and components write through it because they have no access to the fixture.
std::vector<std::string>* gLog = nullptr;

// Writes "Name:Event" for every pointer event its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note("Click");
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    // The click count carried by the latest click event, 0 until the first click.
    int lastClickCount = 0;

private:
    void Note(const char* what) {
        // Events may still arrive while the scene is being torn down, after the log pointer is
        // cleared, and those are dropped.
        if (gLog) gLog->push_back(name() + ":" + what);
    }
};

// Logs a drag and keeps where it began and how far it went. It writes to gLog without a check, so
// it is for use while a test is running.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override {
        gLog->push_back(name() + ":BeginDrag");
        // Takes the position of the press, not the point where the threshold was crossed.
        start = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        gLog->push_back(name() + ":Drag");
        // Sums the movement of the drag events, so a test can tell which moves were delivered as
        // part of the drag.
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { gLog->push_back(name() + ":EndDrag"); }
    Vector2 start, total;
};

class EventSystemTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gLog = &log;
        EventSystem::Ensure();
        canvas = MakeCanvas("Canvas");
        // Centred on the screen, so offsets within 100 across and 50 up or down hit the button.
        buttonImage = MakeImage("Button", canvas->gameObject(), {0, 0}, {200, 100});
        button = buttonImage->gameObject()->AddComponent<Button>();
        // Tinting is off by default to keep it out of the event tests. The colour test turns it on
        // itself.
        button->SetTransition(Selectable::Transition::None);
    }
    void TearDown() override {
        // Cleared before the base teardown, so that events raised while objects go away do not
        // reach the log.
        gLog = nullptr;
        UiTest::TearDown();
    }
    using Lines = std::vector<std::string>;
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    Image* buttonImage = nullptr;
    Button* button = nullptr;
};

TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointer) {
    SignalSpy<> clicks(button->onClick());
    SignalSpy<> downs(button->onPointerDown());
    Down(ScreenAt({50, 20}));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_TRUE(button->isPressed());
    // The press alone fires onPointerDown. The click has to wait for the release.
    EXPECT_EQ(clicks.count(), 0);
    Up(ScreenAt({50, 20}));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks.count(), 1);
    // 300 is beyond the button's half width of 100.
    Tap(ScreenAt({300, 0}));  // beside it
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClick) {
    SignalSpy<> clicks(button->onClick());
    InputQueue::PushPointerDown(ScreenAt({0, 0}));
    InputQueue::PushPointerUp(ScreenAt({0, 0}));
    // Both events are handled in this single frame. Looking only at the pointer's state at the end
    // of the frame would miss the press altogether.
    Frames(1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EventSystemTest, EventOrderAndBubblingToTheFirstHandler) {
    auto* rec = button->gameObject()->AddComponent<Recorder>();
    (void)rec;
    // An image without handlers on top of the button: its events go to the button.
    MakeImage("Icon", button->gameObject(), {0, 0}, {50, 50});
    SignalSpy<> clicks(button->onClick());
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 1);
    // Every line names the button, none the icon, and each event comes once. Up is delivered
    // before Click.
    EXPECT_EQ(log, (Lines{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectMakesNoClick) {
    auto* other = MakeImage("Other", canvas->gameObject(), {0, 300}, {200, 100});
    other->gameObject()->AddComponent<Recorder>();
    button->gameObject()->AddComponent<Recorder>();
    // The move is 300 pixels. With the normal threshold it would already cancel the click, and the
    // test would not show that the change of object does so too.
    EventSystem::current()->SetPixelDragThreshold(1000);  // not a drag, only a different object
    SignalSpy<> clicks(button->onClick());
    Down(ScreenAt({0, 0}));
    Move(ScreenAt({0, 300}));
    Up(ScreenAt({0, 300}));
    EXPECT_EQ(clicks.count(), 0);
    // The release goes to the object that was pressed, although the pointer is now over the other
    // one. Exit comes before the new Enter, and Other gets neither Up nor Click.
    EXPECT_EQ(log, (Lines{"Button:Enter", "Button:Down", "Button:Exit", "Other:Enter", "Button:Up"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    // A list: the drag handler is the parent, the button a cell inside it.
    GameObject* list = buttonImage->gameObject();
    auto* drag = list->AddComponent<Dragger>();
    auto* cellImage = MakeImage("Cell", list, {0, 0}, {100, 50});
    auto* cell = cellImage->gameObject()->AddComponent<Button>();
    cellImage->gameObject()->AddComponent<Recorder>();
    SignalSpy<> clicks(cell->onClick());
    Down(ScreenAt({0, 0}));
    Move(ScreenAt({0, 5}));  // under the threshold of 10
    EXPECT_TRUE(cell->isPressed());
    Move(ScreenAt({0, 30}));
    // Crossing the threshold hands the pointer to the drag handler on the parent and takes the
    // press away from the cell, which is why Cell:Up appears in the middle of the log.
    EXPECT_FALSE(cell->isPressed());
    Move(ScreenAt({0, 40}));
    Up(ScreenAt({0, 40}));
    EXPECT_EQ(clicks.count(), 0);
    // The pointer leaves the 50-high cell on the move that starts the drag.
    EXPECT_EQ(log, (Lines{"Cell:Enter", "Cell:Down", "Cell:Exit", "Button:BeginDrag", "Cell:Up",
                          "Button:Drag", "Button:Drag", "Button:EndDrag"}));
    // The first move, from 0 to 5, happened before the drag and is not counted. The move that
    // starts the drag delivers its full 25, and the last one 10, which makes 35.
    EXPECT_EQ(drag->total, (Vector2{0, 35}));
    EXPECT_EQ(drag->start, ScreenAt({0, 0}));
}

TEST_F(EventSystemTest, JitterUnderTheThresholdStillClicks) {
    SignalSpy<> clicks(button->onClick());
    Down(ScreenAt({0, 0}));
    // The distance is sqrt(36 + 25), about 7.8, and so below the threshold of 10.
    Move(ScreenAt({6, -5}));
    Up(ScreenAt({6, -5}));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EventSystemTest, MovingFarWithoutADragHandlerMakesNoClick) {
    SignalSpy<> clicks(button->onClick());
    // Both ends lie inside the button, so the pressed and released objects are the same. The
    // distance of 180 pixels alone must cancel the click, even with nobody to take the drag.
    Down(ScreenAt({-90, 0}));
    Move(ScreenAt({90, 0}));
    Up(ScreenAt({90, 0}));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(EventSystemTest, LongPressFiresOnceAfterItsDurationAndTakesTheClick) {
    auto* lp = button->gameObject()->AddComponent<LongPress>();
    lp->SetDuration(0.5f);
    SignalSpy<> longs(lp->onLongPress());
    SignalSpy<> clicks(button->onClick());
    Down(ScreenAt({0, 0}));
    Frames(28);  // 29 frames of 1/60 s held: just under half a second
    EXPECT_EQ(longs.count(), 0);
    // Now 31 frames have been held, about 0.517 s, which is past the duration.
    Frames(2);
    EXPECT_EQ(longs.count(), 1);
    Frames(60);
    // Another second of holding must not fire it again.
    EXPECT_EQ(longs.count(), 1);
    Up(ScreenAt({0, 0}));
    // A long press uses up the press, so its release is not also reported as a click.
    EXPECT_EQ(clicks.count(), 0);

    // A short press is a click and no long press.
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(longs.count(), 1);
}

TEST_F(EventSystemTest, LongPressRunsOnRealTimeAndNotAfterADrag) {
    auto* lp = button->gameObject()->AddComponent<LongPress>();
    SignalSpy<> longs(lp->onLongPress());
    Time::SetTimeScale(0);  // a paused game still answers a held finger
    Down(ScreenAt({0, 0}));
    Frames(40);
    // 41 frames are about 0.68 s of real time. On scaled time the press would have lasted 0 s and
    // not fired.
    EXPECT_EQ(longs.count(), 1);
    Up(ScreenAt({0, 0}));
    Time::SetTimeScale(1);

    Down(ScreenAt({0, 0}));
    // The pointer is still on the button, but 50 pixels is a drag, and that ends the wait for a
    // long press. The count stays at the one from the first half.
    Move(ScreenAt({50, 0}));
    Frames(60);
    Up(ScreenAt({50, 0}));
    EXPECT_EQ(longs.count(), 1);
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsMakeNoClicks) {
    SignalSpy<> clicks(button->onClick());
    SignalSpy<> downs(button->onPointerDown());
    button->SetInteractable(false);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 0);
    // A disabled button swallows the press as well as the click.
    EXPECT_EQ(downs.count(), 0);
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, so its flag must reach the button through
    // the hierarchy while the button's own flag is still on.
    group->SetInteractable(false);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 0);
    group->SetInteractable(true);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EventSystemTest, APanelAboveBlocksTheButtonUnlessItLetsRaycastsThrough) {
    SignalSpy<> clicks(button->onClick());
    Canvas* top = MakeCanvas("Dialog", 10);
    // The mask covers the whole screen on a canvas sorted above. It handles no events itself, yet
    // it must stop the pointer, since the button is not among its parents.
    Image* mask = MakeImage("Mask", top->gameObject(), {0, 0}, {1080, 1920});
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 0);
    mask->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 1);
    top->gameObject()->SetActive(false);
    // The mask blocks again, but its canvas is inactive. The click that follows shows that
    // inactive objects are passed over whatever their group says.
    mask->gameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    button->gameObject()->AddComponent<Recorder>();
    // The child spans 30 to 70 across, inside the button, so -80 is over the button alone and 50
    // over both.
    auto* child = MakeImage("Child", button->gameObject(), {50, 0}, {40, 40});
    child->gameObject()->AddComponent<Recorder>();
    Move(ScreenAt({-80, 0}));
    Move(ScreenAt({50, 0}));
    Move(ScreenAt({-80, 0}));
    Move(ScreenAt({500, 0}));
    // Going onto the child does not exit the button, because the button is still in the chain of
    // parents under the pointer. Coming back exits the child without a second Button:Enter.
    EXPECT_EQ(log, (Lines{"Button:Enter", "Child:Enter", "Child:Exit", "Button:Exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
    Move(ScreenAt({0, 0}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, QuickSecondTapCountsAsDoubleClick) {
    auto* rec = button->gameObject()->AddComponent<Recorder>();
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(rec->lastClickCount, 1);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(rec->lastClickCount, 2);
    // Half a second of idle frames is long enough for the next tap to start counting from 1 again.
    Frames(30);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(rec->lastClickCount, 1);
}

TEST_F(EventSystemTest, PressSelectsAndPressingElsewhereDeselects) {
    EventSystem* es = EventSystem::current();
    Down(ScreenAt({0, 0}));
    // Selection happens on the press, before any release.
    EXPECT_EQ(es->currentSelectedGameObject(), button->gameObject());
    Up(ScreenAt({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    // Nothing lies at this point, so pressing there clears the selection.
    Tap(ScreenAt({500, 500}));
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ClickListenerMayDestroyItsButtonOrClearListeners) {
    int calls = 0;
    button->onClick().AddListener([&] {
        ++calls;
        // Clearing the list while it is being called must also hold back the listeners not yet
        // reached, so the second one does not run and the count stays at 1.
        button->onClick().RemoveAllListeners();
        GameObject::Destroy(button->gameObject());
    });
    button->onClick().AddListener([&] { ++calls; });
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(calls, 1);
    // Gives the destroyed object a frame to go away before the second tap at the same place, which
    // must then find nothing.
    Frames(1);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(EventSystemTest, ThrowingClickListenerIsLoggedAndInputGoesOn) {
    LogCapture logs;
    button->onClick().AddListener([] { throw std::runtime_error("no such form"); });
    Tap(ScreenAt({0, 0}));
    // The message carries the object's path in the hierarchy and the text of the exception.
    EXPECT_TRUE(logs.HasExact(LogLevel::Error, "EventSystem: handler on Canvas/Button threw: no such form"))
        << logs.Dump();
    // The press must be released even though the click handler threw, or the button would look
    // held from then on.
    EXPECT_FALSE(button->isPressed());
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
    auto* otherImage = MakeImage("Second", canvas->gameObject(), {0, 400}, {200, 100});
    auto* other = otherImage->gameObject()->AddComponent<Button>();
    SignalSpy<> a(button->onClick()), b(other->onClick());
    // The second argument is the pointer id. Each finger keeps its own pressed object, so neither
    // press disturbs the other.
    InputQueue::PushPointerDown(ScreenAt({0, 0}), 0);
    InputQueue::PushPointerDown(ScreenAt({0, 400}), 1);
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(other->isPressed());
    EXPECT_EQ(Input::touchCount(), 2);
    // Released in the opposite order from the presses, so each release has to be matched by id and
    // not by order.
    InputQueue::PushPointerUp(ScreenAt({0, 400}), 1);
    InputQueue::PushPointerUp(ScreenAt({0, 0}), 0);
    Frames(1);
    EXPECT_EQ(a.count(), 1);
    EXPECT_EQ(b.count(), 1);
}

TEST_F(EventSystemTest, DisablingTheEventSystemEndsPressesWithoutClicks) {
    SignalSpy<> clicks(button->onClick());
    Down(ScreenAt({0, 0}));
    EventSystem::current()->SetEnabled(false);
    // The press ends at once, with no frame in between, and the release that comes later finds no
    // press to turn into a click.
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(EventSystem::current(), nullptr);
    Up(ScreenAt({0, 0}));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(EventSystemTest, ColourTintFollowsPressAndInteractable) {
    button->SetTransition(Selectable::Transition::ColorTint);
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    button->SetColors(colors);
    EXPECT_EQ(button->targetGraphic(), buttonImage);
    // The tint is kept apart from the image's own colour and starts at white, which changes
    // nothing.
    EXPECT_EQ(buttonImage->crossFadeColor(), Color::White());
    Down(ScreenAt({0, 0}));
    EXPECT_EQ(buttonImage->crossFadeColor(), colors.pressedColor);
    Up(ScreenAt({0, 0}));
    // The tint does not return to normal after the release, because the press also selected the
    // button.
    EXPECT_EQ(buttonImage->crossFadeColor(), colors.selectedColor);
    // A group above turning non-interactable greys the button at the next layout pass.
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(buttonImage->crossFadeColor(), colors.disabledColor);
    EXPECT_EQ(buttonImage->color(), Color::White());  // the authored colour is left alone
    button->SetTransition(Selectable::Transition::None);
    // Leaving the tint mode removes the tint, even though the button is still disabled by the
    // group.
    EXPECT_EQ(buttonImage->crossFadeColor(), Color::White());
}

TEST_F(EventSystemTest, ButtonPressClicksOnlyWhenInteractable) {
    SignalSpy<> clicks(button->onClick());
    button->Press();
    button->SetInteractable(false);
    button->Press();
    // Of the two calls only the first counts, so Press obeys the same flag as the pointer does.
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
