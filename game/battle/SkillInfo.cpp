#include "game/battle/SkillInfo.h"

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/battle/SkillUI.h"
#include "game/mainui/TooltipPlacement.h"
#include "game/mainui/WidgetChild.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

void SkillInfo::Init() {
    infoBkg = WidgetChild<engine::Transform>(this, "InfoBkg");
    txtName = WidgetChild<engine::Text>(this, "InfoBkg/Name");
    imgIcon = WidgetChild<engine::Image>(this, "InfoBkg/Icon");
    btnUpload = WidgetChild<engine::Button>(this, "InfoBkg/Upload");
    btnForget = WidgetChild<engine::Button>(this, "InfoBkg/Forget");
    txtDesc = WidgetChild<engine::Text>(this, "InfoBkg/Desc");
    txtUpload = WidgetChild<engine::Text>(this, "InfoBkg/Upload/Text");
    rim = WidgetChild<engine::Image>(this, "InfoBkg/Rim");
    iconBkg = WidgetChild<engine::Image>(this, "InfoBkg/IconBkg");
    OnClick(gameObject(),
            [this](const std::any&) {
                if (CoreMain::Audio) CoreMain::Audio->PlaySound(LibSounds::NormalButton, 0, 0);
                SetWndState(false);
            },
            {});
}

void SkillInfo::SetInfoPos(engine::Transform* trans) {
    TooltipPlacement::PlaceBeside(transform(), infoBkg, trans);
}

void SkillInfo::RefreshInfo(SkillUI* ui) {
    curSkillui = ui;
    const auto* skill = ui ? ui->SkillLogic().get() : nullptr;
    if (!skill) return;
    if (imgIcon && skill->Icon()) SetSprite(imgIcon, skill->Icon());
    if (rim)
        ResMgr::Instance()->SetSpriteHelp(
            rim,
            "LV_" +
                std::string(
                    Config::EnumNamesOf(Config::ItemQuality{}).NameOf(static_cast<int>(skill->Quality()))));
    SetText(txtName, skill->GetName());
    SetText(txtDesc, skill->Description());
}

}  // namespace Halvoran
