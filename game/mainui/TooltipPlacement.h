#pragma once
// Where a tooltip's box stands: beside the widget it explains, on the side with more room.

namespace engine {
class Transform;
}

namespace Halvoran {

struct TooltipPlacement {
    static constexpr float kSideOffset = 300;

    // Puts `box` at the anchor's place in `tooltip`'s local space, moved kSideOffset to the left when that
    // place is right of the centre, else to the right. Nothing happens without a box or an anchor.
    static void PlaceBeside(engine::Transform* tooltip, engine::Transform* box, engine::Transform* anchor);
};

}  // namespace Halvoran
