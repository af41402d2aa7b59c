#pragma once
// Turns its object about its own z axis by rotationSpeed degrees every frame,
// whatever the frame's length.
#include "engine/core/Component.h"

class RotateSelf : public engine::Component {
public:
    float rotationSpeed = 0;

protected:
    void Update() override;
};
