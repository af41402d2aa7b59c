/*
 * Turns input events into pointer and selection callbacks on UI objects. Each pointer event is
 * raycast against the canvases and updates hover, then goes to the down, move or up step, which
 * share one PointerEventData per pointer id. Down records the handlers that later steps will call,
 * move may turn the press into a drag, and up ends both and may click. Long presses are timed in
 * the per-frame step instead, since a still pointer need not produce events. Of several enabled
 * systems only the last enabled one reacts.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

// Lists the object and its ancestors, innermost first; null gives an empty list.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* g = go; g; g = g->parent()) out.push_back(g);
    return out;
}

}  // namespace

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

EventSystem* EventSystem::Ensure() {
    if (auto* es = current()) return es;
    GameObject* go = GameObject::Create("EventSystem");
    return go->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    Canvas::InstallSystems();
    inputListener_ = Input::onEvent().AddListener([this](const InputEvent& e) {
        if (current() == this) ProcessEvent(e);
    });
    frameListener_ = Input::onFrame().AddListener([this] {
        if (current() == this) ProcessFrame();
    });
}

void EventSystem::OnDisable() {
    // Leaving the list first means current() no longer returns this system while the callbacks
    // below run.
    std::erase(Enabled(), this);
    Input::onEvent().RemoveListener(inputListener_);
    Input::onFrame().RemoveListener(frameListener_);
    // Pointers in flight end without clicks; hovered objects see the pointer leave.
    for (auto& [id, p] : pointers_) {
        if (GameObject* drag = p.pointerDrag(); drag && p.dragging)
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        if (GameObject* press = p.pointerPress(); press && p.pressed_)
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        UpdateHover(p, nullptr);
    }
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // The new selection is stored before the callbacks, so an OnDeselect handler may itself change
    // it; the check below then skips OnSelect for an object that is no longer selected.
    selected_ = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go && selected_.Get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Hits come back topmost first. Canvases are taken in reverse of their bottom-first order, and
// each canvas's hits, gathered in drawing order, are reversed as they are appended.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    auto canvases = Canvas::SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        std::vector<RaycastResult> hits;
        int depth = 0;
        CanvasWalker::Walk(*c, [&](Graphic& g, const CanvasWalkState& s) {
            // Counted before any filter, so depth is the graphic's place in the drawing order even
            // when earlier graphics are not hit.
            int d = depth++;
            if (!g.raycastTarget() || !s.blocksRaycasts) return;
            if (s.clipped && !s.clip.Contains(screenPoint)) return;
            auto* rt = RectTransform::Of(g.gameObject());
            // A map with zero determinant, such as one scaled to 0 on an axis, has no inverse to
            // bring the point into local units.
            if (!rt || s.localToScreen.Determinant() == 0) return;
            Vector2 local = s.localToScreen.Inverse().Apply(screenPoint);
            if (!rt->rect().Contains(local) || !g.IsRaycastLocationValid(local)) return;
            hits.push_back({g.gameObject(), &g, c, c->sortingOrder(), d, screenPoint});
        });
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    auto all = RaycastAll(screenPoint);
    return all.empty() ? RaycastResult{} : all.front();
}

// A negative id asks about any pointer.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, p] : pointers_)
        if ((pointerId < 0 || id == pointerId) && p.pointerEnter()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::ProcessEvent(const InputEvent& e) {
    if (e.type != InputEvent::Type::PointerDown && e.type != InputEvent::Type::PointerMove &&
        e.type != InputEvent::Type::PointerUp)
        return;
    // Creates the entry on a pointer's first event. It outlives the release, which keeps hover and
    // click counting going.
    PointerEventData& p = pointers_[e.pointerId];
    p.pointerId = e.pointerId;
    p.used = false;
    p.delta = e.position - p.position;
    // A press starts with no movement, however far it lands from this pointer's last position.
    if (e.type == InputEvent::Type::PointerDown) p.delta = {};
    p.position = e.position;
    p.pointerCurrentRaycast = Raycast(e.position);
    UpdateHover(p, p.pointerCurrentRaycast.gameObject);
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            PointerDown(p);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(p);
            break;
        default:
            PointerUp(p);
            break;
    }
}

void EventSystem::PointerDown(PointerEventData& p) {
    GameObject* over = p.pointerCurrentRaycast.gameObject;
    double now = Time::unscaledTime();
    p.pressed_ = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.eligibleForClick = true;
    p.dragging = false;
    p.movedPastThreshold_ = false;
    p.longPressFired_ = false;
    p.pressTime_ = now;
    DeselectIfSelectionChanged(over);

    // Falls back to the click handler, so an object that only handles clicks still counts as
    // pressed.
    GameObject* pressed = GetEventHandler<IPointerDownHandler>(over);
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    // Two quick presses on the same object count 1 then 2; a press elsewhere, or one after
    // multiClickTime_ has passed, starts again at 1.
    if (pressed && pressed == p.lastPress_.Get() && now - p.clickTime < multiClickTime_)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.lastPress_ = pressed;
    p.pointerPress_ = pressed;
    p.rawPointerPress_ = over;
    p.pointerClick_ = GetEventHandler<IPointerClickHandler>(over);
    p.pointerDrag_ = GetEventHandler<IDragHandler>(over);
    p.pointerLongPress_ = GetEventHandler<ILongPressHandler>(over);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
}

void EventSystem::PointerMove(PointerEventData& p) {
    if (!p.pressed_) return;
    // Distance is measured from the press point, not the last event, so slow movement adds up: an
    // offset of (3, 4) counts as 5. The flag lets this block run once per press.
    if (!p.movedPastThreshold_ && (p.position - p.pressPosition).Magnitude() >= dragThreshold_) {
        // Moving away from the press makes it a drag: no click and no long press any more.
        p.movedPastThreshold_ = true;
        p.eligibleForClick = false;
        // Without a drag handler the click is still lost, but no drag begins.
        if (GameObject* drag = p.pointerDrag()) {
            p.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            // When the drag belongs to another object, such as a parent of the pressed one, the
            // pressed object gets its up event now. Resetting the reference keeps PointerUp from
            // sending a second one.
            if (GameObject* press = p.pointerPress(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
                p.pointerPress_.Reset();
                p.rawPointerPress_.Reset();
            }
        }
    }
    if (p.dragging)
        if (GameObject* drag = p.pointerDrag())
            Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::PointerUp(PointerEventData& p) {
    // Movement that arrives with the release is handled first, so it can still cross the threshold
    // and cancel the click.
    if (p.IsPointerMoving()) PointerMove(p);
    GameObject* over = p.pointerCurrentRaycast.gameObject;
    if (GameObject* press = p.pointerPress())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(over);
    // A click needs press and release to resolve to the same click handler; the graphics under the
    // pointer may differ, as with two children of one button.
    if (p.eligibleForClick && clickTarget && clickTarget == p.pointerClick())
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.dragging)
        if (GameObject* drag = p.pointerDrag())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // lastPress_ and clickTime are left alone because the next PointerDown compares against them.
    p.pressed_ = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress_.Reset();
    p.rawPointerPress_.Reset();
    p.pointerDrag_.Reset();
    p.pointerClick_.Reset();
    p.pointerLongPress_.Reset();
}

void EventSystem::ProcessFrame() {
    double now = Time::unscaledTime();
    for (auto& [id, p] : pointers_) {
        if (!p.pressed_ || p.longPressFired_ || p.movedPastThreshold_) continue;
        GameObject* target = p.pointerLongPress();
        if (!target) continue;
        float duration = 0.5f;
        // The first enabled long-press handler on the target sets the duration.
        for (auto& c : target->AllComponents())
            if (auto* h = dynamic_cast<ILongPressHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                duration = h->longPressDuration();
                break;
            }
        // The small tolerance keeps rounding in the time subtraction from delaying a press that
        // has just reached its duration.
        if (now - p.pressTime_ + 1e-9 < duration) continue;
        // Set before the callback so the press fires once; clearing eligibleForClick stops the
        // release from clicking too.
        p.longPressFired_ = true;
        p.eligibleForClick = false;
        Execute<ILongPressHandler>(target, [&](ILongPressHandler& h) { h.OnLongPress(p); });
    }
}

// Moves hover from one object to another, with exits running from the innermost object outward and
// enters from the outermost inward. Going from child A to sibling B under one parent exits A and
// enters B, while the parent gets neither event.
void EventSystem::UpdateHover(PointerEventData& p, GameObject* newEnter) {
    GameObject* old = p.pointerEnter();
    if (old == newEnter) return;
    auto oldChain = Chain(old), newChain = Chain(newEnter);
    // Objects common to both chains stay entered.
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* g) {
        return std::find(chain.begin(), chain.end(), g) != chain.end();
    };
    p.pointerEnter_ = newEnter;
    for (GameObject* g : oldChain)
        if (!inChain(newChain, g))
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, *it))
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Pressing inside the selected object keeps the selection; a press that resolves to another
    // select handler, or to none, clears it. The newly pressed object is not selected here.
    GameObject* handler = GetEventHandler<ISelectHandler>(pressed);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
