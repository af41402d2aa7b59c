#pragma once
// The state of one pointer (a finger or the mouse) as the event system tracks
// it from press to release, handed to every pointer handler.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    double clickTime = 0;   // unscaled time of the last press
    int clickCount = 0;     // consecutive clicks on the same object
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    GameObject* pointerClick() const { return pointerClick_.Get(); }
    GameObject* pointerLongPress() const { return pointerLongPress_.Get(); }

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

private:
    friend class EventSystem;
    Ref<GameObject> pointerEnter_, pointerPress_, rawPointerPress_, pointerDrag_, pointerClick_,
        pointerLongPress_;
    Ref<GameObject> lastPress_;
    bool pressed_ = false;
    bool movedPastThreshold_ = false;
    bool longPressFired_ = false;
    double pressTime_ = 0;
};

}  // namespace engine
