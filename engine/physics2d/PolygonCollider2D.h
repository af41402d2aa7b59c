#pragma once
// A collider made of one or more closed paths of local points. Added to an
// object whose SpriteRenderer shows a sprite, it traces that sprite when it
// wakes with no paths of its own.
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class Sprite;

class PolygonCollider2D : public Collider2D {
public:
    using Path = std::vector<Vector2>;

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // Empty for an index out of range.
    Path GetPath(int index) const;
    void SetPath(int index, Path points);
    const std::vector<Path>& paths() const { return paths_; }
    void SetPaths(std::vector<Path> paths) { paths_ = std::move(paths); }
    // Path 0.
    Path points() const { return GetPath(0); }
    void SetPoints(Path points);
    int GetTotalPointCount() const;

    // Replaces the paths with the sprite's traced outline (see SpriteOutline), in the sprite's local units.
    void CreateFromSprite(const Sprite& sprite, float tolerance, float alphaThreshold = 0.5f);
    // The same with the sprite stretched over a local rectangle, as an image shows it.
    void CreateFromSprite(const Sprite& sprite, float tolerance, Rect localRect, float alphaThreshold = 0.5f);

    Shape2D WorldShape() const override;

protected:
    void Awake() override;

private:
    std::vector<Path> paths_;
};

}  // namespace engine
