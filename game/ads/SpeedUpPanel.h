#pragma once
// The timed offer banner: slides in from the right and counts 35 seconds down; a tap opens the
// confirmation box, and a watched video grants the banner's own reward (speed-up time, bag slots,
// experience, roam points, bait, a duel equipment).
#include <any>
#include <functional>
#include <string>

#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/platform/ADType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class SpeedUpPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12880;
    static constexpr int kCountdown = 35;
    static constexpr float kShownX = 380;
    static constexpr float kHiddenX = 730;
    static constexpr float kHiddenY = -510;
    static constexpr const char* kFailedKey = "[SpeedUpPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";
    static constexpr const char* kNoNetworkKey = "[DarkShopItemInfoLogic.9a17acda981f0cbd7405f43e09b96ea0]";
    static constexpr const char* kApoFullKey = "[SpeedUpPanelLogic.49bde887d318c9ea5657340569481ddf]";

    static inline ADType curAdType = ADType::None;

    static void RegisterType();
    // The countdown as shown: plain from 6 up, red from 5 down.
    static std::string CountText(int count);
    // Experience of the elixir offer for a gain rate, with or without speed-up time left.
    static double ExpElixirReward(double expIncSpeed, bool speedUpLeft);
    // Whether closing the banner leaves game time paused (a mini-game or a paused feature runs).
    static bool KeepsTimePaused(ADType type);

    engine::Button* m_ShowButton = nullptr;
    engine::RectTransform* m_ShowRectTransform = nullptr;
    engine::Text* m_ShowTitleText = nullptr;
    engine::Text* m_ShowDescText = nullptr;
    engine::Text* m_CountdownText = nullptr;
    engine::RectTransform* m_ConfirmBkgRectTransform = nullptr;
    engine::Image* m_RimImage = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescText = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Image* m_AdImageImage = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::Text* m_ConfirmInfoText = nullptr;
    engine::Button* m_CancelButton = nullptr;
    engine::Text* m_CancelInfoText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ShowClick();
    void ConfirmAdClick();
    void CancelClick();
    // Grants the reward of the current type.
    void ConfirmClick();
    void CloseAndReset(bool isActiveClose);
    void Hide();

    bool IsOpen() const { return isOpen; }
    int Count() const { return count_; }
    bool BoxShown() const;

private:
    static engine::Routine CountDown(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> weak,
                                     int run);
    void FillByType(ADType type);
    void ResetShowTime(bool isActiveClose);
    void CloseForm();
    void OnCloseAndReset(const std::any&) { CloseAndReset(false); }

    bool isOpen = false;
    int count_ = kCountdown;
    int run_ = 0;
};

}  // namespace Halvoran
