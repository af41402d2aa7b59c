#pragma once
// The token of a running mission: its clock (one tick of the mission per 1 / speed real seconds, also
// while game time is paused), a progress bar and a figure drifting across the do area; once the mission
// is finished it takes the finished look, asks its window for a ready slot and becomes the claim button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class MissionLogic;

class HarmonicsUI : public UIRoot {
public:
    static constexpr const char* kTemplateName = "HarmonicsUI";
    static constexpr const char* kRoutineKey = "HarmonicsUI";
    static constexpr const char* kFinishSprite = "MissionFinish";
    static constexpr const char* kFinishBarSprite = "MissionFinishPro";
    static constexpr float kFlyX = 700;
    static constexpr float kFlyMinY = -25;
    static constexpr float kFlyMaxY = 375;
    static constexpr float kFlyMinSeconds = 5;
    static constexpr float kFlyMaxSeconds = 9;

    // The first free spot of a window's ready row, from `startX` in steps of `step`, past the finished ones.
    static float FreeReadyX(float startX, float step, const std::vector<float>& finishedXs);
    // Makes a token of the mission in `area` at x and a height drawn from minY to maxY. Null when the
    // template could not be made (logged for `owner`), the area went, or `alive` says its window did.
    static engine::Task<HarmonicsUI*> Spawn(engine::GameObject* area, std::function<bool()> alive,
                                            std::string owner, float x, float minY, float maxY,
                                            std::shared_ptr<MissionLogic> mission);
    // Takes the mission's token out of `tokens`, off the player's running missions (of the board when
    // `isNormal`, else of the sect) and off the screen; nothing when no token is the mission's.
    static void TakeOut(std::vector<HarmonicsUI*>& tokens, const std::shared_ptr<MissionLogic>& mission,
                        bool isNormal);
    // Moves a finished token of `tokens` into the ready row at its free spot, where it bobs; false when the
    // token is not one of them or has nowhere to go.
    static bool FlyToReady(HarmonicsUI* token, const std::vector<HarmonicsUI*>& tokens,
                           engine::RectTransform* readyArea, float startX, float step);

    engine::Text* txtTime = nullptr;
    engine::Image* imgProcess = nullptr;
    engine::GameObject* rewardTip = nullptr;
    engine::Image* sword = nullptr;
    engine::Image* personRim = nullptr;
    engine::Button* button = nullptr;
    bool stopFly = false;
    engine::TweenHandle fly_0;
    engine::TweenHandle fly_1;
    // Set when the object is destroyed; the clock itself goes by a handle to the token.
    bool isDestroy = false;

    const std::shared_ptr<MissionLogic>& Logic() const { return missionLogic; }
    engine::Vector3 AimReadyPos() const { return aimReadyPos; }
    void SetAimReadyPos(engine::Vector3 v) { aimReadyPos = v; }

    // Binds once, keeps the mission and starts its clock under "HarmonicsUI<id>".
    void Init(std::shared_ptr<MissionLogic> logic);
    void RefreshProcess();
    void ReadyToGetReward();
    // The press on a finished token.
    void Claim();

    void OnDestroy() override;

private:
    static engine::Routine Domission(engine::Ref<HarmonicsUI> token, std::shared_ptr<MissionLogic> mission);
    static engine::Routine Fly(engine::Ref<HarmonicsUI> token);
    void ShowFinished();
    void Face(float x);

    std::shared_ptr<MissionLogic> missionLogic;
    engine::Vector3 aimReadyPos{};
    engine::TweenHandle fill;
};

}  // namespace Halvoran
