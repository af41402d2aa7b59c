#pragma once
// A collider's shape in world space: a circle, or one or more closed polygon
// rings (convex or not). Touching shapes count as overlapping.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Shape2D {
    enum class Kind { None, Circle, Polygons };
    Kind kind = Kind::None;
    Vector2 center;
    float radius = 0;
    std::vector<std::vector<Vector2>> rings;
    Rect bounds;

    static Shape2D Circle(Vector2 center, float radius);
    // Rings with fewer than two points are dropped.
    static Shape2D Polygons(std::vector<std::vector<Vector2>> rings);

    bool empty() const { return kind == Kind::None; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Shape2D& other) const;
    // The point itself when the shape holds it, else the nearest point on the shape's edge; the point
    // itself for an empty shape.
    Vector2 ClosestPoint(Vector2 point) const;
    // Where two overlapping shapes touch: the point of `other` nearest to this shape's point nearest
    // to `other`'s centre. It lies in both when they overlap and on both edges when they only touch.
    Vector2 ContactPoint(const Shape2D& other) const;
    Vector2 Centre() const;
};

}  // namespace engine
