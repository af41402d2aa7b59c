/*
 * Fills the skill tooltip and answers its taps. Init binds the child widgets, so it has to run
 * before RefreshInfo fills the box from a skill button and SetInfoPos places it beside a
 * transform. RefreshInfo also remembers the button it was given, and a tap on the upload button
 * hands control back to that button through ConfirmUpLoad.
 */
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
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/mainui/TooltipPlacement.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

namespace {

// The upload button says what a tap on it would do to the skill.
constexpr const char* kUnloadKey = "[SkillInfo.81824cff2443f41548943de01501231e]";
constexpr const char* kLoadKey = "[SkillInfo.0ff89ae5d5cde6d66e832575951242f0]";

}  // namespace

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
                PlaySound(LibSounds::NormalButton);
                SetWndState(false);
            },
            {});
    // Loading and unloading goes through the button's question; forgetting a skill has no way in yet.
    if (btnUpload)
        OnClick(btnUpload->gameObject(),
                [this](const std::any&) {
                    PlaySound(LibSounds::NormalButton);
                    SetWndState(false);
                    if (curSkillui) curSkillui->ConfirmUpLoad();
                },
                {});
    if (btnForget) SetActive(btnForget, false);
}

void SkillInfo::SetInfoPos(engine::Transform* trans) {
    TooltipPlacement::PlaceBeside(transform(), infoBkg, trans);
}

void SkillInfo::RefreshInfo(SkillUI* ui) {
    // Stored before the skill check, so a null ui also clears the button that an upload tap would
    // call. The pictures and texts then keep their earlier content.
    curSkillui = ui;
    const auto* skill = ui ? ui->SkillLogic().get() : nullptr;
    if (!skill) return;
    // SkillLogic loads its sprites asynchronously, so one can still be null here; the widget then
    // keeps the picture it has.
    if (imgIcon && skill->MainIcon()) SetSprite(imgIcon, skill->MainIcon());
    if (iconBkg && skill->BkgIcon()) SetSprite(iconBkg, skill->BkgIcon());
    // The rim is looked up by name: "LV_" followed by the name the enum table holds for the
    // quality, so the sprite names must match that table.
    if (rim && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            rim,
            "LV_" +
                std::string(
                    Config::EnumNamesOf(Config::ItemQuality{}).NameOf(static_cast<int>(skill->Quality()))));
    SetText(txtName, skill->GetName());
    SetText(txtDesc, skill->Description());
    // The state is read only here, so a tooltip left open shows a later load or unload after the
    // next RefreshInfo.
    SetText(txtUpload, GameText::GS(skill->CurState() == SkillState::Loaded ? kUnloadKey : kLoadKey));
}

}  // namespace Halvoran
