/*
 * Runs a circle of the inspiration game from setup to its score report, and plays the short label
 * for a tap's result. Init dresses the circle and starts Show, whose tween chain opens it to taps
 * and shrinks the rim; either a tap or the end of the shrinking leads to OverAni, which reports to
 * the open InspirationPanel and destroys the object. The two routes share the latch reported_, so
 * OverAni scores a circle once per Init. Tween and button callbacks hold an engine::Ref and look
 * the object up again, since it can be destroyed while they are pending.
 */
#include "game/cloudgame/InspirationWidgets.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/cloudgame/InspirationPanel.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/mainui/PlayerStatusWnd.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kTipYearsBefore = "[ClickCircle.8e3c1fee09c1b2eb30e7373e87aa237c]";
constexpr const char* kTipYearsAfter = "[ClickCircle.465260fe80b0c3338d06194bb7a94446]";

}  // namespace

// Both ends of the middle band count as a match. The rim shrinks evenly from 1.6 to 0 in 0.8 s, so
// it passes 0.55 after 0.525 s and 0.4 after 0.6 s. A tap at scale 0.5 earns 80 (20 in the cloud
// game), a late one at 0.3 earns 40 (10) but is still no success, and an early one at 0.9 earns
// nothing.
ClickCircle::Judged ClickCircle::Judge(float s, bool cloud) {
    if (s < kGoodFrom) return {cloud ? 10 : 40, LibSounds::Inspiration_1, false};
    if (s <= kGoodTo) return {cloud ? 20 : 80, LibSounds::Inspiration_2, true};
    return {0, LibSounds::Inspiration_0, false};
}

// Looks up only what is still null, so parts found or set earlier are kept when Init runs again.
void ClickCircle::BindParts() {
    if (!imgTip) imgTip = gameObject()->GetComponent<engine::Image>();
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    if (!imgRim)
        if (engine::GameObject* rim = gameObject()->Find("Rim")) imgRim = rim->GetComponent<engine::Image>();
    if (!imgTip || !imgRim || !button)
        engine::Log::Error("ClickCircle: the circle lacks its image, rim or button");
}

engine::RectTransform* ClickCircle::Rect() const {
    return engine::RectTransform::Of(gameObject());
}

// Reads the local scale, so the 0.7 size that Init gives a cloud game circle does not shift the
// judging.
float ClickCircle::RimScale() const {
    return imgRim ? imgRim->transform()->localScale().x : 0.0f;
}

bool ClickCircle::Tappable() const {
    return button && button->interactable() && !reported_;
}

void ClickCircle::Init(ExtraGameType tmpType, StandPoint tmpStandPoint) {
    BindParts();
    gameType = tmpType;
    curStandPoint = tmpStandPoint;
    reported_ = false;
    // Show uses all three parts unchecked, so a circle lacking one stops here, before it gets a
    // listener or a score row.
    if (!imgTip || !imgRim || !button) return;
    ResMgr* res = ResMgr::Instance();
    if (gameType == ExtraGameType::CloudGame2) {
        engine::Color rim{1, 1, 1, 1};
        const char* sprite = "CloudGameZheng";
        if (tmpStandPoint == StandPoint::Normal) {
            rim = {1, 0.9f, 0.82f, 1};
            sprite = "CloudGameZhong";
        } else if (tmpStandPoint == StandPoint::Evil) {
            rim = {0.8745f, 0.2f, 0.3411f, 1};
            sprite = "CloudGamePian";
        }
        imgRim->SetColor(engine::Color{rim.r, rim.g, rim.b, 0});
        gameObject()->transform()->SetLocalScale(engine::Vector3{0.7f, 0.7f, 0.7f});
        if (res) res->SetSpriteHelp(imgTip, sprite);
    } else if (res) {
        res->SetLocalizedSprite(imgTip, "Ling", true);
    }
    // Without this, a second Init on the same circle would leave two listeners on its button.
    button->onClick().RemoveAllListeners();
    engine::Ref<ClickCircle> self(this);
    button->onClick().AddListener([self] {
        if (ClickCircle* c = self.Get()) c->Tap();
    });
    Show();
    curScore = 0;
    // Each stand point is entered once, at 0, so one whose circles never score still has a row.
    // New rows go at the end because the order of entry decides between equal scores.
    auto& dic = InspirationPanel::CurScoreDic;
    bool present = false;
    for (const auto& [sp, value] : dic) present = present || sp == tmpStandPoint;
    if (!present) dic.emplace_back(tmpStandPoint, 0);
}

// Taps stay shut out during the 0.3 s fade-in; then the rim shrinks for 0.8 s, so an untouched
// circle reports 0 points about 1.1 s after this call.
void ClickCircle::Show() {
    button->SetInteractable(false);
    const engine::Color tip = imgTip->color();
    imgTip->SetColor(engine::Color{tip.r, tip.g, tip.b, 0});
    const engine::Color rim = imgRim->color();
    imgRim->SetColor(engine::Color{rim.r, rim.g, rim.b, 0});
    imgRim->transform()->SetLocalScale(engine::Vector3{kRimStartScale, kRimStartScale, 1});
    SetActive(imgRim->gameObject(), true);
    engine::Ref<ClickCircle> self(this);
    engine::DOFade(imgTip, 1, kFadeInSeconds).OnComplete([self] {
        ClickCircle* c = self.Get();
        if (!c || c->reported_) return;
        c->button->SetInteractable(true);
        engine::DOFade(c->imgRim, 1, 0.2f).SetEase(engine::Ease::Linear);
        engine::DOScale(c->imgRim->transform(), 0.0f, kRimSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                ClickCircle* circle = self.Get();
                // Left alone (or shut out by a tap on another circle of its batch): no points.
                if (!circle || circle->reported_) return;
                circle->button->SetInteractable(false);
                circle->curScore = 0;
                circle->OverAni(false);
            });
    });
}

void ClickCircle::Tap() {
    if (!Tappable()) return;
    Post(kDisableMessage);
    button->SetInteractable(false);
    // Both rim tweens stop before the judging: the scale read is then the one at the moment of the
    // tap, and the end of the shrinking does not follow.
    engine::DOKill(imgRim);
    engine::DOKill(imgRim->transform());
    OverAni(JudgeClick());
    SetActive(imgRim->gameObject(), false);
}

// Stores the points in curScore, which OverAni reads, so it has to run before OverAni; Tap ensures
// this by passing its result as the argument.
bool ClickCircle::JudgeClick() {
    const Judged judged = Judge(RimScale(), gameType == ExtraGameType::CloudGame2);
    PlaySound(judged.sound);
    curScore = judged.points;
    Post(kResultMessage, std::any(curScore));
    return judged.success;
}

void ClickCircle::OverAni(bool isSuccess) {
    if (reported_) return;
    // Set before AddScore, so a call that comes back here from the panel cannot score the circle
    // twice.
    reported_ = true;
    if (auto form = InspirationPanel::Open()) form->AddScore(curScore, gameType, curStandPoint);
    engine::Ref<ClickCircle> self(this);
    auto destroy = [self] {
        if (ClickCircle* c = self.Get()) engine::GameObject::Destroy(c->gameObject());
    };
    // A fade still running on the picture would pull against the fade-out started below.
    engine::DOKill(imgTip);
    if (isSuccess) {
        engine::DOFade(imgTip, 0, 0.5f).SetEase(engine::Ease::Linear);
        engine::DOScale(gameObject()->transform(), 1.5f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete(destroy);
    } else {
        engine::DOFade(imgTip, 0, 0.3f).SetEase(engine::Ease::Linear).OnComplete(destroy);
    }
}

void ClickCircle::AddExp(int year) {
    if (auto form = InspirationPanel::Open()) form->AddScore(3, gameType, curStandPoint);
    const std::string text =
        GameText::GS(kTipYearsBefore) + std::to_string(year) + GameText::GS(kTipYearsAfter);
    auto finish = [year] {
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (player) player->PracticeAddExp(player->ExpIncSpeed() * year);
    };
    PlayerStatusWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<PlayerStatusWnd>() : nullptr;
    if (wnd) {
        const engine::Vector3 at = gameObject()->transform()->position();
        wnd->ShowPracticeTip(text, at.x, at.y, finish).Forget();
    } else {
        finish();
    }
}

// The cases mirror the points Judge hands out, with one picture for the matching values of both
// games (10 and 40, 20 and 80). New point values in Judge need a case here, or the name comes out
// without its number.
const char* InspirationClickResult::SpriteFor(int points) {
    switch (points) {
        case 0:
            return "resultSprite_0";
        case 10:
        case 40:
            return "resultSprite_1";
        case 20:
        case 80:
            return "resultSprite_2";
        default:
            return "resultSprite_";
    }
}

void InspirationClickResult::Init(int score) {
    OnShowResultAni = {};
    if (engine::GameObject* result = gameObject()->Find("Result")) {
        imgResult = result->GetComponent<engine::Image>();
        canvasGroup = result->GetComponent<engine::CanvasGroup>();
    }
    if (!imgResult || !canvasGroup) {
        engine::Log::Error("InspirationClickResult: the label lacks its Result image or group");
        return;
    }
    // Keeps the picture hidden until ShowResultAni has filled the backing image.
    canvasGroup->SetAlpha(0);
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(imgResult, SpriteFor(score));
}

// Three steps in a row: the backing fills in 0.2 s, the picture fades in over 0.3 s, then the
// label's own group fades out in 0.2 s, taking the picture with it. ac runs after about 0.7 s, but
// not if the label is destroyed during the first two steps.
void InspirationClickResult::ShowResultAni(std::function<void()> ac) {
    auto* own = gameObject()->GetComponent<engine::Image>();
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!own || !group || !canvasGroup) {
        // Nothing can be animated, so the caller's follow-up runs at once instead of being lost.
        if (ac) ac();
        return;
    }
    own->SetFillAmount(0);
    group->SetAlpha(1);
    engine::Ref<InspirationClickResult> self(this);
    engine::DOFillAmount(own, 1, 0.2f).OnComplete([self, ac] {
        InspirationClickResult* label = self.Get();
        if (!label) return;
        engine::DOFade(label->canvasGroup, 1, 0.3f).OnComplete([self, ac] {
            InspirationClickResult* l = self.Get();
            if (!l) return;
            auto* g = l->gameObject()->GetComponent<engine::CanvasGroup>();
            engine::DOFade(g, 0, 0.2f).OnComplete(ac);
        });
    });
}

}  // namespace Halvoran
