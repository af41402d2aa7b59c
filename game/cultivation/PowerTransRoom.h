#pragma once
// The power transfer room: what the player's room gathered while years passed (exp and years of life, as
// two reward widgets) and the years since the last claim, with one claim button. It follows the player's
// room events while open and does not pause time.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

// One amount of the room: its icon, title and count.
class PowerTransRewardUI : public UIRoot {
public:
    Config::RewardType RewardType() const { return rewardType; }
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtCount = nullptr;

    void Init(Config::RewardType type);
    // From the player's stored amount; other types than exp and life show nothing.
    void RefreshRewardValue();
    // The count line of an amount (amounts below 10,000 rounded down).
    static std::string CountText(Config::RewardType type, double value);

private:
    Config::RewardType rewardType = Config::RewardType::Exp;
};

class PowerTransRoom : public UIFormRoot {
public:
    static constexpr const char* kRewardTemplate = "ui/PowerTransRewardUI.json";
    static constexpr int kSortingOrder = 10100;

    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_RewardContentRectTransform = nullptr;
    engine::Button* m_GetRewardButton = nullptr;
    engine::Text* m_PassedYearsText = nullptr;
    engine::CanvasGroup* m_PowerTransRoomCanvasGroup = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    std::vector<PowerTransRewardUI*> rewards;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // The claim as the player sees it: the toast, the transfer, the save.
    void GetPowerTransRommRewards();
    void CreateRewards();
    void DestroyRewards();
    void RefreshRewardsByType(Config::RewardType type);
    void RefreshRewardsExp(double);
    void RefreshRewardsRealLife(double);
    void RefreshPowerTransRoomEffectYears(float years);
    // The years line of a number of years, in default float formatting.
    static std::string YearsText(float years);

private:
    // One widget; false when the room closed or the template failed meanwhile.
    engine::Task<bool> CreateRewardHelp(Config::RewardType type, int run);
    engine::Task<> CreateBoth(int run);
    void CloseClick();
    void CloseSelf();

    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    SignalLink expLink, lifeLink, yearsLink;
    int run_ = 0;
};

}  // namespace Halvoran
