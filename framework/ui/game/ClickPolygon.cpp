/*
 * Overrides drawing with nothing and decides hits by the polygon collider alone, which is looked
 * up on first need and then kept.
 */
#include "framework/ui/game/ClickPolygon.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {

void ClickPolygon::Populate(engine::DrawList&, const engine::GraphicDrawContext&) const {}

engine::PolygonCollider2D* ClickPolygon::Polygon() const {
    // An empty reference is looked up again on each call.
    if (!_polygon)
        _polygon =
            engine::Ref<engine::PolygonCollider2D>(gameObject()->GetComponent<engine::PolygonCollider2D>());
    return _polygon.Get();
}

bool ClickPolygon::IsRaycastLocationValid(engine::Vector2 localPoint) const {
    engine::PolygonCollider2D* polygon = Polygon();
    engine::RectTransform* rt = rectTransform();
    // Without a collider no point is a hit.
    if (!polygon || !rt) return false;
    // The collider tests world coordinates, while the point arrives in local ones.
    engine::Vector3 world = rt->TransformPoint({localPoint.x, localPoint.y, 0});
    return polygon->OverlapPoint({world.x, world.y});
}

}  // namespace Halvoran
