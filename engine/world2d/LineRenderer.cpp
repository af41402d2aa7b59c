/*
 * Holds a list of points and turns them into one screen-space line for a draw list. WorldPoints
 * brings the points into world space and closes the loop, then AppendDrawCommands maps them to the
 * screen and scales the width to pixels.
 */
#include "engine/world2d/LineRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {
constexpr int kMaxPositions = 1 << 20;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > kMaxPositions) {
        Log::Error("LineRenderer " + gameObject()->GetPath() + ": position count " + std::to_string(count) +
                   " is out of range");
        return;
    }
    // Shrinking drops points from the end; the ones that remain keep their values.
    positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer " + gameObject()->GetPath() + ": SetPosition index " +
                   std::to_string(index) + " is out of bounds (" + std::to_string(positionCount()) +
                   " positions)");
        return;
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged and reads as a default vector.
    if (index < 0 || index >= positionCount()) return {};
    return positions_[index];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(positions_.size() + 1);
    for (auto& p : positions_) out.push_back(useWorldSpace_ ? p : transform()->TransformPoint(p));
    // With two points, closing the loop would only retrace the same segment.
    if (loop_ && out.size() > 2) out.push_back(out.front());
    return out;
}

void LineRenderer::AppendDrawCommands(DrawList& out, const WorldToScreen& toScreen) const {
    if (positions_.size() < 2 || !toScreen) return;
    auto world = WorldPoints();
    DrawLine line;
    line.points.reserve(world.size());
    for (auto& p : world) line.points.push_back(toScreen(p));
    // Widths are in world units: measure the camera's pixels per unit at the first point.
    Vector2 o = toScreen(world[0]);
    // One unit along world x is the measure, and it serves for the whole line.
    Vector2 x = toScreen(world[0] + Vector3{1, 0, 0});
    float pixelsPerUnit = (x - o).Magnitude();
    // The line has a single width, the mean of both ends: 0.1 and 0.3 at 50 pixels per unit give
    // 10 pixels.
    line.width = (startWidth_ + endWidth_) * 0.5f * pixelsPerUnit;
    line.startColor = startColor_;
    line.endColor = endColor_;
    out.AddLine(std::move(line));
}

}  // namespace engine
