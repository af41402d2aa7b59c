#pragma once
// Draws a polyline through its positions, in world space or in the object's
// local space, with widths in world units and a colour from start to end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world2d/WorldToScreen.h"

namespace engine {

class DrawList;

class LineRenderer : public Component {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index out of range logs an error and changes nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
    // Closes the line from the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The points in world space, the first repeated at the end when looping.
    std::vector<Vector3> WorldPoints() const;
    // Appends the line; nothing with fewer than two points.
    void AppendDrawCommands(DrawList& out, const WorldToScreen& toScreen) const;

private:
    std::vector<Vector3> positions_{Vector3{0, 0, 0}, Vector3{0, 0, 1}};
    float startWidth_ = 1, endWidth_ = 1;
    Color startColor_ = Color::White(), endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
