#pragma once
// The home screen of a life: the running player, three layers of mountains, the current weather with
// its remaining time, the slots for timed event buttons and the entry to the power transfer room. It
// also owns the life's weather countdown, which keeps running while the window is closed, and it is the
// one receiver through which the game changes the weather. It neither pauses game time nor pushes a
// back-key action.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/mainui/MountainType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EnvironmentLogic;
class EventItemLogic;
class EventSpawnArea;
class PlayerLogic;
class PlayerPracticeAni;
class SpawnEventBtnPara;

class MainWnd : public UIFormRoot {
public:
    static constexpr float kEnvStepSeconds = 2;
    static constexpr float kIconTurnSeconds = 0.6f;
    static constexpr int kLastingEnvironmentId = 4;
    // Rest heights of the back, middle and front mountains; each sinks by kMountainSink while it shrinks.
    static constexpr float kMountainBackY = 945;
    static constexpr float kMountainMiddleY = 698;
    static constexpr float kMountainFrontY = 625;
    static constexpr float kMountainSink = 90;
    static constexpr const char* kEnvLastingText = "[MainWnd.Environment.d295b0143625f82824b05bd83f2e76aa]";
    static constexpr const char* kEnvPatternText = "[MainWnd.Environment.29af329e8672b7d79246bb488867c6ef]";
    static constexpr const char* kArcheryRefusalText =
        "[MainWnd.Environment.c1df708b4e685c877a029251e37bbe09]";

    // Makes the form known by name to the window manager and the navigation bar.
    static void RegisterType();

    engine::Ref<engine::GameObject> envEffect;
    engine::CancellationTokenSource _changeTokenSource;
    MountainType curMountainType = MountainType::Normal;
    PlayerPracticeAni* m_PlayerPlayerPracticeAni = nullptr;
    engine::RectTransform* m_EventAreaRectTransform = nullptr;
    engine::RectTransform* m_MountainBackRectTransform = nullptr;
    engine::RectTransform* m_MountainFrontRectTransform = nullptr;
    engine::RectTransform* m_MountainMiddleRectTransform = nullptr;
    engine::Image* m_MountainMiddleImage = nullptr;
    engine::Image* m_MountainFrontImage = nullptr;
    engine::Image* m_MountainBackImage = nullptr;
    engine::Image* m_CurEnvironmentImage = nullptr;
    engine::Image* m_NextEnvironmentImage = nullptr;
    engine::Text* m_DescTxtText = nullptr;
    engine::Button* m_PowerTransRoomEnterButton = nullptr;

    const std::vector<engine::Ref<EventSpawnArea>>& EventSpawnAreas() const { return eventSpawnAreas; }
    void SetEventSpawnAreas(std::vector<engine::Ref<EventSpawnArea>> v) { eventSpawnAreas = std::move(v); }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void InitEnvironment();
    // Shows the weather, starts a new countdown and replaces the weather's effect object.
    void SetEnvironmentInfo(const std::shared_ptr<EnvironmentLogic>& logic, float dura);
    void RefreshEnvironmentInfo(const std::shared_ptr<EnvironmentLogic>& logic, float dura);
    // Starts a countdown of the current player's weather and returns at once.
    void AutoChangeEnvironment();
    // The same id restarts the weather's duration; a negative id draws another weather.
    void ChangeEnv(int id);
    void SetMainWndIcon(int envId);
    // Without a free slot the request is dropped and its success action does not run.
    void CreateBtnEvent(const SpawnEventBtnPara& para);
    bool JudgeCanSpawnEvent() const;
    // Starts the mountain change and returns at once.
    void MountainAni();
    void RefreshMountain();

    // The description shown for a weather with the remaining duration.
    static std::string EnvironmentText(const EnvironmentLogic& logic, float dura);

private:
    void OnChangeEnv(const int& id);
    void RollGreatEvent(PlayerLogic& player);
    void ReplaceEnvEffect(const std::shared_ptr<EnvironmentLogic>& logic);
    void OpenPowerTransRoom();

    std::vector<engine::Ref<EventSpawnArea>> eventSpawnAreas;
    // Tells a late effect object whether it is still the one wanted.
    int envEffectGeneration = 0;
};

}  // namespace Halvoran
