#pragma once
// The title page: a first view waiting for the first tap, then a second view under the save-slot chooser,
// with the handbook and achievements entries. Game time stands while it is open. Closing it (a slot was
// chosen) settles the offline reward of a living save, which is what lets the game save again.
#include <any>
#include <functional>

#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Halvoran {

class AntiAddictionMask;
class AuthenticationPanel;

class BeginPage : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13400;
    static constexpr const char* kClickTipKey = "[BeginPage.cb8e9a9c70136208b10229237d55f40b]";
    // How long the offline reward waits for network time before it is settled as nothing granted.
    static constexpr double kInternetWaitSeconds = 10.0;

    static void RegisterType();

    engine::Button* m_ForeignBkgMaskButton = nullptr;
    engine::RectTransform* m_BeginPageRectTransform = nullptr;
    engine::RectTransform* m_ChuanRectTransform = nullptr;
    engine::RectTransform* m_ClickTipRectTransform = nullptr;
    engine::RectTransform* m_AntiAddictionMaskRectTransform = nullptr;
    AntiAddictionMask* m_AntiAddictionMaskAntiAddictionMask = nullptr;
    AuthenticationPanel* m_AuthenticPageAuthenticationPanel = nullptr;
    engine::Image* m_PersonImage = nullptr;
    engine::RectTransform* m_LogoRectTransform = nullptr;
    engine::RectTransform* m_FeijianRectTransform = nullptr;
    engine::Button* m_ManualEntryButton = nullptr;
    engine::RectTransform* m_ManualEntryRectTransform = nullptr;
    engine::Button* m_AchieveEntryButton = nullptr;
    engine::RectTransform* m_Logo_TCRectTransform = nullptr;
    engine::Text* m_ClickTipText = nullptr;
    engine::RectTransform* m_ForeignLoadingRectTransform = nullptr;
    engine::RectTransform* m_DomesticLoadingRectTransform = nullptr;
    engine::Button* m_PrivicayButton = nullptr;
    engine::Toggle* m_AgreePrivicayTogToggle = nullptr;
    engine::Button* m_BkgMaskButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // Hides both logos, the flying sword and the tap hint (the slot chooser covers the page).
    void HideInfo();
    // The endless drift of the boat: 670 right in 5 s, back 1340 at once, again.
    void Move();

    // Waits, a frame at a time, for network time, then opens the offline reward. Without network time
    // within kInternetWaitSeconds the reward is settled as nothing granted, so the session can save.
    static engine::Task<> WaitOfflineReward();

private:
    void OnFirstTap();
    void OnSecondTap();
    void OnManualEntry();
    void OnAchieveEntry();
    engine::Task<> ReloadEvents();
};

}  // namespace Halvoran
