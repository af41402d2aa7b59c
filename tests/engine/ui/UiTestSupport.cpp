/*
 * Puts the state shared by all UI tests into a known condition before and after each test, and
 * builds the canvases, images and pointer input they use. Pointer helpers only queue an event and
 * then run a frame, which is when the UI gets to handle it.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/core/Screen.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

using namespace engine;

void UiTest::SetUp() {
    WorldTest::SetUp();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    FontMetrics::Install(nullptr);
}

void UiTest::TearDown() {
    // The same resets as in SetUp follow, so a test that changed the screen size or installed
    // other metrics leaves nothing behind.
    WorldTest::TearDown();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    FontMetrics::Install(nullptr);
}

Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* go = CreateUIObject(name, parent);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    // A nested canvas needs this for the order set above to be its own.
    if (parent) c->SetOverrideSorting(true);
    return c;
}

Image* UiTest::MakeImage(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    auto* img = go->AddComponent<Image>();
    auto* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return img;
}

RectTransform* UiTest::Rt(GameObject* go) {
    return RectTransform::Of(go);
}
RectTransform* UiTest::Rt(Component* c) {
    return RectTransform::Of(c->gameObject());
}

void UiTest::Down(Vector2 s, int id) {
    InputQueue::PushPointerDown(s, id);
    Frames(1);
}
void UiTest::Move(Vector2 s, int id) {
    InputQueue::PushPointerMove(s, id);
    Frames(1);
}
void UiTest::Up(Vector2 s, int id) {
    InputQueue::PushPointerUp(s, id);
    Frames(1);
}
void UiTest::Tap(Vector2 s, int id) {
    // Press and release go through separate frames, so the UI handles the press before the release
    // arrives.
    Down(s, id);
    Up(s, id);
}

}  // namespace ui_test
