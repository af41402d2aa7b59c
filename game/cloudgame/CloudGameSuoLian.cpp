/*
 * Drives a reusable chain from set-up to return. Init places it for one position and fades it in,
 * StartTwinkle then loops, and taps raise a count until Break fades it out and posts the return
 * message; Update posts the same message when the game is over. setUp_ numbers the set-ups, and
 * every delayed callback compares it, so one left from an earlier use does nothing. isRetrun keeps
 * a set-up to one return message.
 */
#include "game/cloudgame/CloudGameSuoLian.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

}  // namespace

// rectTransform doubles as the mark that binding was done, so the children are looked up and a
// missing one is logged on the first set-up; Init tests the pointers again each time.
void CloudGameSuoLian::BindParts() {
    if (rectTransform) return;
    rectTransform = engine::RectTransform::Of(gameObject());
    imgSuoLian = WidgetChild<engine::Image>(this, "Lian");
    btnClick = WidgetChild<engine::Button>(this, "Lian/ClickArea");
    btnClickRect = btnClick ? engine::RectTransform::Of(btnClick->gameObject()) : nullptr;
    btnSuoTou = WidgetChild<engine::Button>(this, "Lian/Suo");
    if (btnSuoTou) {
        transSuo = btnSuoTou->gameObject()->transform();
        rectTransformSuo = engine::RectTransform::Of(btnSuoTou->gameObject());
    }
    btnSuoTouMask = WidgetChild<engine::Button>(this, "SuoTouMask");
    hitEffect = gameObject()->Find("SixDays_FX");
    if (!imgSuoLian || !btnClick || !btnSuoTou || !btnSuoTouMask || !hitEffect)
        engine::Log::Error(
            "CloudGameSuoLian: the chain lacks one of Lian, Lian/ClickArea, Lian/Suo, SuoTouMask, "
            "SixDays_FX");
}

void CloudGameSuoLian::Init(int p, int clickCount, float fadeIn, float fadeOut, float lowestAlpha,
                            float twinkle, float reborn) {
    BindParts();
    if (!imgSuoLian || !btnClick || !btnSuoTou || !btnSuoTouMask || !hitEffect) return;
    // Counted only once all parts are there, so 0 means the chain was never set up, which Update
    // relies on.
    const int setUp = ++setUp_;
    SetActive(hitEffect, false);
    id = p;
    broken_ = false;
    btnClick->SetInteractable(true);
    btnSuoTouMask->SetInteractable(true);
    isRetrun = false;
    // A count of 0 or less becomes 1: the first tap then breaks the chain.
    maxClickCount = std::max(1, clickCount);
    curClickCount = 0;
    fadeOutTime = fadeOut;
    // A fade left from the chain's last use would go on writing the alpha set on the next line.
    engine::DOKill(imgSuoLian);
    imgSuoLian->SetColor(engine::Color{1, 1, 1, 0});
    reBornTime = reborn;
    engine::Ref<CloudGameSuoLian> self(this);
    // Listeners outlive a set-up. Without this, a chain on its second use would count each tap
    // twice.
    btnClick->onClick().RemoveAllListeners();
    btnSuoTou->onClick().RemoveAllListeners();
    btnSuoTouMask->onClick().RemoveAllListeners();
    btnClick->onClick().AddListener([self] {
        if (CloudGameSuoLian* c = self.Get()) c->SLClick();
    });
    btnSuoTou->onClick().AddListener([self] {
        if (CloudGameSuoLian* c = self.Get()) c->SLClick();
    });
    btnSuoTouMask->onClick().AddListener([self] {
        if (CloudGameSuoLian* c = self.Get()) c->MaskClick();
    });
    // The mask, click area and lock first go back to their common layout, since the last use may
    // have turned, moved or resized them; the position's own values follow below.
    auto* mask = engine::RectTransform::Of(btnSuoTouMask->gameObject());
    mask->SetLocalEulerZ(0);
    btnClickRect->SetSizeDelta({579, btnClickRect->sizeDelta().y});
    btnClickRect->SetLocalScale(engine::Vector3{1, 1, 0});
    btnClickRect->SetAnchoredPosition({60, 0});
    // Positions from 4 up show the mask over a centred click area at 0.8 of its size, and the lock
    // head's area is narrowed to 180 as well.
    if (p >= 4) {
        SetActive(btnSuoTouMask->gameObject(), true);
        btnClickRect->SetLocalScale(engine::Vector3{0.8f, 0.8f, 0});
        btnClickRect->SetAnchoredPosition({0, 0});
        if (p == CloudGame_6::kLockHead) btnClickRect->SetSizeDelta({180, btnClickRect->sizeDelta().y});
    } else {
        SetActive(btnSuoTouMask->gameObject(), false);
    }
    rectTransformSuo->SetAnchoredPosition({272, 0});
    rectTransformSuo->SetLocalEulerZ(0);
    gameObject()->SetSiblingIndex(p);
    btnSuoTou->SetInteractable(false);
    const CloudGame_6::Place& place = CloudGame_6::PlaceOf(p);
    SetActive(btnSuoTou->gameObject(), place.lockShown);
    if (ResMgr* res = ResMgr::Instance()) {
        // The sprite may arrive after the chain was set up for another position; the number check
        // keeps a late answer from resizing the new picture.
        res->SetSpriteHelp(place.sprite, imgSuoLian, [self, setUp] {
            CloudGameSuoLian* c = self.Get();
            if (c && c->setUp_ == setUp && c->imgSuoLian) c->imgSuoLian->SetNativeSize();
        });
    }
    rectTransform->SetAnchoredPosition(place.pos);
    rectTransform->SetLocalEulerZ(place.rotation);
    if (place.lockButton) {
        btnSuoTou->SetInteractable(true);
        rectTransformSuo->SetAnchoredPosition(place.lockPos);
        rectTransformSuo->SetLocalEulerZ(place.lockRotation);
    }
    if (p >= 4) {
        mask->SetAnchoredPosition(place.maskPos);
        mask->SetLocalEulerZ(place.maskRotation);
    }
    // Shown only after it is placed and turned, so the chain does not appear at its former
    // position.
    SetActive(gameObject(), true);
    engine::DOFade(imgSuoLian, 1, fadeIn)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, setUp, twinkle, lowestAlpha] {
            CloudGameSuoLian* c = self.Get();
            if (c && c->setUp_ == setUp) c->StartTwinkle(twinkle, lowestAlpha);
        });
}

// One round fades up in t/2, down to `a` in t/2, then rests for t: with t = 1 that is 0.5 s, 0.5 s
// and 1 s, so rounds are 2 s apart. alive() is asked at each step because the delayed call is not
// a tween of the image, and DOKill on the image does not stop it.
void CloudGameSuoLian::StartTwinkle(float t, float a) {
    if (broken_ || isRetrun || !btnClick->interactable()) return;
    engine::Ref<CloudGameSuoLian> self(this);
    const int setUp = setUp_;
    auto alive = [self, setUp]() -> CloudGameSuoLian* {
        CloudGameSuoLian* c = self.Get();
        return c && c->setUp_ == setUp && !c->broken_ && !c->isRetrun && c->btnClick->interactable()
                   ? c
                   : nullptr;
    };
    engine::DOFade(imgSuoLian, 1, t / 2).SetEase(engine::Ease::InOutSine).OnComplete([alive, t, a] {
        CloudGameSuoLian* c = alive();
        if (!c) return;
        engine::DOFade(c->imgSuoLian, a, t / 2).SetEase(engine::Ease::InOutSine).OnComplete([alive, t, a] {
            if (!alive()) return;
            engine::DOVirtual::DelayedCall(t, [alive, t, a] {
                if (CloudGameSuoLian* c2 = alive()) c2->StartTwinkle(t, a);
            });
        });
    });
}

// With a maximum of 3, the third tap stores 3 and breaks the chain. broken_ keeps a later call
// from starting the fade-out a second time.
void CloudGameSuoLian::SetCurClickCount(int value) {
    curClickCount = std::min(value, maxClickCount);
    if (curClickCount >= maxClickCount && !broken_) Break();
}

// Buttons go off and the twinkle is stopped first, so no tap counts and no other fade pulls at the
// alpha while the chain fades out. The return message waits for the end of that fade.
void CloudGameSuoLian::Break() {
    broken_ = true;
    btnClick->SetInteractable(false);
    btnSuoTou->SetInteractable(false);
    btnSuoTouMask->SetInteractable(false);
    engine::DOKill(imgSuoLian);
    engine::Ref<CloudGameSuoLian> self(this);
    const int setUp = setUp_;
    engine::DOFade(imgSuoLian, 0, fadeOutTime).SetEase(engine::Ease::Linear).OnComplete([self, setUp] {
        CloudGameSuoLian* c = self.Get();
        // Update may have handed the chain back during the fade; a second message would return it
        // twice.
        if (!c || c->setUp_ != setUp || c->isRetrun) return;
        c->isRetrun = true;
        c->SetActive(c->gameObject(), false);
        c->SetActive(c->hitEffect, false);
        // Posted last, because the receiver may take the chain into its pool and use it again.
        Post(CloudGame_6::kReturnMessage, std::any(c));
    });
}

void CloudGameSuoLian::SLClick() {
    if (broken_ || isRetrun || CloudGame_6::IsGameOver) return;
    PlaySound(LibSounds::HitSuoLian);
    // Counted before the slider message goes out, so the message carries the new count, the
    // breaking tap's included.
    SetCurClickCount(curClickCount + 1);
    ShowCountSliderAni();
    if (!hitEffect) return;
    engine::Vector2 local{};
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // If the point can't be converted, the effect shows where it was last placed.
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform, {mouse.x, mouse.y},
                                                                         nullptr, local))
        if (auto* fx = engine::RectTransform::Of(hitEffect)) fx->SetAnchoredPosition(local);
    SetActive(hitEffect, true);
}

// A tap on the mask counts only on the lock head; at other positions it gives the sound and a
// hint, and the count stays.
void CloudGameSuoLian::MaskClick() {
    if (broken_ || isRetrun || CloudGame_6::IsGameOver) return;
    PlaySound(LibSounds::HitSuoLian);
    std::string text;
    if (id == CloudGame_6::kLockHead) {
        SetCurClickCount(curClickCount + 1);
        text = GameText::GS(kHeadTapKey);
        ShowCountSliderAni();
    } else {
        text = GameText::GS(kMaskTapKey);
    }
    Toast(text, false);
}

void CloudGameSuoLian::ShowCountSliderAni() {
    Post(CloudGame_6::kSliderMessage,
         std::any(SuoLianLeftCountPara().SetId(id).SetCurClickCount(curClickCount)));
}

void CloudGameSuoLian::Update() {
    // A chain in the middle of its fade-out is withdrawn too, as broken_ is not asked here.
    // Setting isRetrun then silences the fade's own ending and the twinkle.
    if (!CloudGame_6::IsGameOver || isRetrun || setUp_ == 0 || !gameObject()->activeSelf()) return;
    isRetrun = true;
    if (btnClick) btnClick->SetInteractable(false);
    SetActive(hitEffect, false);
    Post(CloudGame_6::kReturnMessage, std::any(this));
}

}  // namespace Halvoran
