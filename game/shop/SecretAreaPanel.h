#pragma once
// The secret area: the offering paid with years of life. It shows the lifetime left and what the offering
// takes, and on entry plays the offering animation and hands the offering to the offering window, which
// checks it and takes the years. Game time is paused while it is open; the back key closes it.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class SecretAreaPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12900;
    static constexpr double kLeastLife = 1000;
    static constexpr double kShownShare = 0.7;

    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_EnterButton = nullptr;
    engine::Text* m_LifeText = nullptr;
    engine::Text* m_CostLifeText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ShowLife(double life);
    void Enter();
    // The cost line for a lifetime: the not-enough text below 1000 years.
    static std::string CostText(double life);
    static std::string LifeText(double life);

private:
    // The lifetime of the player current at this opening; let go at close, so a later life is followed.
    SignalLink lifeLink_;
    bool backKeyPushed_ = false;
};

}  // namespace Halvoran
