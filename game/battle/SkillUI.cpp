/*
 * Shows one skill on a button and turns taps into actions on that skill. Init binds the skill to
 * the widgets and subscribes to its cool-down timer, whose ticks then move the mask through
 * OnMask. The listener belongs to the skill held at that moment, so it has to be dropped before
 * the pointer changes. What a tap does depends on curUIState, which Init sets back to InBag.
 */
#include "game/battle/SkillUI.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/SkillLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

namespace {

constexpr const char* kLoadKey = "[SkillUI.00eab17dadbaeeea623069aa20a56aaf]";
constexpr const char* kUnloadKey = "[SkillUI.6c1d9edd6a9aed8c57e76fbcbd9d47d6]";

}  // namespace

void SkillUI::Init(Config::ItemQuality q) {
    auto skill = std::make_shared<Halvoran::SkillLogic>();
    skill->Init(q);
    Init(std::move(skill));
}

void SkillUI::Init(std::shared_ptr<Halvoran::SkillLogic> skill) {
    StopListening();
    skillLogic = std::move(skill);
    // Init may run again with another skill; the flag keeps the same handler from being added a
    // second time.
    if (!clickBound) {
        clickBound = true;
        UIRoot::OnClick(gameObject(),
                        [this](const std::any&) {
                            PlaySound(LibSounds::NormalButton);
                            OnClick();
                        },
                        {});
    }
    txtName = WidgetChild<engine::Text>(this, "txtName");
    if (skillLogic) SetText(txtName, skillLogic->GetName());
    cdMask = WidgetChild<engine::Image>(this, "CdMask");
    // The listener captures this, so its id is kept for StopListening; 0 stands for no listener.
    if (skillLogic)
        maskListener = skillLogic->CdTimer().OnCurTime.AddListener([this](float fill) { OnMask(fill); });
    // An owner that wants taps to fire the skill must set InSkillPanel after Init, not before.
    curUIState = SkillUIState::InBag;
    rim = WidgetChild<engine::Image>(this, "Rim");
    iconBkg = WidgetChild<engine::Image>(this, "Bkg");
    mainIcon = WidgetChild<engine::Image>(this, "MainIcon");
    // A null skill is accepted: the widgets are looked up but keep the look they had.
    if (!skillLogic) return;
    if (mainIcon && skillLogic->MainIcon()) SetSprite(mainIcon, skillLogic->MainIcon());
    if (iconBkg && skillLogic->BkgIcon()) SetSprite(iconBkg, skillLogic->BkgIcon());
    if (rim && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            rim, "LV_" + std::string(Config::EnumNamesOf(Config::ItemQuality{})
                                         .NameOf(static_cast<int>(skillLogic->Quality()))));
}

void SkillUI::OnClick() {
    if (curUIState != SkillUIState::InSkillPanel) {
        Post("DynamicWndShowSkillInfo", std::any(this));
        return;
    }
    if (!skillLogic || skillLogic->SkillType() != Config::BuffType::Initiative) return;
    if (!BattleMgr::InBattleNow() || skillLogic->IsTake()) return;
    skillLogic->SkillTakeEffect();
    engine::Routines::StopAll(this);
}

void SkillUI::OnMask(float fill) {
    if (cdMask) cdMask->SetFillAmount(fill);
}

void SkillUI::StartUpdateTimer(bool isRepeat, std::function<void()> finishAc) {
    // Stopping first keeps a second call from running two timers on one skill. With isRepeat false
    // nothing is started and finishAc is dropped.
    engine::Routines::StopAll(this);
    if (isRepeat && skillLogic)
        engine::Routines::Start(this, skillLogic->CdTimer().StartUpdateAsRepeat(std::move(finishAc)));
}

void SkillUI::ResetSkill() {
    // The routine has to stop before the time is reset, or it would go on counting from the new
    // zero.
    engine::Routines::StopAll(this);
    if (skillLogic) {
        skillLogic->SetIsTake(false);
        skillLogic->CdTimer().ResetTime();
    }
    OnMask(0);
}

void SkillUI::RemoveSkill(CharacterLogic* character) {
    if (!character || !skillLogic) return;
    auto& learnt = character->LearntSkills();
    // Compares pointers: this very skill object goes, while another one with equal data stays.
    learnt.erase(std::remove(learnt.begin(), learnt.end(), skillLogic), learnt.end());
    if (skillLogic->SkillType() == Config::BuffType::Passive) character->PassiveSkillOff(skillLogic);
}

void SkillUI::ConfirmUpLoad() {
    if (!skillLogic || !CoreHotFix::UI) return;
    // The open question must not keep the skill alive; if it is gone when the answer comes,
    // nothing happens.
    std::weak_ptr<Halvoran::SkillLogic> weak = skillLogic;
    // Fixed when the question opens, so the action matches the text shown even if the state
    // changes meanwhile.
    const bool load = skillLogic->CurState() == SkillState::UnLoaded;
    ConfirmPara para;
    para.SetConfirmInfo(GameText::GS(load ? kLoadKey : kUnloadKey)).SetConfirmAction([weak, load] {
        auto skill = weak.lock();
        if (!skill) return;
        // Loading hands a passive skill to the player's passive skills, unloading takes it off.
        skill->LoadSkill(load, PlayerLogic::Current().get());
    });
    CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

void SkillUI::StopListening() {
    if (skillLogic && maskListener) skillLogic->CdTimer().OnCurTime.RemoveListener(maskListener);
    // With the id cleared, a repeated call does nothing.
    maskListener = 0;
}

void SkillUI::OnDestroy() {
    // The skill is shared and may outlive the button; a listener left behind would call OnMask on
    // a destroyed object.
    StopListening();
    UIRoot::OnDestroy();
}

}  // namespace Halvoran
