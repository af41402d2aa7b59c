#pragma once
// Collects the scene's world renderers into a frame's DrawList: sprite
// renderers by sorting order (ties in hierarchy order), then line renderers
// by sorting order, all under the UI.
#include "engine/world2d/WorldToScreen.h"

namespace engine {

class Camera;
class DrawList;

class World2D {
public:
    static void BuildDrawList(DrawList& out, const WorldToScreen& toScreen);
    // A camera's mapping into drawing pixels; a null camera gives an empty mapping.
    static WorldToScreen CameraMapping(const Camera* camera);
};

}  // namespace engine
