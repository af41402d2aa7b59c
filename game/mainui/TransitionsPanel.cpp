/*
 * Plays the two-cloud transition as a chain of steps, each started by the end of the one before:
 * move in, run the middle action, hold, move out, run the final action, close. With the constants
 * of the class that is 0.4 s, 0.6 s and 0.4 s, about 1.4 s in all. Every new transition raises
 * run_, and each delayed step compares the number it was started with, so a replaced transition
 * ends without running its later actions. Delayed steps hold the form weakly and check that it
 * still exists.
 */
#include "game/mainui/TransitionsPanel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/LiveForm.h"
#include "game/mainui/TransitionsPara.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Anchored positions at which the clouds cover the screen; their rest positions are read from the
// form itself in OnInit.
constexpr engine::Vector2 kRightCloudCover{-84, -646};
constexpr engine::Vector2 kLeftCloudCover{174, 624};

engine::RectTransform* RectOf(engine::Image* image) {
    return image ? engine::RectTransform::Of(image->gameObject()) : nullptr;
}

}  // namespace

void TransitionsPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloudPanelRectTransform, "CloudPanel");
    Bind(m_Cloud_RightImage, "CloudPanel/Cloud_Right");
    Bind(m_Cloud_LeftImage, "CloudPanel/Cloud_Left");
}

void TransitionsPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    finishCloudAc = {};
    afterAc = {};
    // Read before the first move, while the clouds still stand where the form's layout put them.
    // ResetCloud and MoveBack both return to these values, so reading them in the middle of a
    // transition would make a covering position the new rest.
    leftCloudPrePos = RectOf(m_Cloud_LeftImage)->anchoredPosition();
    rightCloudPrePos = RectOf(m_Cloud_RightImage)->anchoredPosition();
}

void TransitionsPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ClearCloud();
    finishCloudAc = {};
    afterAc = {};
    // The payload may be a full para, a bare action that becomes the middle one, or nothing at
    // all; only some other type is logged. The transition plays in every case.
    if (const auto* para = std::any_cast<TransitionsPara>(&userData)) {
        finishCloudAc = para->midAction;
        afterAc = para->finishAction;
    } else if (const auto* action = std::any_cast<std::function<void()>>(&userData)) {
        finishCloudAc = *action;
    } else if (userData.has_value()) {
        engine::Log::Error(
            "TransitionsPanel: the payload is neither a TransitionsPara nor an action; "
            "the clouds pass without running anything");
    }
    CloudAni();
}

void TransitionsPanel::StartTransitionsCloud(std::function<void()> mid, std::function<void()> after) {
    finishCloudAc = std::move(mid);
    afterAc = std::move(after);
    CloudAni();
}

void TransitionsPanel::CloudAni() {
    if (IsDestroyed()) return;
    // Raised before anything is reset, so a callback of the previous run that still arrives no
    // longer matches.
    ++run_;
    const int run = run_;
    ResetCloud();
    engine::DOFade(m_Cloud_RightImage, 1, kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::DOFade(m_Cloud_LeftImage, 1, kMoveSeconds).SetEase(engine::Ease::Linear);
    MoveCloud(RectOf(m_Cloud_RightImage), kRightCloudCover.x, kRightCloudCover.y);
    std::weak_ptr<UIBase> self = weak_from_this();
    // Both clouds take the same time, so the completion of the left one stands for both.
    MoveCloud(RectOf(m_Cloud_LeftImage), kLeftCloudCover.x, kLeftCloudCover.y).OnComplete([self, run] {
        auto form = LiveForm<TransitionsPanel>(self);
        if (form && run == form->run_) form->OnCovered();
    });
}

void TransitionsPanel::ClearCloud() {
    for (auto it = clouds.rbegin(); it != clouds.rend(); ++it)
        if (engine::RectTransform* cloud = it->Get()) engine::GameObject::Destroy(cloud->gameObject());
    clouds.clear();
}

void TransitionsPanel::ResetCloud() {
    for (engine::Image* image : {m_Cloud_RightImage, m_Cloud_LeftImage}) {
        // A transition started over a running one takes the clouds from rest again.
        engine::DOKill(image);
        // The fade runs on the image and the move on its rect, so each target needs its own kill.
        engine::DOKill(RectOf(image));
        SetSpriteAlpha(image, 0);
    }
    RectOf(m_Cloud_LeftImage)->SetAnchoredPosition(leftCloudPrePos);
    RectOf(m_Cloud_RightImage)->SetAnchoredPosition(rightCloudPrePos);
}

engine::Tweener TransitionsPanel::MoveCloud(engine::RectTransform* cloud, float x, float y) {
    return engine::DOAnchorPos(cloud, {x, y}, kMoveSeconds);
}

void TransitionsPanel::OnCovered() {
    // Remembered before the action runs: if the action starts a new transition, run_ moves on and
    // this run must not go on to its wait.
    const int run = run_;
    // A copy: the action may start another transition, which replaces it while it runs.
    std::function<void()> mid = finishCloudAc;
    if (mid) mid();
    if (run == run_) WaitCovered(run).Forget();
}

engine::Task<> TransitionsPanel::WaitCovered(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    co_await engine::Delay(kCoveredSeconds);
    // The expired check comes first because the form may be gone after the delay, and IsDestroyed
    // reads a member of it.
    if (self.expired() || IsDestroyed() || run != run_) co_return;
    MoveBack();
}

void TransitionsPanel::MoveBack() {
    const int run = run_;
    engine::DOFade(m_Cloud_RightImage, 0, kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::DOFade(m_Cloud_LeftImage, 0, kMoveSeconds).SetEase(engine::Ease::Linear);
    MoveCloud(RectOf(m_Cloud_RightImage), rightCloudPrePos.x, rightCloudPrePos.y);
    std::weak_ptr<UIBase> self = weak_from_this();
    MoveCloud(RectOf(m_Cloud_LeftImage), leftCloudPrePos.x, leftCloudPrePos.y).OnComplete([self, run] {
        auto form = LiveForm<TransitionsPanel>(self);
        if (form && run == form->run_) form->OnUncovered();
    });
}

void TransitionsPanel::OnUncovered() {
    // A copy for the same reason as in OnCovered: the action may replace afterAc while it runs.
    std::function<void()> after = afterAc;
    if (after) after();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<TransitionsPanel>();
}

}  // namespace Halvoran
