/*
 * Draws one learnt skill as a row and keeps hold of that skill so that CurLogic can return it.
 * Init finds the child widgets and must run before RefreshInfo, which may then be called again
 * with another skill. The rim sprite name comes from LearntGongfaTip, so both views use the same
 * picture for a quality.
 */
#include "game/cultivation/LearntGongfaUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/LearntGongfaTip.h"

namespace Halvoran {

using Corvane::Framework::Runtime::Audio::LibSounds;

void LearntGongfaUI::Init() {
    iconBkg = WidgetChild<engine::Image>(this, "Icon/Bkg");
    mainIcon = WidgetChild<engine::Image>(this, "Icon/Main");
    iconRim = WidgetChild<engine::Image>(this, "Icon/Rim");
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtQuality = WidgetChild<engine::Text>(this, "Quality");
    txtTag = WidgetChild<engine::Text>(this, "Tag");
    OnClick(gameObject(),
            [](const std::any&) {
                BagCommon::PlaySound(LibSounds::NormalButton);
                BagCommon::Post("AirBagHideBag");
            },
            {});
}

// Takes shared ownership of the skill before the null check. A null therefore clears CurLogic, but
// the row's pictures and texts stay as they were.
void LearntGongfaUI::RefreshInfo(std::shared_ptr<SkillLogic> logic) {
    curLogic = std::move(logic);
    if (!curLogic) return;
    if (iconBkg && curLogic->BkgIcon()) SetSprite(iconBkg, curLogic->BkgIcon());
    if (mainIcon && curLogic->MainIcon()) SetSprite(mainIcon, curLogic->MainIcon());
    if (iconRim && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            iconRim, LearntGongfaTip::RimSpriteName(static_cast<int>(curLogic->Quality())));
    SetText(txtName, curLogic->GetName());
    SetText(txtTag, curLogic->GetTags());
}

}  // namespace Halvoran
