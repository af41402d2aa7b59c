/*
 * Keeps a polygon collider's paths in local space and converts them to a world shape on demand.
 * Paths are set by hand or traced from a sprite by SpriteOutline, and a trace replaces the whole
 * set. Bad indices and counts are logged and change nothing.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics2d/SpriteOutline.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {
namespace {
// Checked by SetPathCount only.
constexpr int kMaxPaths = 4096;
}

void PolygonCollider2D::Awake() {
    // Paths assigned before waking win over the sprite's outline.
    if (!paths_.empty()) return;
    auto* renderer = gameObject()->GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    // At 100 pixels per unit the tolerance is 0.01 local units; a zero or negative value falls
    // back to 1.
    const Sprite& s = *renderer->sprite();
    // One texel of tolerance keeps the outline close without a vertex per pixel step.
    CreateFromSprite(s, 1.0f / (s.pixelsPerUnit() > 0 ? s.pixelsPerUnit() : 1.0f));
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0 || count > kMaxPaths) {
        Log::Error("PolygonCollider2D " + gameObject()->GetPath() + ": path count " + std::to_string(count) +
                   " is out of range");
        return;
    }
    // Growing adds empty paths and shrinking drops the last ones; the others keep their points.
    paths_.resize(static_cast<size_t>(count));
}

PolygonCollider2D::Path PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[index];
}

void PolygonCollider2D::SetPath(int index, Path points) {
    if (index < 0 || index >= pathCount()) {
        Log::Error("PolygonCollider2D " + gameObject()->GetPath() + ": path " + std::to_string(index) +
                   " does not exist (" + std::to_string(pathCount()) + " paths)");
        return;
    }
    paths_[index] = std::move(points);
}

void PolygonCollider2D::SetPoints(Path points) {
    // Creates path 0 when there is none, so this works on a fresh collider where SetPath(0) would
    // log an error.
    if (paths_.empty()) paths_.resize(1);
    paths_[0] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (auto& p : paths_) n += static_cast<int>(p.size());
    return n;
}

void PolygonCollider2D::CreateFromSprite(const Sprite& sprite, float tolerance, float alphaThreshold) {
    paths_ = SpriteOutline::Trace(sprite, tolerance, alphaThreshold);
}

void PolygonCollider2D::CreateFromSprite(const Sprite& sprite, float tolerance, Rect localRect,
                                         float alphaThreshold) {
    paths_ = SpriteOutline::Trace(sprite, tolerance, localRect, alphaThreshold);
}

Shape2D PolygonCollider2D::WorldShape() const {
    std::vector<std::vector<Vector2>> rings;
    rings.reserve(paths_.size());
    // Paths with fewer than two points are passed on too; Shape2D::Polygons drops them.
    for (auto& p : paths_) {
        std::vector<Vector2> w;
        w.reserve(p.size());
        for (auto& v : p) w.push_back(ToWorld(v));
        rings.push_back(std::move(w));
    }
    return Shape2D::Polygons(std::move(rings));
}

}  // namespace engine
