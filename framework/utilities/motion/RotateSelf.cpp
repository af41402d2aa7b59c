/*
 * Adds a fixed angle to the local z rotation per update.
 */
#include "framework/utilities/motion/RotateSelf.h"

#include "engine/core/Transform.h"

void RotateSelf::Update() {
    transform()->SetLocalEulerZ(transform()->localEulerZ() + rotationSpeed);
}
