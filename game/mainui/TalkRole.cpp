/*
 * Looks up a speaker's portrait and bubble anchor by child name, so both names must stay.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/common/WidgetChild.h"
#include "game/mainui/TalkPanelPara.h"

namespace Halvoran {

void TalkRole::Init() {
    icon = WidgetChild<engine::Image>(this, "Icon");
    bubblePos = WidgetChild<engine::Transform>(this, "BubblePos");
}

}  // namespace Halvoran
