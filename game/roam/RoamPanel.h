#pragma once
// The roaming map: a scrolling column of buildings the player visits with roam points (the normal map), or
// the duel climb one building at a time (the duel map). A visit draws one of the building's events and
// hands it to the choice group; the dialogue group shows an event's talk. Time stays paused while it is
// open. Its buildings of a normal trip are kept on the player, so the map rebuilds the same trip after a
// mini-game or a battle closed it.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RoamEnums.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UiGroupRoot.h"
#include "game/common/SignalLink.h"
#include "game/roam/RoamParas.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Halvoran {

namespace Config {
struct RoamBuildingData;
struct RoamEventData;
struct RoamEventOptionData;
struct OptionEffectData;
struct RewardData;
struct ApoRewardData;
struct ApoRewardOptionData;
}  // namespace Config

class ApoAttrInfo;
class ArrowTipAni;
class CharacterLogic;
class LvIconInfo;
class RoamBuildingLogic;
using Config::ConfirmButtonType;
using Config::RoamEventOptionType;
using Config::RoamOptionType;

// One building on the map.
class RoamBuilding : public UiGroupRoot {
public:
    static constexpr const char* kTemplate = "RoamBuilding";
    static constexpr const char* kLastIcon = "ApoBuilding_Last";

    engine::Button* m_IconButton = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::RectTransform* m_IconRect = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::GameObject* m_LockRing0 = nullptr;
    engine::GameObject* m_LockRing1 = nullptr;

    const std::shared_ptr<RoamBuildingLogic>& Logic() const { return logic; }
    RoamType CurRoamType() const { return roamType; }
    bool IsLast() const { return isLast; }

    void InstallField() override;
    // A RoamBuildingPara shows its building.
    void OnInit(const std::any& userData) override;
    void RefreshInfo(std::shared_ptr<RoamBuildingLogic> l);
    void OnIconClick();
    void ClickArea(const std::shared_ptr<RoamBuildingLogic>& l);
    // Both lock rings open up and fade.
    void UnlockAni();

private:
    void SetGray(bool gray);
    // Once the row's picture has loaded: lock rings, size and the random duel look by the row.
    void ShowRowLook(const Config::RoamBuildingData& row);
    void ShowLastLook();

    std::shared_ptr<RoamBuildingLogic> logic;
    RoamType roamType = RoamType::Normal;
    bool isLast = false;
    int lookRun = 0;
};

namespace RoamPanelNS {

// The talk of an event between the player (left) and the event's character (right).
class RoamDialogUIGroup : public UiGroupRoot {
public:
    static constexpr float kTypeSeconds = 1.f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kArrowDistance = 10;

    engine::Image* m_LeftImage = nullptr;
    engine::Image* m_RightImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Button* m_ClickAreaButton = nullptr;
    engine::GameObject* m_Bkg = nullptr;
    ArrowTipAni* m_Arrow = nullptr;

    bool IsShowInfoAni() const { return isShowInfoAni; }
    int CurIndex() const { return curIndex; }
    std::size_t LineCount() const { return dialogs.size(); }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;
    void ResetRole();
    void SetInfo(const std::vector<Config::SocialWords>& words);
    // Each click: finishes the line being typed, else types the next, else ends the talk.
    void ShowRoamDialog();
    void SpeakWords(const BaseDialogLogic& line);
    void ChangeRoleAni(bool left, bool needJudge);
    void SetBkgShown(bool shown);

private:
    bool isShowInfoAni = false;
    bool isLeft = false;
    int curIndex = 0;
    std::function<void()> finishAc;
    DialogRole left;
    DialogRole right;
    std::vector<BaseDialogLogic> dialogs;
    engine::TweenHandle infoTween;
};

// The drawn event: its description and its options; runs the chosen option's effects one by one.
class RoamChoosePanelUIGroup : public UiGroupRoot {
public:
    static constexpr double kTicketMoney = 1500;

    engine::Text* m_DescText = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Image* m_EventPicImage = nullptr;
    engine::Button* m_LeftButton = nullptr;
    engine::Image* m_LeftButtonImage = nullptr;
    engine::Text* m_LeftInfoText = nullptr;
    engine::Text* m_LeftUpInfoText = nullptr;
    engine::Image* m_LeftIconImage = nullptr;
    engine::Button* m_RightButton = nullptr;
    engine::Text* m_RightInfoText = nullptr;
    engine::Text* m_RightUpInfoText = nullptr;
    engine::Image* m_RightIconImage = nullptr;

    RoamType CurRoamType() const { return curRoamType; }
    void SetCurRoamType(RoamType t) { curRoamType = t; }
    const std::shared_ptr<Config::RoamEventData>& CurEventData() const { return curEventData; }
    int CurOptionEffectIndex() const { return curOptionEffectIndex; }
    const std::shared_ptr<CharacterLogic>& RoamEventNPC() const { return roamEventNPC; }
    const std::string& RewardInfo() const { return rewardInfo; }
    // Counts events, so that a hand-back meant for an earlier one is told apart.
    int EventRun() const { return eventRun; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    // A RoamEventData.
    void OnOpen(const std::any& userData) override;
    void RefreshRoamEventInfo(const std::shared_ptr<Config::RoamEventData>& event);
    void SetOptionInfo(ConfirmButtonType button, RoamEventOptionType optionType);
    void RefreshIcon(const std::shared_ptr<RoamBuildingLogic>& l);
    void ChooseOption(ConfirmButtonType button);
    void CreateCharacterAhead(const std::vector<std::shared_ptr<Config::OptionEffectData>>& effects);
    static std::shared_ptr<CharacterLogic> CreateNpcByOptionType(RoamOptionType type);
    engine::Task<> TakeOptionEffectByIndex(int index);
    void TakeNextOptionEffect();
    void ContinueRoam();
    static void SetTransitionsEffect(std::function<void()> action);
    // Grants the rows that pass their rate, at most totalCount of them when it is above 0, with a tip.
    static void GetRewardByRewardConfig(const std::vector<Config::RewardData>* rewards, int totalCount);
    void GetApoReward(const Config::ApoRewardOptionData& data);
    void GetApoRewardHelp(const std::vector<Config::ApoRewardData>* rows);
    // The continuation an effect hands to the form or battle it opens: it continues this event only.
    std::function<void()> NextOfThisEvent();

private:
    void OnHandBack();
    void AppendRewardInfo(const std::string& line);
    bool RunEffect(const Config::OptionEffectData& effect);

    std::shared_ptr<Config::RoamEventData> curEventData;
    std::vector<std::pair<ConfirmButtonType, const Config::RoamEventOptionData*>> curOptionDataDic;
    int curOptionEffectIndex = 0;
    const Config::RoamEventOptionData* curOption = nullptr;
    std::shared_ptr<CharacterLogic> roamEventNPC;
    RoamType curRoamType = RoamType::Normal;
    std::string rewardInfo;
    int eventRun = 0;
    // An event's effects are under way (a hand-back outside one is stale).
    bool running = false;
};

}  // namespace RoamPanelNS

class RoamPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;
    static constexpr int kBatchCount = 4;
    static constexpr int kFirstCount = 3;
    static constexpr float kBuildingX = 252;
    static constexpr float kBuildingStep = 591;
    static constexpr float kBuildingTop = -282;
    static constexpr float kDrift = 76;
    static constexpr float kTileStep = 2288;
    static constexpr float kMapHeight = 2364;
    static constexpr float kMapWidth = 1044;
    static constexpr float kApoStep = 395;
    static constexpr float kApoX = 350;
    static constexpr int kApoCycle = 7;

    // Set when a normal map opens; cleared by the normal return and when a duel map opens.
    static bool IsInRoam;

    static void RegisterType();

    engine::GameObject* m_NormalMap = nullptr;
    engine::GameObject* m_NormalBkg = nullptr;
    engine::GameObject* m_ApoMap = nullptr;
    engine::GameObject* m_ApoBkg = nullptr;
    engine::ScrollRect* m_NormalScrollRect = nullptr;
    engine::RectTransform* m_ContentRect = nullptr;
    engine::RectTransform* m_BuildingAreaRect = nullptr;
    engine::RectTransform* m_PathAreaRect = nullptr;
    engine::RectTransform* m_BasePathRect = nullptr;
    engine::RectTransform* m_BkgHolderRect = nullptr;
    engine::RectTransform* m_BaseBkgRect = nullptr;
    engine::RectTransform* m_YuanSuAreaRect = nullptr;
    engine::RectTransform* m_BaseYuanSuRect = nullptr;
    engine::ScrollRect* m_ApoScrollRect = nullptr;
    engine::RectTransform* m_ApoContentRect = nullptr;
    engine::RectTransform* m_ApoBuildingAreaRect = nullptr;
    engine::RectTransform* m_ApoPathAreaRect = nullptr;
    engine::Text* m_StepText = nullptr;
    engine::Button* m_ReturnButton = nullptr;
    engine::Button* m_ApoReturnButton = nullptr;
    engine::GameObject* m_ApoInfo = nullptr;
    engine::Text* m_RankText = nullptr;
    engine::Image* m_HpFillImage = nullptr;
    engine::Text* m_HpText = nullptr;
    engine::Image* m_ExpFillImage = nullptr;
    LvIconInfo* m_LvIcon = nullptr;
    engine::Image* m_HeadImage = nullptr;
    // Attack, defence and experience speed, each an icon and a line.
    std::shared_ptr<ApoAttrInfo> m_AttrInfos[3];
    std::shared_ptr<RoamPanelNS::RoamDialogUIGroup> m_RoamDialogUIGroup;
    std::shared_ptr<RoamPanelNS::RoamChoosePanelUIGroup> m_RoamChoosePanelUIGroup;

    const std::vector<RoamBuilding*>& Buildings() const { return buildings; }
    const std::vector<RoamBuilding*>& ApoBuildings() const { return apoBuildings; }
    std::size_t PathCount() const { return paths.size(); }
    std::size_t BkgCount() const { return mapBkgs.size(); }
    std::size_t YuanSuCount() const { return yuanSu.size(); }
    std::size_t ApoPathCount() const { return apoPaths.size(); }
    int ApoSteps() const { return apoSteps; }
    int LastPathCount() const { return lastPathCount; }
    RoamType CurRoamType() const { return curRoamType; }
    // Builds under way (their template objects not yet made).
    bool IsBuilding() const { return buildsRunning > 0; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    engine::Task<> CreateRoamBuilding(RoamBuildPara para);
    static std::vector<std::shared_ptr<RoamBuildingLogic>> CreateRandomBuildLogics(int count, bool canDup,
                                                                                   bool isApo);
    static std::shared_ptr<RoamBuildingLogic> CreateAimBuildingLogic(int id, bool isApo);
    std::vector<std::shared_ptr<RoamBuildingLogic>> GetHasRoamedBuildLogics();
    void CreatePath();
    void CreateBkg();
    void CreateYuansu(int count);
    void ResetMap();
    void SetPanelStateByType(RoamType type);
    void ShowRoamDialog(const RoamDialogPara& para);
    void ShowRoamChoosePanel(const std::shared_ptr<Config::RoamEventData>& event);
    void CloseRoamChoosePanel();
    void OnRoamPoints(int points);
    void ChangeSort(int order);
    // Four more buildings when every stored one is visited; once per message, however many widgets.
    void CreateNextBatchBuildings();
    void OnReturn();

    // The duel map.
    void RefreshAttrInfo();
    void ResetStep();
    engine::Task<> CreateApotheosisBuilding(bool last);
    void OnCreateApotheosisBuilding();
    void RecoverApoHp();
    void ResetApoBuilding();
    void UnlockAni();
    void OnApoReturn();

private:
    engine::Task<> DrawApoPath(bool toLast);
    void ScrollApoTo(float y, float seconds);

    std::vector<RoamBuilding*> buildings;
    std::vector<std::shared_ptr<RoamBuilding>> buildingWidgets;
    std::vector<engine::GameObject*> buildingObjects;
    std::vector<engine::GameObject*> mapBkgs;
    std::vector<engine::GameObject*> paths;
    std::vector<engine::GameObject*> yuanSu;
    bool isFirstOpen = true;
    RoamType curRoamType = RoamType::Normal;
    SignalLink pointsLink;
    // Counts map resets: a build that began before the latest reset places nothing more.
    int mapRun = 0;
    int buildsRunning = 0;
    // The builds' turns: the next to hand out, and the first not yet finished.
    int nextBuildTurn = 0;
    int buildTurnDone = 0;

    std::vector<RoamBuilding*> apoBuildings;
    std::vector<std::shared_ptr<RoamBuilding>> apoWidgets;
    std::vector<std::shared_ptr<UiGroupRoot>> apoPathWidgets;
    std::vector<engine::GameObject*> apoBuildingObjects;
    std::vector<engine::GameObject*> apoPaths;
    int apoSteps = 0;
    int lastPathCount = 3;
    int apoRun = 0;
    // The character the attribute rows show (a new life brings another).
    std::weak_ptr<CharacterLogic> attrOwner;
};

}  // namespace Halvoran
