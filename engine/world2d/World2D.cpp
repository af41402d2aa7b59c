/*
 * Gathers the active sprite and line renderers of the scene, sorts each kind by sorting order and
 * has them append to a draw list. CameraMapping supplies a world-to-screen function that can be
 * passed in; without a camera it is empty, and BuildDrawList then adds nothing.
 */
#include "engine/world2d/World2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/world2d/LineRenderer.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {

void World2D::BuildDrawList(DrawList& out, const WorldToScreen& toScreen) {
    if (!toScreen) return;
    std::vector<SpriteRenderer*> sprites;
    std::vector<LineRenderer*> lines;
    GameObject::ForEachObject(false, [&](GameObject& go) {
        for (auto& c : go.AllComponents()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
                sprites.push_back(s);
            else if (auto* l = dynamic_cast<LineRenderer*>(c.get()))
                lines.push_back(l);
        }
        return true;
    });
    // The stable sort keeps renderers of equal order in the sequence they were found, so they do
    // not swap places through sorting.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::stable_sort(lines.begin(), lines.end(),
                     [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (auto* s : sprites) s->AppendDrawCommands(out, toScreen);
    // Lines are appended after the sprites, so sorting orders only rank renderers of the same
    // kind.
    for (auto* l : lines) l->AppendDrawCommands(out, toScreen);
}

WorldToScreen World2D::CameraMapping(const Camera* camera) {
    if (!camera) return {};
    // The function keeps the bare pointer, so the camera must outlive it.
    return [camera](Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        // Flips y to count from the opposite edge: at a pixel height of 720, a y of 700 becomes
        // 20.
        return Vector2{s.x, static_cast<float>(camera->pixelHeight()) - s.y};
    };
}

}  // namespace engine
