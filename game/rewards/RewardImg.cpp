/*
 * Puts the same sprite on both images, then requests the rim over the widget's own one, so lv 3
 * asks for "ItemRim_3".
 */
#include "game/rewards/RewardImg.h"

#include <string>

#include "engine/ui/Image.h"
#include "framework/resources/ResMgr.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void RewardImg::Init(int32_t lv, std::shared_ptr<engine::Sprite> sprite) {
    auto* own = WidgetChild<engine::Image>(this, "");
    icon = WidgetChild<engine::Image>(this, "Icon");
    SetSprite(own, sprite);
    SetSprite(icon, sprite);
    if (ResMgr* res = ResMgr::Instance(); res && own)
        res->SetSpriteHelp(own, "ItemRim_" + std::to_string(lv));
}

}  // namespace Halvoran
