/*
 * Shows one skill in the detail area. Init binds the child widgets and has to run before Show,
 * which hides the area for a null skill, or reveals it and copies the skill's pictures and texts
 * into the widgets. The skill itself is not kept, so a change to it appears with the next Show.
 */
#include "game/battle/SkillInfoArea.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/LearntGongfaTip.h"

namespace Halvoran {

namespace {

constexpr const char* kPassiveKey = "[SkillInfoArea.f6791df9e8c41b7870b86d564ac0bea9]";
constexpr const char* kActiveKey = "[SkillInfoArea.096b11ed9cc7c4602c60cfeda7418ace]";

}  // namespace

void SkillInfoArea::Init() {
    iconBkg = WidgetChild<engine::Image>(this, "Icon/Bkg");
    iconMain = WidgetChild<engine::Image>(this, "Icon/Main");
    iconRim = WidgetChild<engine::Image>(this, "Icon/Rim");
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtTag = WidgetChild<engine::Text>(this, "Tag");
    txtType = WidgetChild<engine::Text>(this, "Type");
    txtDesc = WidgetChild<engine::Text>(this, "Desc");
}

void SkillInfoArea::Show(const std::shared_ptr<SkillLogic>& skill) {
    if (!skill) {
        ChangeInfoState(false);
        return;
    }
    ChangeInfoState(true);
    // A sprite still loading is null, and its widget is then left with the picture it already has.
    if (iconBkg && skill->BkgIcon()) SetSprite(iconBkg, skill->BkgIcon());
    if (iconMain && skill->MainIcon()) SetSprite(iconMain, skill->MainIcon());
    if (iconRim && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(iconRim,
                                          LearntGongfaTip::RimSpriteName(static_cast<int>(skill->Quality())));
    SetText(txtName, skill->GetName());
    SetText(txtTag, skill->GetTags());
    SetText(txtDesc, skill->Description());
    // Passive is the only kind tested for, so every other kind gets the active text.
    SetText(txtType,
            GameText::GS(skill->SkillType() == Config::BuffType::Passive ? kPassiveKey : kActiveKey));
}

void SkillInfoArea::ChangeInfoState(bool state) {
    SetWndState(state);
}

}  // namespace Halvoran
