/*
 * Plays a timed search animation in a form of its own and then hands control to a callback. OnOpen
 * takes the callback out of the user data and calls StartAni, which resets the bar and the point
 * and starts three tweens side by side. The fill tween is the one that counts: its completion
 * leads to OnFilled, which runs the callback and closes the form.
 */
#include "game/sect/FindSectAni.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

}  // namespace

void FindSectAni::RegisterType() {
    UIFormType::Register<FindSectAni>();
}

void FindSectAni::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ProcessImage, "ProcessBkg/Process");
    Bind(m_PointRectTransform, "ProcessBkg/Point");
}

void FindSectAni::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    finishAction = {};
}

void FindSectAni::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    finishAction = {};
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Empty user
    // data is accepted quietly: the animation plays and nothing runs after it.
    if (const auto* action = std::any_cast<std::function<void()>>(&userData))
        finishAction = *action;
    else if (userData.has_value())
        engine::Log::Error("FindSectAni: opened with something that is no action; nothing runs after it");
    StartAni();
    IGameMgr::Current().SetCanExitGame(true);
}

void FindSectAni::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void FindSectAni::StartAni() {
    const int run = ++run_;
    // Tweens left running by an earlier opening must not finish this one.
    engine::DOKill(m_ProcessImage);
    engine::DOKill(m_PointRectTransform);
    m_ProcessImage->SetFillAmount(0);
    m_PointRectTransform->SetLocalPosition({kPointStartX, kPointStartY, 0});

    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFillAmount(m_ProcessImage, 1, kFillSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            auto form = LiveForm<FindSectAni>(self);
            if (form && form->run_ == run) form->OnFilled();
        });
    // Moves x from -300 to 300 in the fill's own time, so the point keeps pace with the bar; the
    // hops change y alone.
    engine::DOLocalMoveX(m_PointRectTransform, kPointTravel, kFillSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
    // Each loop lifts the point by 20 and lowers it again in 0.4 s, so six loops take 2.4 s and
    // end at the starting height just before the 2.5 s fill. The explicit target lets DOKill on
    // the point find the sequence.
    engine::Tween::Sequence()
        .Append(engine::DOLocalMoveY(m_PointRectTransform, kHopHeight, kHopSeconds)
                    .SetRelative()
                    .SetEase(engine::Ease::Linear))
        .Append(engine::DOLocalMoveY(m_PointRectTransform, -kHopHeight, kHopSeconds)
                    .SetRelative()
                    .SetEase(engine::Ease::Linear))
        .SetLoops(kHops)
        .SetTarget(m_PointRectTransform);
}

void FindSectAni::OnFilled() {
    // Taken out of the field before the call, so a second call of OnFilled finds nothing to run.
    std::function<void()> action = std::move(finishAction);
    finishAction = {};
    if (action) action();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FindSectAni>();
}

}  // namespace Halvoran
