#pragma once
// Maps a world point to drawing pixels (y down from the top-left), as a camera sees it.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

using WorldToScreen = std::function<Vector2(Vector3 world)>;

}  // namespace engine
