#pragma once
// Clips the drawing and the raycasts of this object and its descendants to
// this object's rect (its screen-aligned bounds). Nested masks intersect.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
