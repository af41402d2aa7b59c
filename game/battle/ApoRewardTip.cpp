/*
 * Shows a reward text on a panel that fades and scales in, and closes it the same way in reverse.
 * Show opens the form with the text, OnOpen fills it in and starts the opening animation, and the
 * background button starts the closing one. The form itself closes only when that second animation
 * completes.
 */
#include "game/battle/ApoRewardTip.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kTitleSprite = "BiaoTi_JL";

}  // namespace

void ApoRewardTip::Show(const std::string& text) {
    if (text.empty() || !CoreHotFix::UI) return;
    CoreHotFix::UI->Open<ApoRewardTip>(OpenMode::Cover, std::any(text));
}

void ApoRewardTip::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_InfoText, "Rim/Info");
    Bind(m_BkgButton, "Bkg");
    Bind(m_RimCanvasGroup, "Rim");
    Bind(m_RimRectTransform, "Rim");
    Bind(m_TitleImage, "Rim/Title");
}

void ApoRewardTip::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_BkgButton->onClick().AddListener([this] {
        // The click only starts the closing animation; ShowAni closes the form at its end.
        ShowAni(false);
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
}

void ApoRewardTip::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    if (const auto* text = std::any_cast<std::string>(&userData)) m_InfoText->SetText(*text);
    // Disabled until the opening animation completes, so a click cannot start the closing tweens
    // while the opening ones still run.
    m_BkgButton->SetInteractable(false);
    ShowAni(true);
    PushBackKey(*this, &ApoRewardTip::m_BkgButton, BackKeyClick::Listeners);
}

void ApoRewardTip::ShowAni(bool isShow) {
    // Fade and scale last equally long, so the scale's completion alone marks the end of both.
    engine::DOFade(m_RimCanvasGroup, isShow ? 1.f : 0.f, kAniSeconds).SetEase(engine::Ease::Linear);
    // The tween can outlast the form, so its callback holds a weak reference and does nothing once
    // the form is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOScale(m_RimRectTransform, isShow ? 1.f : 0.5f, kAniSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, isShow] {
            auto form = LiveForm<ApoRewardTip>(self);
            if (!form) return;
            if (isShow)
                form->m_BkgButton->SetInteractable(true);
            else if (CoreHotFix::UI)
                CoreHotFix::UI->Close<ApoRewardTip>();
        });
}

}  // namespace Halvoran
