#pragma once
// The archery game: a bow swings at the bottom, each touch looses an arrow along it, targets drift in the
// sky. The main mode (nine suns, five clouds, fifteen arrows, eight hits win) ends in the story group;
// the rush job's mode (eight birds of configured grades, eight arrows) pools a reward per bird hit and
// grants the pool at the end. Game time is paused while it is open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Halvoran {

class ArcheryPanel;
class ArrowTipAni;
class Bow;
class BowLine;
class RewardLogic;

// A target or a cloud: an arrow touching it stops, drops and takes it along.
class ArrowHit : public engine::Component, public engine::ITriggerReceiver2D {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    int id = 0;
};

// The drift of a target or a cloud between bounds taken when it starts.
class ArcheryItemMove : public engine::Component {
public:
    float Strength = 10;
    bool IsVerticalMove() const { return isVerticalMove; }
    ArcheryItemMove& SetIsVerticalMove(bool v) {
        isVerticalMove = v;
        return *this;
    }
    void Start() override;
    void Update() override;

private:
    float leftPos = 0, rightPos = 0, upPos = 0, downPos = 0;
    bool isLeft = false, isUp = false, isVerticalMove = false;
};

// A shot arrow: once out of the field it switches itself off and asks whether the game is over.
class Arrow : public engine::Component {
public:
    void Update() override;
};

namespace ArcheryPanelNS {

// A sun-bird of the won story: pushed when made, it fades once out of sight and tells the group.
class FallSunBird : public UIRoot {
public:
    bool HasFallen() const { return hasFallen; }
    void Init(int tmpId);
    void SetPosDirRotate(int id);
    void Fall();
    bool JudgeIsShootOver();
    void Update() override;

private:
    engine::CanvasGroup* canvasGroup = nullptr;
    bool hasFallen = false;
    bool watching = false;
};

// The story of the main mode's end: the falling sun-birds and the prize, or the loss told touch by touch.
class ArcheryEndPanelUIGroup : public UiGroupRoot {
public:
    static constexpr const char* kRoutineKey = "ArcheryEndPanelUIGroup";
    static constexpr const char* kRefreshMessage = "ArcheryWinPanelUIGroupRefreshAllFallSunBirdsState";
    static constexpr const char* kWinTalkKey =
        "[ArcheryEndPanelUIGroupLogic.c2e99103137975fdc43640779459a9d2]";
    static constexpr const char* kLoseTalkKey =
        "[ArcheryEndPanelUIGroupLogic.55e165cf19fbbf35dd4c2de2a8510f2f]";
    static constexpr const char* kWinTalk2Key =
        "[ArcheryEndPanelUIGroupLogic.bb01f3f7c9fb7a5f8694a6a4ae8dd3d2]";
    static constexpr const char* kWinTalk3Key =
        "[ArcheryEndPanelUIGroupLogic.b5671501d410edb4e29fb7cac04af941]";
    static constexpr const char* kPrizeKey = "[ArcheryEndPanelUIGroupLogic.b328326f982a708df68095da8785c57a]";
    static constexpr const char* kLoseTalk2Key =
        "[ArcheryEndPanelUIGroupLogic.18ca6b219cccfa2be9461db5a97ab417]";
    static constexpr const char* kLoseTalk3Key =
        "[ArcheryEndPanelUIGroupLogic.08b3360d1d897956b0405b7ee96d8f0e]";
    static constexpr const char* kDeathTipKey =
        "[ArcheryEndPanelUIGroupLogic.36ff08758d1f9fb362dd1091affd6d7d]";
    static constexpr int kPrizeEquip = 104;

    engine::RectTransform* m_WinPanelRectTransform = nullptr;
    engine::RectTransform* m_MainSunRectTransform = nullptr;
    engine::CanvasGroup* m_ShanCanvasGroup = nullptr;
    engine::CanvasGroup* m_ShiJiCanvasGroup = nullptr;
    engine::RectTransform* m_ChaoRenRectTransform = nullptr;
    engine::CanvasGroup* m_WinTalkCanvasGroup = nullptr;
    engine::Image* m_WinTalkImage = nullptr;
    engine::Text* m_WinTalkTextText = nullptr;
    engine::RectTransform* m_LosePanelRectTransform = nullptr;
    engine::CanvasGroup* m_LosePanelShanCanvasGroup = nullptr;
    engine::Image* m_LosePanelKongDaiImage = nullptr;
    engine::CanvasGroup* m_AngryBirdCanvasGroup = nullptr;
    engine::CanvasGroup* m_LoseTalkCanvasGroup = nullptr;
    engine::Image* m_LoseTalkImage = nullptr;
    engine::Text* m_LoseTalkTextText = nullptr;
    engine::Button* m_LoseEndMaskButton = nullptr;

    // The prize, the unlocks and the end of the event; the archery form closes first.
    static void GrantWin();

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;

    static constexpr const char* kFallSunBirdTemplate = "ui/FallSunBird.json";
    engine::Task<> CreateFallSunBirds();
    void RefreshAllFallSunBirdsState();
    void RunLoseEndNextStep();
    int CurStep() const { return curStep; }
    int SunBirds() const { return static_cast<int>(fallSunBirds.size()); }
    bool StoryStarted() const { return storyStarted; }

private:
    void MaskOn(int run);
    std::vector<engine::Ref<FallSunBird>> fallSunBirds;
    int curStep = 0;
    int run_ = 0;
    bool storyStarted = false;
};

}  // namespace ArcheryPanelNS

class ArcheryPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;
    static constexpr float kLoseTalkArrowBounce = 10;
    static constexpr engine::Vector2 kLoseTalkArrowPlace{433, -115};
    static constexpr const char* kWinKey = "[ArcheryPanelLogic.82cbd0c54c011f44639780a53f3db272]";
    static constexpr const char* kLoseKey = "[ArcheryPanelLogic.1407401c4d3a9547d187f459c5b5bab1]";
    static constexpr const char* kBirdHitKey = "[ArcheryPanelLogic.0c4cd59604f8e1dabc19ad6e636e8cf3]";

    static inline int AimCount = 0;
    static inline bool IsInArchery = false;
    static inline bool IsRushJob = false;
    // Touches shoot only while a game runs and fewer than eight targets are hit.
    static bool ShootsOnTouch() { return IsInArchery && AimCount < 8; }

    static void RegisterType();
    static ArcheryPanel* Open();

    std::shared_ptr<ArcheryPanelNS::ArcheryEndPanelUIGroup> m_ArcheryEndPanelUIGroup;
    engine::RectTransform* m_ArcheryEndPanelRectTransform = nullptr;
    engine::GameObject* m_Tuning = nullptr;
    engine::InputField* m_SetArrowSpeedInputField = nullptr;
    engine::InputField* m_SetBowSpeedInputField = nullptr;
    engine::InputField* m_SetCloudNumInputField = nullptr;
    engine::Button* m_ChangeHelpLineButton = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::RectTransform* m_ItemAreaRectTransform = nullptr;
    engine::RectTransform* m_SunTransform = nullptr;
    engine::RectTransform* m_CloudTransform = nullptr;
    engine::RectTransform* m_BowTransform = nullptr;
    engine::RectTransform* m_HelpLineRectTransform = nullptr;
    engine::RectTransform* m_ControlPointRectTransform = nullptr;
    engine::RectTransform* m_ArrowRectTransform = nullptr;
    engine::Image* m_ArrowImage = nullptr;
    engine::RectTransform* m_ArcheryPanelRectTransform = nullptr;
    engine::Text* m_ArrowInfoText = nullptr;
    engine::Image* m_SelfIconImage = nullptr;
    engine::RectTransform* m_LoseTalkArrowRectTransform = nullptr;
    ArrowTipAni* m_LoseTalkArrowArrowTipAni = nullptr;
    Bow* m_Bow = nullptr;
    BowLine* m_BowLine = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ResetArcheryPanel(const std::any& userData);
    void CreateSunAndCloud();
    void ClearSunAndCloud();
    engine::Vector3 GetRandPosition() const;
    engine::Vector3 GetSunBirdPos();
    void SetShootInfo();
    void AddShootCount();
    void AddAimCount(const int& id);
    void OpenEndPanel(bool isWin);
    void InitBow();
    void AutoRotate();
    void Stop();
    void ShootAni();
    void ResetShootState() { isShoot = false; }
    void Shoot();
    void ClearArrow();
    void JudgeIsOver();
    void ShootEnd();
    void RushJobMissionEnd();
    void RefreshLoseTalkArrowArrowTip(const bool& isMove);
    void ConfirmChangePara();
    // An arrow met a target or a cloud.
    void Hit(engine::GameObject* target, engine::GameObject* arrow);

    int ArrowCount() const { return arrowCount; }
    int SunCount() const { return sunCount; }
    int CloudNum() const { return cloudNum; }
    bool IsEnding() const { return isEnding; }
    bool IsShooting() const { return isShoot; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    const std::vector<engine::GameObject*>& Targets() const { return sunGos; }
    const std::vector<engine::GameObject*>& Clouds() const { return cloudGos; }
    Config::ItemQuality GradeOf(int id) const;

private:
    void SwingLeg(int swing);
    engine::GameObject* Clone(engine::RectTransform* templ, const std::string& name);

    int cloudNum = 5;
    int sunCount = 9;
    int arrowCount = 15;
    std::vector<engine::GameObject*> sunGos, cloudGos, arrowGos;
    std::vector<engine::Vector2> sunPosList;
    std::vector<std::pair<int, Config::ItemQuality>> sunBirdsLvDic;
    std::vector<int> hasPlacedId;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    bool isEnding = false;
    float forceValue = 5250;
    float rotateSpeed = 40;
    bool isRotate = false, isToLeft = true, isShoot = false;
    int swing_ = 0;
    int shot_ = 0;
};

}  // namespace Halvoran
