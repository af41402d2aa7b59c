/*
 * Keeps one shared count of outlines, raised in Awake and lowered in OnDestroy, so disabling an
 * outline leaves it counted.
 */
#include "engine/ui/Outline.h"

namespace engine {
namespace {

int& Live() {
    static int count = 0;
    return count;
}

}  // namespace

int Outline::LiveCount() {
    return Live();
}

void Outline::Awake() {
    ++Live();
}

void Outline::OnDestroy() {
    --Live();
}

}  // namespace engine
