#pragma once
// Traces the outline of a sprite's opaque pixels: the outer boundary of every
// opaque region (diagonal neighbours count as separate regions), simplified
// with Douglas-Peucker. Holes are left out: a trigger treats a ring as solid.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

class SpriteOutline {
public:
    using Path = std::vector<Vector2>;

    // Paths in sprite pixels from the sprite rect's bottom-left corner, counter-clockwise, corners only.
    // A pixel is opaque when its alpha is above `alphaThreshold`.
    static std::vector<Path> TracePixels(const Sprite& sprite, float alphaThreshold = 0.5f);
    // Paths in the sprite's local units (pixels / pixelsPerUnit around its pivot), simplified with a
    // tolerance in those units; paths that collapse below three points are dropped.
    static std::vector<Path> Trace(const Sprite& sprite, float tolerance, float alphaThreshold = 0.5f);
    // The same with the sprite stretched over `localRect` (an image filling its rectangle).
    static std::vector<Path> Trace(const Sprite& sprite, float tolerance, Rect localRect,
                                   float alphaThreshold = 0.5f);

    // Douglas-Peucker on a closed ring; fewer than three points back means it collapsed.
    static Path Simplify(const Path& ring, float tolerance);
    // Positive for counter-clockwise rings.
    static float SignedArea(const Path& ring);
};

}  // namespace engine
