/*
 * Builds a closed outline from numbers on each Refresh, which Update calls every frame while
 * realTimeUpdate is on. Start has to find the line renderer first; until it has, Refresh does
 * nothing.
 */
#include "game/character/AttrLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world2d/LineRenderer.h"

namespace Halvoran {

namespace {
constexpr float kPi = 3.14159265358979f;
// The clamp's top when clampMax is off.
constexpr float kUnclampedTop = 2147483648.0f;
}  // namespace

void AttrLine::Start() {
    line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line) {
        engine::Log::Error("AttrLine: " + gameObject()->name() + " has no line renderer");
        return;
    }
    line->SetLoop(true);
}

void AttrLine::Update() {
    if (realTimeUpdate) Refresh();
}

void AttrLine::Refresh() {
    if (!line) return;
    const int n = static_cast<int>(numbers.size());
    const engine::Vector3 origin = transform()->position();
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(n));
    // With no numbers the loop is skipped, so the division by n is not reached and the line gets
    // no points.
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * kPi / static_cast<float>(n) * static_cast<float>(i);
        // With five numbers, a second one of 0.5 and size 512: the angle is 72 degrees, the reach
        // 256, the corner about (243, 79) from the object.
        const float reach =
            std::clamp(numbers[static_cast<std::size_t>(i)], 0.0f, clampMax ? 1.0f : kUnclampedTop) * size;
        // The up vector turned about the backward axis: clockwise on screen.
        points.push_back(engine::Vector3{std::sin(angle), std::cos(angle), 0} * reach + origin);
    }
    line->SetPositionCount(n);
    line->SetPositions(std::move(points));
}

}  // namespace Halvoran
