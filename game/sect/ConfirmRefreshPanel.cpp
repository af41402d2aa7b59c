/*
 * Drives a dialog with three ways out: cancel, refresh for renown, or refresh after a rewarded
 * video. The panel changes no sects itself: each refresh posts a named message and then closes the
 * form. A video's outcome arrives later through a callback, which is moved to the main thread and
 * runs only if the form is still live.
 */
#include "game/sect/ConfirmRefreshPanel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kAdFailedKey = "[ConfirmRefreshPanel.2d187cc642cff05f1ae2f018c6fa9554]";

void CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ConfirmRefreshPanel>();
}

// Both video outcomes end here; on this platform it only writes a debug line.
void LoadNextVideo() {
    engine::Log::Debug("ConfirmRefreshPanel: no rewarded video to load on this platform");
}

}  // namespace

void ConfirmRefreshPanel::RegisterType() {
    UIFormType::Register<ConfirmRefreshPanel>();
}

// OnInit uses these three pointers without a null check, so the bindings must be in place before
// it runs and the paths must match the form's hierarchy.
void ConfirmRefreshPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CancelButton, "Rim/Cancel");
    Bind(m_ConfirmRefreshButton, "Rim/ConfirmRefresh");
    Bind(m_ADRefreshButton, "Rim/ADRefresh");
}

void ConfirmRefreshPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CancelButton->onClick().AddListener([this] { OnCancel(); });
    m_ConfirmRefreshButton->onClick().AddListener([this] { OnConfirmRefresh(); });
    m_ADRefreshButton->onClick().AddListener([this] { OnADRefresh(); });
}

void ConfirmRefreshPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The back key gets the same handler as the Cancel button, sound included.
    PushBackKey(*this, &ConfirmRefreshPanel::OnCancel);
}

void ConfirmRefreshPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void ConfirmRefreshPanel::OnCancel() {
    PlaySound(LibSounds::NormalButton);
    CloseForm();
}

void ConfirmRefreshPanel::OnConfirmRefresh() {
    PlaySound(LibSounds::NormalButton);
    Post("SectWndRefreshSectByRenown");
    // What follows the close uses the account singleton and no field of the panel. Keep it so, as
    // the form may be on its way out by then.
    CloseForm();
    // Counted on every press, also when the sect window finds the renown short.
    if (const std::shared_ptr<GeneralInfoLogic>& account = GeneralInfoLogic::Instance())
        account->AddRefreshSectByRenown();
}

void ConfirmRefreshPanel::OnADRefresh() {
    PlaySound(LibSounds::NormalButton);
    std::weak_ptr<UIBase> self = weak_from_this();
    // Turns a member function into a callback that may fire on another thread: the outer lambda
    // only queues the inner one, and the inner one looks the form up on the main thread. The weak
    // pointer keeps a long video from holding the form alive; an outcome for a form that is gone
    // is dropped.
    auto onMain = [self](void (ConfirmRefreshPanel::*outcome)()) {
        return [self, outcome] {
            engine::MainThread::Post([self, outcome] {
                if (auto form = LiveForm<ConfirmRefreshPanel>(self)) (form.get()->*outcome)();
            });
        };
    };
    ADMgr::ShowRewardVideo(ADType::RefreshSect, onMain(&ConfirmRefreshPanel::OnAdSuccess),
                           onMain(&ConfirmRefreshPanel::OnAdFail));
}

void ConfirmRefreshPanel::OnAdSuccess() {
    Post("SectWndCreateRandDetachedSect");
    CloseForm();
    LoadNextVideo();
    GameMgr::EventLogByEventType(EventLogType::AdSuc);
}

// The dialog stays open on failure, so the player can try again, pay renown or cancel.
void ConfirmRefreshPanel::OnAdFail() {
    Toast(GameText::GS(kAdFailedKey));
    LoadNextVideo();
}

}  // namespace Halvoran
