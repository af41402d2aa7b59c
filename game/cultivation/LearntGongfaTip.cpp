/*
 * Fills and shows a pop-up about one gongfa and hides it again on a tap. Init looks up the child
 * widgets and installs the tap handler, so it must come before Show. Show takes the pictures, tags
 * and type from the gongfa's current skill, but the name and description from the gongfa itself.
 * RimSpriteName is static because the rows of the learnt list use it too.
 */
#include "game/cultivation/LearntGongfaTip.h"

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/GongfaLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

namespace {

constexpr const char* kTagKey = "[LearntGongfaTip.1655dd5f2cba144efee751bbd09989a9]";
constexpr const char* kPassiveKey = "[LearntGongfaTip.f6791df9e8c41b7870b86d564ac0bea9]";
constexpr const char* kActiveKey = "[LearntGongfaTip.096b11ed9cc7c4602c60cfeda7418ace]";

}  // namespace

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
    // The handler sits on the tip's own object, so no separate close button is needed.
    OnClick(gameObject(),
            [this](const std::any&) {
                PlaySound(LibSounds::NormalButton);
                Hide();
            },
            {});
}

// Makes the window visible first and then fills it. A gongfa without a current skill still gets
// its name and description, while the pictures, tag and type keep what the previous call left
// there.
void LearntGongfaTip::Show(const GongfaLogic& logic) {
    SetWndState(true);
    if (const auto& skill = logic.CurSkillLogic()) {
        if (iconBkg && skill->BkgIcon()) SetSprite(iconBkg, skill->BkgIcon());
        if (iconMain && skill->MainIcon()) SetSprite(iconMain, skill->MainIcon());
        if (iconRim && ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(iconRim, RimSpriteName(static_cast<int>(skill->Quality())));
        SetText(txtTag, GameText::GS(kTagKey) + skill->GetTags());
        // Any skill type other than Passive is labelled as active.
        SetText(txtType,
                GameText::GS(skill->SkillType() == Config::BuffType::Passive ? kPassiveKey : kActiveKey));
    }
    SetText(txtName, logic.GetName());
    SetText(txtDesc, logic.Description());
}

void LearntGongfaTip::Hide() {
    SetWndState(false);
}

}  // namespace Halvoran
