#pragma once
// The guide's spotlight: an image whose material cuts a round hole ("_Center" in the canvas's local
// units, radius "_Silder") over what a guide points at. Animated, the hole starts wide enough to uncover
// the whole canvas and shrinks to the target.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Material;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class Guide : public engine::Component {
public:
    static constexpr float kSmoothTime = 0.1f;

    bool IsPlayAnim = false;

    // A hole over the target, half its diagonal wide.
    void UseMask(engine::Canvas* canvas, engine::RectTransform* target);
    // A hole of the radius at a world point.
    void UseMask(engine::Vector3 center, float radius, engine::Canvas* canvas);
    // A world point in the canvas's local units.
    engine::Vector2 WordToCanvasPos(engine::Canvas* canvas, engine::Vector3 world) const;
    void ResetMaterial();
    void Update() override;

    float Diameter() const { return m_Diameter; }
    float Current() const { return m_Current; }
    const std::shared_ptr<engine::Material>& MaterialHeld() const { return m_Material; }

private:
    void TakeMaterial();

    std::shared_ptr<engine::Material> m_Material;
    float m_Diameter = 0;
    float m_Current = 0;
    float m_YVelocity = 0;
    std::array<engine::Vector3, 4> m_Corners{};
};

}  // namespace Halvoran
