#pragma once
// The offline reward panel: opened by the title page for a living save, it shows what the years spent
// away will bring and lets the player take them once, or twice after a rewarded video. Until it is taken
// the game does not save; closing it lets time run and saves.
#include <any>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class OfflinePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12900;
    static constexpr float kSpinDegrees = -2700;
    static constexpr float kSpinSeconds = 3;

    static void RegisterType();

    engine::Text* m_TimeText = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Button* m_GetRewardButton = nullptr;
    engine::Button* m_GetDoubleButton = nullptr;
    engine::RectTransform* m_LoadingRect = nullptr;
    engine::Image* m_RimImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Waits for network time, then shows the offline years and what they bring.
    engine::Task<> RefreshInfo();
    // The time-away line for that many offline years.
    static std::string TimeText(float years);
    // Shows the spinner for one turn, then hides it and runs ac.
    void ShowLoading(std::function<void()> ac);
    // The rewarded video's outcomes.
    void OnAdSuccess();
    void OnAdFail();

private:
    void OnRefreshInfo();
    void OnGetReward();
    void OnGetDouble();
    // Without network time: tell the player, ask for the time again and wait for it.
    void RetryNetwork();
    // Pays the stored years times rate, once per opening, and closes the panel.
    void TakeReward(float rate);

    bool rewarded_ = false;
    int refreshRun_ = 0;
};

}  // namespace Halvoran
