#pragma once
// Turns raw pointer events from the input queue into UI events: raycasts from
// the top canvas down, then press, release, click, enter, exit, drag and long
// press on the handlers found by bubbling up from the hit object. It also keeps
// the selected object. One is current at a time (the last enabled).
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
struct InputEvent;

class EventSystem : public Component {
public:
    static EventSystem* current();
    // The current event system, created on a new object "EventSystem" when there is none.
    static EventSystem* Ensure();

    // Movement in screen pixels after which a press turns into a drag and makes no click.
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float px) { dragThreshold_ = px < 0 ? 0 : px; }
    // Seconds between two presses that still count as a double click.
    float multiClickTime() const { return multiClickTime_; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // Every raycast target under a screen point, top first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The top hit, invalid when nothing is under the point.
    static RaycastResult Raycast(Vector2 screenPoint);
    // Whether a given pointer (or any, with -1) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's data while it is known (pressed or hovering), else null.
    const PointerEventData* GetPointer(int pointerId) const;

    // Entry points of the input module: one raw event, then the per-frame step.
    void ProcessEvent(const InputEvent& e);
    void ProcessFrame();

    // First object from `go` up that has an enabled handler of type T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls `fn` on every enabled T of `go`; returns whether there was one.
    template <typename T, typename F>
    static bool Execute(GameObject* go, F&& fn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerDown(PointerEventData& p);
    void PointerMove(PointerEventData& p);
    void PointerUp(PointerEventData& p);
    void UpdateHover(PointerEventData& p, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed);

    float dragThreshold_ = 10;
    float multiClickTime_ = 0.3f;
    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
    int inputListener_ = 0;
    int frameListener_ = 0;
};

template <typename T>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
        if (g->IsDestroyed()) return nullptr;
        for (auto& c : g->AllComponents())
            if (!c->IsDestroyed() && dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

template <typename T, typename F>
bool EventSystem::Execute(GameObject* go, F&& fn) {
    if (!go || go->IsDestroyed()) return false;
    auto comps = go->AllComponents();  // a handler may add or remove components
    bool any = false;
    for (auto& c : comps) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        T* h = dynamic_cast<T*>(c.get());
        if (!h) continue;
        any = true;
        try {
            fn(*h);
        } catch (const std::exception& ex) {
            Log::Error("EventSystem: handler on " + go->GetPath() + " threw: " + ex.what());
        }
    }
    return any;
}

}  // namespace engine
