/*
 * Takes typed text from the player and hands it to one of three callbacks, picked by the kind of
 * input. OnOpen copies the kind and the callbacks out of the ConfirmInputPara, pauses the game and
 * ties the back key to the cancel button. OnConfirm then reads the field as a number, a checked
 * name or raw text, runs the matching callback and closes the form. OnClose lifts the pause, and
 * running_ keeps the two in step.
 */
#include "game/mainui/ConfirmInputPanel.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/ConfirmInputPara.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kNotChineseKey = "[ConfirmInputPanel.e079c16b853eb4cfc79b9fec7d27d73a]";
constexpr const char* kSensitiveKey = "[ConfirmInputPanel.4f1c35dc00770bc2c173360c258b5077]";

void Toast(const char* key) {
    Halvoran::Toast(GameText::GS(key));
}

void CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ConfirmInputPanel>();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Trims spaces and tabs, checks the shape by hand, then converts. " 12.5 " gives 12.5 and "1e3"
// gives 1000, while "12abc" and "1 2" fail. On failure value keeps what the caller put there.
bool ConfirmInputPanel::ParseCost(const std::string& text, float& value) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    std::string number = text.substr(begin, end - begin + 1);
    // from_chars takes no leading plus, so one is dropped. A lone "+" leaves an empty string,
    // whose index 0 still reads as the terminating null, and the digit count then refuses it.
    if (number[0] == '+') number.erase(0, 1);
    // A plain decimal number only: from_chars alone would also take "inf", "nan" and hexadecimal forms.
    std::size_t at = number[0] == '-' ? 1 : 0;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // do not.
    int digits = 0;
    while (at < number.size() && IsDigit(number[at])) ++at, ++digits;
    if (at < number.size() && number[at] == '.') {
        ++at;
        while (at < number.size() && IsDigit(number[at])) ++at, ++digits;
    }
    if (digits == 0) return false;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
        int exponentDigits = 0;
        while (at < number.size() && IsDigit(number[at])) ++at, ++exponentDigits;
        // An exponent needs a digit of its own: "2e3" goes on, "2e" and "2e+" are refused.
        if (exponentDigits == 0) return false;
    }
    if (at != number.size()) return false;
    float parsed = 0;
    // A well-formed number can still be out of range for a float: "1e99" passes the checks above
    // and is refused here through ec.
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

void ConfirmInputPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CostFieldInputField, "Rim/CostField");
    Bind(m_ConfirmButton, "Rim/Confirm");
    Bind(m_CancelButton, "Rim/Cancel");
    Bind(m_InfoText, "Rim/Info");
}

void ConfirmInputPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Added here and not in OnOpen, where opening the same form again would stack a second pair
    // and run each press twice.
    m_ConfirmButton->onClick().AddListener([this] { OnConfirm(); });
    m_CancelButton->onClick().AddListener([this] { OnCancel(); });
}

void ConfirmInputPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast yields null for an empty or different payload instead of
    // throwing.
    const ConfirmInputPara* para = std::any_cast<ConfirmInputPara>(&userData);
    if (!para) {
        engine::Log::Error("ConfirmInputPanel: opened without a ConfirmInputPara");
        // Cleared before the close, so that the OnClose it leads to returns early and does not
        // lift a pause this opening never made.
        running_ = false;
        CloseForm();
        return;
    }
    running_ = true;
    IGameMgr::Current().ChangeTimePauseState(true);
    // Drops what was typed at an earlier opening of the same form.
    m_CostFieldInputField->SetText("");
    SetText(m_InfoText, para->Info);
    finishAction = para->FinishAction;
    renameAction = para->RenameAction;
    curConfirmType = para->ConfirmType;
    strAction = para->StrAction;
    // Has to follow the assignment of curConfirmType, which it reads.
    SetKeyBoard();
    // The back key goes through the button's own event, so it takes the same path as a tap, sounds
    // included.
    PushBackKey(*this, [](ConfirmInputPanel& form) {
        // The dialog's entry outlives it on the back stack; a closed dialog has nothing to cancel.
        if (form.IsShown()) form.m_CancelButton->onClick().Invoke();
    });
}

void ConfirmInputPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (!running_) return;
    // Cleared with the first close, so a second one cannot resume game time again.
    running_ = false;
    IGameMgr::Current().ChangeTimePauseState(false);
}

float ConfirmInputPanel::GetCost() const {
    float value = 0;
    return ParseCost(m_CostFieldInputField->text(), value) ? value : 0;
}

// The character check sees the raw text, but the word filter sees the converted name, which is the
// one returned; what is judged is thus what the caller gets. OnConfirm takes an empty result as a
// refusal.
std::string ConfirmInputPanel::GetStr() const {
    const std::string& text = m_CostFieldInputField->text();
    if (!BeginWnd::CheckChinese(text)) {
        Toast(kNotChineseKey);
        return {};
    }
    std::string name = BeginWnd::ReplaceToChinese(text);
    if (FilterHelp::JudgeSensitiveWords(name)) {
        Toast(kSensitiveKey);
        return {};
    }
    return name;
}

void ConfirmInputPanel::SetKeyBoard() {
    keyboard_ = curConfirmType == ConfirmInputType::Cost ? Keyboard::NumberPad : Keyboard::NamePhonePad;
}

void ConfirmInputPanel::OnConfirm() {
    PlaySound(LibSounds::NormalButton);
    switch (curConfirmType) {
        case ConfirmInputType::Str: {
            // Taken out before it runs, so that it runs once however the dialog is pressed afterwards.
            auto action = std::move(strAction);
            // A moved-from std::function is left in an unspecified state, so it is emptied
            // explicitly for the test on a later press to work.
            strAction = {};
            if (action) action(m_CostFieldInputField->text());
            CloseForm();
            break;
        }
        case ConfirmInputType::Rename: {
            std::string name = GetStr();
            // Leaves before the action is taken out: after a refused name the dialog stays open
            // with renameAction intact, and the player can try again.
            if (name.empty()) return;
            auto action = std::move(renameAction);
            renameAction = {};
            if (action) action(name);
            CloseForm();
            break;
        }
        case ConfirmInputType::Cost: {
            auto action = std::move(finishAction);
            finishAction = {};
            // The field is read before the form closes. Text that is no number arrives as 0, just
            // like a typed "0".
            if (action) action(GetCost());
            CloseForm();
            break;
        }
        default:
            // An unknown kind is logged and runs no action; the dialog stays open and can still be
            // cancelled.
            engine::Log::Error("ConfirmInputPanel: no such kind of input " +
                               std::to_string(static_cast<int>(curConfirmType)));
            break;
    }
}

void ConfirmInputPanel::OnCancel() {
    PlaySound(LibSounds::NormalButton);
    PlaySound(LibSounds::CloseButton);
    CloseForm();
}

// True while the UI component returns this very object as its ConfirmInputPanel; without a UI
// component it counts as not shown.
bool ConfirmInputPanel::IsShown() const {
    return CoreHotFix::UI && CoreHotFix::UI->Get<ConfirmInputPanel>() == this;
}

}  // namespace Halvoran
