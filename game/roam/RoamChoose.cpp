/*
 * Lets the player pick the kind of roam trip. OnRoam hands over to the social form for a partner
 * and closes the chooser, while OnApotheosis first readies the player for a new climb and then
 * opens the roam panel from within a transition. OnInit wires the buttons, and OnOpen restarts the
 * fade.
 */
#include "game/roam/RoamChoose.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "game/common/BagCommon.h"
#include "game/common/UiPost.h"
#include "game/items/ItemEnumTypes.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamPanel.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "RoamChoose";

}  // namespace

void RoamChoose::RegisterType() {
    UIFormType::Register<RoamChoose>();
}

void RoamChoose::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CanvasGroup, "");
    Bind(m_RimRect, "Rim");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_RoamButton, "Rim/Roam");
    Bind(m_ApoButton, "Rim/Apotheosis");
    Bind(m_ApoButtonImage, "Rim/Apotheosis");
    Bind(m_TitleImage, "Rim/Title");
}

void RoamChoose::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<RoamChoose>();
    });
    m_RoamButton->onClick().AddListener([this] { OnRoam(); });
    m_ApoButton->onClick().AddListener([this] { OnApotheosis(); });
}

void RoamChoose::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The fade starts from 0 here, so a reopened form does not flash at full alpha; the scale runs
    // from whatever size the rim has.
    m_CanvasGroup->SetAlpha(0);
    engine::DOScale(m_RimRect, 1.f, kOpenSeconds).SetEase(engine::Ease::Linear);
    engine::DOFade(m_CanvasGroup, 1.f, kOpenSeconds).SetEase(engine::Ease::Linear);
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetLocalizedSprite(m_TitleImage, "BiaoTi_Roam", true);
        res->SetLocalizedSprite(m_ApoButtonImage, "Btn_DengXian", true);
    }
    // Gives the back key this form's close button, so both leave the chooser the same way.
    PushBackKey(*this, &RoamChoose::m_CloseButton);
}

void RoamChoose::OnRoam() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    FormsByName::Open(kWho, "SocialInfo", std::any(RelationshipGroup::RoamPartner));
    if (CoreHotFix::UI) CoreHotFix::UI->Close<RoamChoose>();
}

void RoamChoose::OnApotheosis() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // The player's state is reset before the panel opens, so that the new climb does not start
    // with the attributes and found events of the last one. The roam is spent at this point,
    // before the transition is even opened.
    player->SetCanRoamTime(player->CanRoamTime() - 1);
    player->ResetApoAttr();
    player->FoundApoEvent().clear();
    Post("RoamPanelResetStep");
    TransitionsPara para;
    // Runs from the transition and captures nothing, so it does not depend on this form, which it
    // closes itself.
    para.SetMidAction([] {
        FormsByName::Open(kWho, "RoamPanel",
                          std::any(RoamBuildPara().SetRoamType(RoamType::Apotheosis).SetNeedReset(true)));
        if (CoreHotFix::UI) CoreHotFix::UI->Close<RoamChoose>();
        FormsByName::Close(kWho, "AirBag");
    });
    // The unlock message waits for the transition's finish, when the mid action has already asked
    // for the panel.
    para.SetFinishAction([] { Post("RoamPanelUnlockAni"); });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

}  // namespace Halvoran
