/*
 * Runs one opening as a chain: OnOpen starts the fade, its end runs the opener's action and starts
 * DotLoop, and DotLoop closes the form once GameMgr::IsLoaded is false. Opening and closing both
 * raise run_, and a later step whose captured number no longer matches stops. If IsLoaded is
 * already false at the first check, one second after the fade, the form closes without animating
 * its dots.
 */
#include "game/mainui/Loading.h"

#include <memory>

#include "engine/tasks/Delay.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/CharacterMgr.h"
#include "game/core/GameMgr.h"
#include "game/mainui/AutoLoadingText.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

}  // namespace

void Loading::RegisterType() {
    UIFormType::Register<Loading>();
    AutoLoadingText::RegisterTemplate();
}

void Loading::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_LoadTextText, "LoadText");
    Bind(m_LoadingCanvasGroup, "");
}

void Loading::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    curLoadingTip = kCaption;
}

void Loading::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // This form of any_cast gives null instead of throwing. The payload must be exactly a
    // std::function<void()>; a bare lambda stored in the any would not match.
    if (const auto* action = std::any_cast<std::function<void()>>(&userData)) finishAc = *action;
    SetText(m_LoadTextText, curLoadingTip + ".");
    const int run = ++run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_LoadingCanvasGroup, 1, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            auto form = LiveForm<Loading>(self);
            if (!form || form->run_ != run) return;
            // A copy: the action may close or reopen this form.
            std::function<void()> action = form->finishAc;
            if (action) action();
            // If the action closed the form, run is out of date and the loop ends at its first
            // test.
            form->DotLoop(run).Forget();
        });
    IGameMgr::Current().SetCanExitGame(true);
}

engine::Task<> Loading::DotLoop(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // The form is looked up afresh for each test, so the coroutine does not hold it across the
    // waits.
    auto alive = [&] {
        auto form = LiveForm<Loading>(self);
        return form && form->run_ == run;
    };
    co_await engine::Delay(kFirstWaitSeconds);
    const char* dots[] = {".", "..", "..."};
    while (alive() && GameMgr::IsLoaded) {
        for (const char* d : dots) {
            SetText(m_LoadTextText, curLoadingTip + d);
            co_await engine::Delay(kDotSeconds);
            // This break leaves the inner loop, and the outer condition then ends the animation.
            // Testing after each 0.2 second step avoids finishing a whole 0.6 second cycle.
            if (!alive() || !GameMgr::IsLoaded) break;
        }
    }
    if (!alive()) co_return;
    if (CoreHotFix::UI) CoreHotFix::UI->Close<Loading>();
}

void Loading::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    // Back to transparent, so the next opening fades in from zero.
    if (m_LoadingCanvasGroup) m_LoadingCanvasGroup->SetAlpha(0);
    finishAc = {};
    CharacterMgr::ShowHeldCreationTips();
}

}  // namespace Halvoran
