#pragma once
// An image that draws nothing and takes pointer hits only inside the polygon
// collider on its object.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class PolygonCollider2D;
}

namespace Halvoran {

class ClickPolygon : public engine::Image {
public:
    void Populate(engine::DrawList& out, const engine::GraphicDrawContext& ctx) const override;
    bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;

private:
    engine::PolygonCollider2D* Polygon() const;

    mutable engine::Ref<engine::PolygonCollider2D> _polygon;
};

}  // namespace Halvoran
