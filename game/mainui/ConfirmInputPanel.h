#pragma once
// The text-input dialog: a prompt over an input field that hands the typed value back to the sender as a
// number, as a name that passed the name rules, or as the raw text. It fully pauses game time while it
// is open, and its cancel button answers the back key.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Halvoran {

enum class ConfirmInputType : int32_t;

class ConfirmInputPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13500;

    // The on-screen keyboard a phone shows for the field.
    enum class Keyboard { NumberPad, NamePhonePad };

    std::function<void(float)> finishAction;
    std::function<void(const std::string&)> renameAction;
    ConfirmInputType curConfirmType{};
    std::function<void(const std::string&)> strAction;
    engine::InputField* m_CostFieldInputField = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Text* m_InfoText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // The field as a decimal number; 0 when it is none.
    float GetCost() const;
    // The field as a name of Chinese characters; empty, with a toast saying why, when it is refused.
    std::string GetStr() const;
    void SetKeyBoard();
    Keyboard CurKeyboard() const { return keyboard_; }

    // The field's text as a decimal number, if it is one.
    static bool ParseCost(const std::string& text, float& value);

private:
    void OnConfirm();
    void OnCancel();
    bool IsShown() const;

    Keyboard keyboard_ = Keyboard::NumberPad;
    // Set while an opening with its record runs: a refused opening pauses nothing and resumes nothing.
    bool running_ = false;
};

}  // namespace Halvoran
