/*
 * Turns the anchor's world position into the tooltip's local space and shifts it sideways for the
 * box.
 */
#include "game/mainui/TooltipPlacement.h"

#include "engine/core/Transform.h"

namespace Halvoran {

void TooltipPlacement::PlaceBeside(engine::Transform* tooltip, engine::Transform* box,
                                   engine::Transform* anchor) {
    if (!tooltip || !box || !anchor) return;
    engine::Vector3 p = tooltip->InverseTransformPoint(anchor->position());
    // A local x of 120 becomes -180; exactly 0 goes right, to 300.
    p.x += p.x > 0 ? -kSideOffset : kSideOffset;
    box->SetLocalPosition(p);
}

}  // namespace Halvoran
