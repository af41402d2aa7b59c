#pragma once
// One graphic under a screen point, as the UI raycast reports it (top first).
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sorted canvas it was drawn with
    int sortingOrder = 0;
    int depth = 0;  // drawing index within its canvas
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine
