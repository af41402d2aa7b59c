#include "game/cultivation/LearntGongfaTip.h"

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/mainui/WidgetChild.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

std::string LearntGongfaTip::RimSpriteName(int quality) {
    return "LV_" + std::string(Config::EnumNamesOf(Config::ItemQuality{}).NameOf(quality));
}

void LearntGongfaTip::Init() {
    iconBkg = WidgetChild<engine::Image>(this, "Rim/Icon/Bkg");
    iconMain = WidgetChild<engine::Image>(this, "Rim/Icon/Main");
    iconRim = WidgetChild<engine::Image>(this, "Rim/Icon/Rim");
    txtName = WidgetChild<engine::Text>(this, "Rim/Name");
    txtState = WidgetChild<engine::Text>(this, "Rim/State");
    txtTag = WidgetChild<engine::Text>(this, "Rim/Tag");
    txtType = WidgetChild<engine::Text>(this, "Rim/Type");
    txtDesc = WidgetChild<engine::Text>(this, "Rim/Desc");
    OnClick(gameObject(),
            [this](const std::any&) {
                if (CoreMain::Audio) CoreMain::Audio->PlaySound(LibSounds::NormalButton, 0, 0);
                Hide();
            },
            {});
}

void LearntGongfaTip::Show(const GongfaLogic& logic) {
    SetWndState(true);
    // A gongfa and its skill share the quality they were rolled at.
    if (iconRim) ResMgr::Instance()->SetSpriteHelp(iconRim, RimSpriteName(static_cast<int>(logic.Quality())));
    if (iconMain && logic.Icon()) SetSprite(iconMain, logic.Icon());
    SetText(txtName, logic.GetName());
    SetText(txtDesc, logic.Description());
}

void LearntGongfaTip::Hide() {
    SetWndState(false);
}

}  // namespace Halvoran
