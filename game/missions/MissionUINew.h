#pragma once
// One mission card on the board: the mission's title, rewards, time and cost while it is offered, its
// count-down while it runs and the claim button once it is finished. Touching an offered card starts the
// mission; the claim checks the bag, grants the rewards and has the board drop the token and the card.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class MissionLogic;

class MissionUINew : public UIRoot {
public:
    // The object template the board makes each card from.
    static constexpr const char* kTemplateName = "MissionUI";
    static constexpr const char* kShortColor = "#FF6161";
    static constexpr const char* kEnoughColor = "#616161";

    engine::Text* txtTitle = nullptr;
    engine::Text* rewardDesc = nullptr;
    engine::Text* timeNeed = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Button* btnGetReward = nullptr;
    engine::Button* btnTitleBkg = nullptr;
    engine::Text* startTip = nullptr;
    engine::Text* txtOtherRewardDesc = nullptr;
    engine::Text* txtNeedCount = nullptr;

    const std::shared_ptr<MissionLogic>& Logic() const { return logic; }

    // Binds the children once; the claim button claims, the touch area starts.
    void Init();
    void RefreshInfo(std::shared_ptr<MissionLogic> l);
    // The look of a mission made again from a save.
    void Load();
    void SetCanDoTip();
    void SetTime(float d);
    void ChangeInfoState();
    void StartMission();
    void GetMissionReward();
    bool HasEnoughRewardSlot();
    void ChangeShowState(bool isShow);
    void DestroySelf() override;

    void OnDestroy() override;

private:
    void StopFollowing();

    std::shared_ptr<MissionLogic> logic;
    int timeListener = 0;
};

// The board's attention mark: it shakes a few times whenever it shows.
class MissionRefreshTip : public UIRoot {
public:
    static constexpr float kDelaySeconds = 2;
    static constexpr int kShakes = 5;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Halvoran
