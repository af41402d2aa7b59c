#pragma once
// The confirm dialog: a message with a confirm and a cancel button, or a single one, that runs the
// sender's action for the button pressed. It is how the game asks before it spends, leaves, deletes or
// quits. It does not pause game time but keeps random events away while it is open, and its cancel
// button answers the back key.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ConfirmPara;

class ConfirmPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13460;

    // Makes the form known by name and lets the settings form (framework) open it.
    static void RegisterType();
    // Opens the form over the others with the record; logged when there is no UI.
    static void Ask(const ConfirmPara& para);
    // The same with only a text, the confirm action and optionally the cancel action.
    static void Ask(const std::string& text, std::function<void()> confirm,
                    std::function<void()> cancel = {});

    std::function<void()> clickAction;
    std::function<void()> cancelAction;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Text* m_txtConfirmText = nullptr;
    engine::Text* m_txtCancelText = nullptr;
    engine::RectTransform* m_CancelRectTransform = nullptr;
    engine::RectTransform* m_ConfirmRectTransform = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Shows one or both buttons with their labels and actions, and spaces the message.
    void RefreshPanelUI(const ConfirmPara& para);
    // Lets random events fire again.
    void ResetPanel();
    void ResetAction();

private:
    void OnConfirm();
    void OnCancel();
    bool IsShown() const;

    // Set while an opening with its record runs: a refused opening blocks nothing and frees nothing.
    bool running_ = false;
};

}  // namespace Halvoran
