#pragma once
// The temple: the money offering. It shows the money owned and what the offering takes, and on
// confirmation plays the offering animation and hands the offering to the offering window. Game time is
// paused while it is open; the back key closes it like its close button.
#include <any>
#include <functional>

#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class TemplePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12900;
    static constexpr float kShownShare = 0.7f;

    engine::Button* m_EnterButton = nullptr;
    engine::Text* m_MoneyText = nullptr;
    engine::Text* m_CostMoneyText = nullptr;
    engine::Button* m_CloseButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ShowMoney(double money);
    void Enter();

private:
    SignalLink moneyLink_;
    // Whether this opening's back-key entry is still on the stack: the back key takes it off itself.
    bool backKeyPushed_ = false;
};

}  // namespace Halvoran
