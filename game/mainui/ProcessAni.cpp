/*
 * Runs a timed progress form. OnOpen reads the ProcessPara, pauses game time and starts the fill;
 * the full bar closes the form, and OnClose then resumes time and runs the stored action. The
 * action belongs to the close and not to the full bar, so closing a running form early runs it
 * too.
 */
#include "game/mainui/ProcessAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/mainui/ChangeIconAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/roam/RoamPanel.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Closes by type instead of through a captured pointer, so the tween's completion holds no
// reference to the form.
void CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ProcessAni>();
}

}  // namespace

void ProcessAni::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ProcessImage, "ProcessBkg/Process");
    // The template is plain: the icon's widget class is put there here.
    engine::RectTransform* icon = nullptr;
    Bind(icon, "Icon");
    m_IconChangeIconAni = GetOrAddComponect<ChangeIconAni>(icon->gameObject());
}

void ProcessAni::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    finishAction = {};
}

void ProcessAni::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const ProcessPara* para = std::any_cast<ProcessPara>(&userData);
    // The pointer form of any_cast yields null for an empty or foreign payload instead of
    // throwing.
    if (!para) {
        engine::Log::Error("ProcessAni: opened without a ProcessPara");
        running_ = false;
        CloseForm();
        return;
    }
    running_ = true;
    IGameMgr::Current().ChangeTimePauseState(true);
    StartAni(*para);
}

void ProcessAni::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (!running_) return;
    running_ = false;
    // The roaming map keeps time paused for itself.
    if (!(CoreHotFix::UI && CoreHotFix::UI->Has<RoamPanel>()))
        IGameMgr::Current().ChangeTimePauseState(false);
    // Taken out before it runs: an action that opens this form again may store a new finishAction,
    // which clearing afterwards would wipe.
    std::function<void()> action = std::move(finishAction);
    finishAction = {};
    if (action) action();
}

void ProcessAni::StartAni(const ProcessPara& para) {
    finishAction = para.FinishAc();
    m_IconChangeIconAni->StartAni(para.Type());
    // A fill left running by an earlier opening must not close this one.
    engine::DOKill(m_ProcessImage);
    m_ProcessImage->SetFillAmount(0);
    engine::DOFillAmount(m_ProcessImage, 1, kFillSeconds).SetEase(engine::Ease::Linear).OnComplete(CloseForm);
}

}  // namespace Halvoran
