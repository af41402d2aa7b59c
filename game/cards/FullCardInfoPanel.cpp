/*
 * Shows one card large with one of two entrances. OnOpen takes a ShowFullCardInfoPara, puts back
 * what the last showing changed and hands over to ShowCard, which draws the card and starts the
 * tweens. With AniType::FadeIn the card grows in place and waits for a tap on the confirm button
 * or the mask; any other type slides it up from below, and the form then closes by itself. The
 * caller's callbacks travel in curCardPara, and both tap handlers copy theirs out before closing
 * the form.
 */
#include "game/cards/FullCardInfoPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "game/cards/FullCardSlotUI.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::UIFormType;

constexpr const char* kPutInMergeKey = "[FullCardInfoPanelLogic.153fa67a7fb6ada66a1fcccabbbfab72]";
constexpr const char* kConfirmKey = "[FullCardInfoPanelLogic.e83a256e4f5bb4ff8b3d804b5473217a]";
constexpr const char* kPlayKey = "[FullCardInfoPanelLogic.50fecc595f346fe36cb77413650296f6]";

}  // namespace

void FullCardInfoPanel::RegisterType() {
    UIFormType::Register<FullCardInfoPanel>();
}

// CurCardSlot is bound three ways: as the slot widget that draws the card, and as the rect and the
// canvas group that ShowCard moves, scales and fades.
void FullCardInfoPanel::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_CurCardSlotFullCardSlotUI, "CurCardSlot");
    Bind(m_ConfirmButton, "CurCardSlot/Confirm");
    Bind(m_FullCardPartMaskButton, "FullCardPartMask");
    Bind(m_CurCardSlotRectTransform, "CurCardSlot");
    Bind(m_CurCardSlotCanvasGroup, "CurCardSlot");
    Bind(m_ConfirmInfoText, "CurCardSlot/Confirm/ConfirmInfo");
}

void FullCardInfoPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ConfirmButton->onClick().AddListener([this] { ConfirmClick(); });
    m_FullCardPartMaskButton->onClick().AddListener([this] { MaskClick(); });
    // The slot starts without a card, and scope None keeps its own tap from doing more than
    // playing the click sound.
    m_CurCardSlotFullCardSlotUI->Init(nullptr, CardUseScope::None, -1);
}

void FullCardInfoPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such an open ends here with curCardPara unchanged.
    const auto* para = std::any_cast<ShowFullCardInfoPara>(&userData);
    if (!para) return;
    // Undoes ConfirmClick, which leaves the button disabled; the lines below undo the slide-up
    // entrance, which hides the mask and ends with the card at scale 0.4.
    m_ConfirmButton->SetInteractable(true);
    SetActive(m_FullCardPartMaskButton, true);
    m_CurCardSlotRectTransform->SetLocalScale({1, 1, 1});
    m_CurCardSlotRectTransform->SetAnchoredPosition({0, 0});
    SetActive(m_CurCardSlotRectTransform, true);
    if (para->curUseScope == CardUseScope::Draw) SetActive(m_ConfirmButton, false);
    curCardPara = *para;
    ShowCard();
}

void FullCardInfoPanel::ShowCard() {
    // Tweens left from an earlier showing would go on writing alpha, scale and position over the
    // values set below.
    engine::DOKill(m_CurCardSlotCanvasGroup);
    engine::DOKill(m_CurCardSlotRectTransform);
    m_CurCardSlotCanvasGroup->SetAlpha(1);
    m_CurCardSlotRectTransform->SetLocalScale({1, 1, 1});
    // Sets the starting point of the growth: alpha 0.4 and scale 0.3, which the fade-in brings to
    // 1. A null key hides the confirm button; another key shows it with that text.
    auto small = [this](const char* confirm) {
        m_CurCardSlotCanvasGroup->SetAlpha(0.4f);
        m_CurCardSlotRectTransform->SetLocalScale({0.3f, 0.3f, 1});
        SetActive(m_ConfirmButton, confirm != nullptr);
        if (confirm) SetText(m_ConfirmInfoText, GameText::GS(confirm));
    };
    switch (curCardPara.curUseScope) {
        case CardUseScope::LibPack:
        case CardUseScope::Draw:
            small(nullptr);
            break;
        case CardUseScope::MergeDown:
            small(kPutInMergeKey);
            break;
        case CardUseScope::MergeOver:
        case CardUseScope::ChooseToBattle:
            small(kConfirmKey);
            break;
        case CardUseScope::SelfOnPack:
            small(kPlayKey);
            break;
        default:
            break;
    }
    m_CurCardSlotFullCardSlotUI->RefreshCardUI(curCardPara.curCardLogic, false, false, false, false);
    std::weak_ptr<UIBase> self = weak_from_this();
    std::function<void()> finish = curCardPara.finishAction;
    if (curCardPara.aniType == AniType::FadeIn) {
        engine::DOFade(m_CurCardSlotCanvasGroup, 1, 0.3f).SetEase(engine::Ease::Linear).OnComplete([finish] {
            if (finish) finish();
        });
        engine::DOScale(m_CurCardSlotRectTransform, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
        return;
    }
    // The slide takes 1.5 seconds from y -1700 to 0, then come a pause of 0.5 and 0.5 of
    // shrinking, about 2.5 seconds in all. With the mask off, a tap on it can't close the form
    // midway.
    SetActive(m_FullCardPartMaskButton, false);
    m_CurCardSlotCanvasGroup->SetAlpha(1);
    m_CurCardSlotRectTransform->SetLocalScale({1, 1, 1});
    m_CurCardSlotRectTransform->SetAnchoredPosition({0, -1700});
    engine::DOAnchorPosY(m_CurCardSlotRectTransform, 0, 1.5f)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self, finish] {
            // The form may be gone when the slide ends, so it is looked up through the weak
            // pointer; if it is, neither the shrinking nor finish follows.
            auto form = LiveForm<FullCardInfoPanel>(self);
            if (!form) return;
            engine::DOScale(form->m_CurCardSlotRectTransform, 0.4f, 0.5f)
                .SetDelay(0.5f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, finish] {
                    if (auto f = LiveForm<FullCardInfoPanel>(self)) f->CloseSelf();
                    if (finish) finish();
                });
        });
}

void FullCardInfoPanel::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FullCardInfoPanel>();
}

void FullCardInfoPanel::ConfirmClick() {
    // Keeps a second tap from running the action twice while the form closes.
    m_ConfirmButton->SetInteractable(false);
    PlaySound(LibSounds::NormalButton);
    // The local copy stays callable whatever closing does to the form or to curCardPara.
    std::function<void()> confirm = curCardPara.confirmAction;
    CloseSelf();
    if (confirm) confirm();
}

void FullCardInfoPanel::MaskClick() {
    PlaySound(LibSounds::CloseButton);
    std::function<void()> close = curCardPara.closeAction;
    CloseSelf();
    if (close) close();
}

}  // namespace Halvoran
