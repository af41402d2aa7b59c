#pragma once
// The mission board, one of the main windows: the normal, sect and rush tabs, the cards of the offered,
// running and finished missions, the tokens of running normal missions (the sect window holds those of
// sect missions), the free harmonics and the refresh count-down. It owns the missions' life on screen:
// drawing offers, making saved missions again, catching up time spent closed, routing claims and spawning
// rush jobs. Made once, hidden, with the main screens; its routines and messages run while it is closed.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/MissionEnums.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class GetMissionRewardPara;
class HarmonicsUI;
class MissionLogic;
class MissionUINew;
class RushJobUI;

class MissionWnd : public UIFormRoot {
public:
    static constexpr const char* kRoutineKey = "MissionWnd";
    static constexpr const char* kChosenTab = "Btn_Red_Small";
    static constexpr const char* kOtherTab = "Btn_Black_Small";
    static constexpr float kTokenStartX = -600;
    static constexpr float kTokenMinY = -25;
    static constexpr float kTokenMaxY = 300;
    static constexpr float kReadyStartX = -300;
    static constexpr float kReadyStep = 200;
    static constexpr float kStepSeconds = 2;

    static void RegisterType();

    std::vector<MissionUINew*> normalMissions;
    std::vector<MissionUINew*> sectMissions;
    std::vector<RushJobUI*> rushJobList;
    Config::RushJobType preRushJobType = Config::RushJobType::Inspiration;
    std::vector<HarmonicsUI*> curHarmonicsUis;
    std::map<Config::MissionType, engine::Button*> changeButtonDic;
    Config::MissionType curMissionType = Config::MissionType::Normal;

    engine::Text* m_CanDoNumText = nullptr;
    engine::Text* m_RefreshTimeText = nullptr;
    engine::RectTransform* m_DoAreaRectTransform = nullptr;
    engine::RectTransform* m_ReadyAreaRectTransform = nullptr;
    engine::Button* m_NormalMissionButton = nullptr;
    engine::Button* m_RushMissionButton = nullptr;
    engine::Button* m_SectMissionButton = nullptr;
    engine::RectTransform* m_ContentRectTransform = nullptr;
    engine::Text* m_RushJobDescText = nullptr;
    engine::Button* m_ADRefreshButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRelease() override;

    // ---- Offers ----
    void RefreshMission();
    void RefreshMissionByType(const Config::MissionType& type);
    void ClearMission(const Config::MissionType& type);
    // Draws up to count missions of the type onto the board, one card after the other.
    engine::Task<> DrawBatch(Config::MissionType type, int count);
    void LoadMission();
    // The time spent closed, taken off every running mission's card.
    void DealMissionPassed();

    // ---- Running and claiming ----
    void SpawnHarmonics(const std::shared_ptr<MissionLogic>& mission);
    void FlyToReadyArea(HarmonicsUI* const& token);
    void GetMissionReward(const GetMissionRewardPara& para);
    void RemoveNewMission(const std::shared_ptr<MissionLogic>& mission);
    void RemoveReadyTrans(const std::shared_ptr<MissionLogic>& mission);
    void SetTipState(const bool& state);
    static float FreeReadyX(const std::vector<float>& finishedXs);

    // ---- Tabs and texts ----
    void ChangeBtnState(const Config::MissionType& type);
    void RefreshTextTime();
    void RefreshCanDoNum();
    void RefreshCanDoTip();
    void RebuildContent();

    // ---- Rush jobs ----
    engine::Task<> CreateRushJob();
    void RefreshRushJobTime();
    void RemoveRushJob(RushJobUI* const& job);
    // One step of the rush-job routine's count-down; true when a job is due.
    bool StepRushCd(float& cd);

    // ---- Leaving the sect ----
    void HideSectBtnOnDefect();
    void ClearSectMissionOnDefect();

    void RefreshByVideo();

private:
    engine::Task<MissionUINew*> MakeCard(std::shared_ptr<MissionLogic> mission);
    engine::Task<> LoadCards(Config::MissionType type);
    engine::Task<> SpawnToken(std::shared_ptr<MissionLogic> mission);
    static engine::Routine RushJobRoutine(std::weak_ptr<UIBase> self);
    std::vector<MissionUINew*>& Cards(Config::MissionType type);
    void ShowTab(Config::MissionType type, bool show);
    void ShowSectTab(bool show);

    // How often each kind's offers were cleared (normal, sect): a batch begun before a clear is dropped.
    int clears_[2] = {0, 0};
    SignalLink canDoLink_;
    SignalLink refreshTimeLink_;
};

}  // namespace Halvoran
