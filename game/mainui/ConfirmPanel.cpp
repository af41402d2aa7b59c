/*
 * Puts a question to the player with one or two buttons and runs the callback of the one pressed.
 * Requests made here, from either Ask or the settings hook, become a ConfirmPara that travels to
 * the form inside a std::any. OnOpen empties the old actions, lets RefreshPanelUI set the layout
 * and the new ones, and holds random events back; OnClose releases them. running_ pairs those last
 * two steps.
 */
#include "game/mainui/ConfirmPanel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/setting/SettingHooks.h"
#include "game/common/ConfirmPara.h"
#include "game/common/UiPost.h"
#include "game/events/RandEventMgr.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

}  // namespace

void ConfirmPanel::Ask(const ConfirmPara& para) {
    if (CoreHotFix::UI)
        CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
    else
        engine::Log::Error("ConfirmPanel: no UI to ask \"" + para.ConfirmInfo() + "\"");
}

void ConfirmPanel::Ask(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    ConfirmPara para;
    para.SetConfirmInfo(text).SetConfirmAction(std::move(confirm));
    // Set only when given, so that without a cancel action the record keeps its own default.
    if (cancel) para.SetCancelAction(std::move(cancel));
    Ask(para);
}

void ConfirmPanel::RegisterType() {
    UIFormType::Register<ConfirmPanel>();
    // The settings form asks through this hook, so RegisterType has to run before it can reach the
    // dialog.
    SettingHooks::OpenConfirm = [](const std::string& text, std::function<void()> onConfirm) {
        ConfirmPara para;
        para.SetConfirmInfo(text).SetConfirmAction(std::move(onConfirm));
        Ask(para);
    };
}

void ConfirmPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ConfirmButton, "Rim/Options/Confirm");
    Bind(m_CancelButton, "Rim/Options/Cancel");
    Bind(m_InfoText, "Rim/Info");
    Bind(m_txtConfirmText, "Rim/Options/Confirm/txtConfirm");
    Bind(m_txtCancelText, "Rim/Options/Cancel/txtCancel");
    Bind(m_CancelRectTransform, "Rim/Options/Cancel");
    Bind(m_ConfirmRectTransform, "Rim/Options/Confirm");
}

void ConfirmPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ConfirmButton->onClick().AddListener([this] { OnConfirm(); });
    m_CancelButton->onClick().AddListener([this] { OnCancel(); });
}

void ConfirmPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const ConfirmPara* para = std::any_cast<ConfirmPara>(&userData);
    if (!para) {
        // Nothing to ask: an empty modal dialog would only stand in the way.
        engine::Log::Error("ConfirmPanel: opened without a ConfirmPara");
        // Cleared before the close, so that the OnClose it leads to does not release random events
        // this opening never held back.
        running_ = false;
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ConfirmPanel>();
        return;
    }
    running_ = true;
    // Has to come before RefreshPanelUI: the one-button layouts set a single action, and the other
    // would remain from the previous question.
    ResetAction();
    SetText(m_InfoText, para->ConfirmInfo());
    RefreshPanelUI(*para);
    RandEventMgr::Instance()->SetDontTriggerEvent(true);
    PushBackKey(*this, [](ConfirmPanel& form) {
        // A dialog already answered stays on the back stack; pressing its cancel then would undo the answer.
        if (form.IsShown()) form.m_CancelButton->onClick().Invoke();
    });
}

void ConfirmPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (!running_) return;
    // Cleared with the first close, so a repeated one does not release random events again.
    running_ = false;
    ResetPanel();
}

// Picks one of three layouts. DoubleOptions is tested first, so IsSingleConfirm counts only for
// the other tip types. The form may be shown again with a different layout, so each branch sets
// visibility and size anew.
void ConfirmPanel::RefreshPanelUI(const ConfirmPara& para) {
    if (m_InfoText) m_InfoText->SetLineSpacing(para.IsRoamAd() ? 0.6f : 0.8f);
    if (para.ConfirmTipType() == ConfirmTipType::DoubleOptions) {
        SetActive(m_ConfirmRectTransform, true);
        SetActive(m_CancelRectTransform, true);
        // Two buttons share the row at 180 by 71 each; a button on its own grows to 250 by 100.
        m_ConfirmRectTransform->SetSizeDelta({180, 71});
        m_CancelRectTransform->SetSizeDelta({180, 71});
        clickAction = para.ConfirmAction();
        cancelAction = para.CancelAction();
        SetText(m_txtConfirmText, para.ConfirmBtnInfo());
        SetText(m_txtCancelText, para.CancelBtnInfo());
    } else if (para.IsSingleConfirm()) {
        SetActive(m_ConfirmRectTransform, true);
        SetActive(m_CancelRectTransform, false);
        m_ConfirmRectTransform->SetSizeDelta({250, 100});
        // cancelAction stays empty in this layout, so a cancel from the back key closes the dialog
        // without running the confirm action.
        clickAction = para.ConfirmAction();
        SetText(m_txtConfirmText, para.ConfirmBtnInfo());
    } else {
        // What remains is a notice with just the cancel button, and clickAction stays empty.
        SetActive(m_ConfirmRectTransform, false);
        SetActive(m_CancelRectTransform, true);
        m_CancelRectTransform->SetSizeDelta({250, 100});
        cancelAction = para.CancelAction();
        SetText(m_txtCancelText, para.CancelBtnInfo());
    }
}

void ConfirmPanel::ResetPanel() {
    RandEventMgr::Instance()->SetDontTriggerEvent(false);
}

void ConfirmPanel::ResetAction() {
    clickAction = {};
    cancelAction = {};
}

void ConfirmPanel::OnConfirm() {
    PlaySound(LibSounds::NormalButton);
    // A copy: the action may open the dialog again, which replaces the stored one while it runs.
    std::function<void()> action = clickAction;
    // Closed before the action runs: an action that asks a follow-up question opens this same
    // form, and a close after it would shut the new question.
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ConfirmPanel>();
    if (action) action();
}

void ConfirmPanel::OnCancel() {
    PlaySound(LibSounds::NormalButton);
    // The copy keeps the callable alive while it runs, even if it leads to a new opening that
    // empties cancelAction.
    std::function<void()> action = cancelAction;
    if (action) action();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ConfirmPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(true, false);
}

// Compares identity, so the back stack's old entry for a closed or replaced dialog does nothing
// when its turn comes.
bool ConfirmPanel::IsShown() const {
    return CoreHotFix::UI && CoreHotFix::UI->Get<ConfirmPanel>() == this;
}

}  // namespace Halvoran
