#pragma once
// Draws a radar polygon with the line renderer on its object: one corner per number, clockwise from the
// top, each at its number (clamped to 0..1 unless clampMax is off) times the size from the object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace Halvoran {

class AttrLine : public engine::Component {
public:
    enum class EDirection : int { Clockwise = 0, Anticlockwise = 1 };

    std::vector<float> numbers;
    float size = 512;
    bool realTimeUpdate = false;
    bool clampMax = true;
    engine::LineRenderer* line = nullptr;
    // Kept for layouts that set them; the polygon does not read them.
    int polygonCount = 5;
    int roundCount = 3;
    EDirection drawDirection = EDirection::Clockwise;
    engine::Vector2 center{0, 0};
    double radius = 100;
    engine::Color fillColor{1, 1, 1, 1};

    void Start() override;
    void Update() override;
    void Refresh();
};

}  // namespace Halvoran
