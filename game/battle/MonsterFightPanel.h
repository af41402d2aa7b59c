#pragma once
// The monster fight: a short tapping duel. The player's portrait faces a monster, a time bar counts down
// and the player taps the two buttons in turn; enough taps in time win. The rush-job board opens it (the
// rush job's rewards of a drawn level are dealt on closing a won bout); a roaming option opens it as a
// reward-free variant. The same form hosts the cloud bouts of cloud levels 3, 7 and 8, where each tap moves
// a score between 0 and 100 and the end goes through the clouds to the cloud-game reward for the score.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "framework/resources/ObjectPool.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/battle/ExtraGameType.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class ObjectTemplate;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameDaoGuangEffect;
class CloudGamePowerBall;
class FightAni;
class FightPara;
class Lightning;
class RewardLogic;

class MonsterFightPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;
    static constexpr const char* kRoutineGroup = "MonsterFightPanel";
    // Bout durations in seconds by type; the types past the table keep the last duration.
    static constexpr std::array<int, 6> kDurations = {6, 6, 0, 30, 0, 60};
    static constexpr int kFirstDebugTime = 30;
    static constexpr int kCloudTarget = 100;
    static constexpr int kBornPowerBallScore = 5;
    static constexpr float kSwingSeconds = 0.4f;
    static constexpr float kResultFadeSeconds = 0.3f;
    static constexpr int kLightMaxCount = 8;
    static constexpr float kPowerBallTwinkle = 0.2f;
    static constexpr float kPowerBallMinAlpha = 0.7f;
    // The power balls fly into the old master.
    static constexpr engine::Vector2 kPowerBallReturnPos{0, 340};
    static constexpr const char* kPowerBallKey = "CloudGamePowerBall";
    static constexpr const char* kLightningKey = "Lightning";
    static constexpr const char* kDaoGuangKey = "CloudGameDaoGuangEffect";

    // True while the form hosts a cloud bout; the speed-up offer keeps time paused meanwhile.
    static bool IsInCloudGame;

    MonsterFightPanel();
    static void RegisterType();
    // The duration the table gives a type, or nothing for a type past its end.
    static std::optional<int> DurationOf(ExtraGameType type);
    // A test field's number: a whole number of at least 1, or nothing (logged when the text is not one).
    static std::optional<int> ParseDebugNumber(const std::string& text, const char* field);
    // The score a cloud tap moves from score s: up for levels 3 and 7, down for level 8.
    static float CloudScoreStep(ExtraGameType type, float s);
    // The cloud level of a cloud bout type, 0 for the others.
    static int CloudLvOf(ExtraGameType type);

    engine::GameObject* m_FightInfo = nullptr;
    engine::Image* m_ProcessImage = nullptr;
    engine::Image* m_ProcessBackImage = nullptr;
    engine::Text* m_ProcessTitleText = nullptr;
    engine::Text* m_FightTimeText = nullptr;
    engine::Image* m_TimeProcessImage = nullptr;
    engine::Button* m_LeftClickTipButton = nullptr;
    engine::Button* m_RightClickTipButton = nullptr;
    engine::Text* m_LeftHandTipText = nullptr;
    engine::Text* m_RightHandTipText = nullptr;
    FightAni* m_FightAni = nullptr;
    engine::Image* m_PlayerImage = nullptr;
    engine::Image* m_MonsterImage = nullptr;
    engine::CanvasGroup* m_FightOverInfoCanvasGroup = nullptr;
    engine::Image* m_OverTitleImage = nullptr;
    engine::Text* m_OverInfoText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::GameObject* m_BattleBkg = nullptr;
    engine::GameObject* m_CloudGameEnemy = nullptr;
    engine::Image* m_CloudGameEnemyImage = nullptr;
    engine::GameObject* m_CloudGameEnemyFx = nullptr;
    engine::GameObject* m_CloudGame7RolePart = nullptr;
    engine::Image* m_CloudGame7RoleImage = nullptr;
    engine::Image* m_XuanWoImage = nullptr;
    engine::GameObject* m_CloudGame8RolePart = nullptr;
    engine::GameObject* m_CloudGame8Role = nullptr;
    engine::GameObject* m_CloudGame8RoleAni = nullptr;
    engine::RectTransform* m_PowerBallArea = nullptr;
    engine::RectTransform* m_LightningArea = nullptr;
    engine::RectTransform* m_DaoGuangArea = nullptr;
    engine::Image* m_CloudGame8DaoImage = nullptr;
    engine::GameObject* m_Debug = nullptr;
    engine::InputField* m_SetTimeInput = nullptr;
    engine::InputField* m_SetOverCountInput = nullptr;
    engine::InputField* m_SetBornPowerBallScoreInput = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void BeginFight(const std::any& para);
    void ResetGame();
    void GameSetting();
    void ResetUIRelative();
    void ClickHelp();
    // The hand a tap is awaited from: true for the left.
    bool ExpectsLeft() const { return isLeft; }
    void ChangeClickTip();
    void FightEnd(bool isWin);
    void FinishAni(bool isWin);
    void SetMonsterInfo();
    void SetRewards();
    void CloudGameEnd(int cloudLv);
    // The swordsman swings (true) or stands (false).
    void SetHuiDaoAction(bool swinging);

    // What the bout stands at, for checks.
    bool IsFight() const { return isFight; }
    bool HasBegun() const { return begun_; }
    float CdTime() const { return cdTime; }
    float ClickCount() const { return clickCount; }
    float OverCount() const { return overCount; }
    int Level() const { return level; }
    bool BattleWin() const { return battleWin; }
    bool ResultShown() const { return resultShown_; }
    float Score() const { return score; }
    int CurCloudGameScoreLv() const { return curCloudGameScoreLv; }
    ExtraGameType GameType() const { return gameType; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    const std::vector<engine::Ref<CloudGamePowerBall>>& CreatedPowerBalls() const {
        return createdPowerBallList;
    }
    const std::vector<engine::Vector2>& PowerBallPositions() const { return createPowerBallPos; }
    int CurLightCount() const { return curLightCount; }
    int LightMaxCount() const { return cloudGameLightMaxCount; }
    // Bolts shown and not yet back in their pool.
    int BoltsInFlight() const;
    float AddScore() const { return addScore; }
    bool ThirdLevelBegun() const { return triggerThirdLevel; }
    int DebugTime() const { return debugTime; }
    int DebugScoreLimit() const { return debugScoreLimit; }
    // Seconds left in the bout, and the time text as shown.
    std::string TimeLeft() const;
    std::string TimeShown() const;
    // Journeys tap a known count: the running bout's target.
    void SetTargetForTests(float target) { SetOverCountValue(target); }

    std::function<void(float)> OnClickCount;

private:
    void SetCdTime(float v);
    void SetClickCount(float v);
    void SetOverCountValue(float v);
    void SetScore(float v);
    void SetCurLightCount(int v);
    void SetCloudGameLightMaxCount(int v);
    void ShowPortrait();
    void ShowTime(float seconds);
    void CloudClick(float count);
    void StartBout();
    void CloudGame7Click();
    void CloudGame8Click(float step);
    void CreatePowerBall();
    void DestroyCreatedPowerBalls();
    void ShowBladeLight();
    void LoadEffectTemplate(const char* key, std::shared_ptr<engine::ObjectTemplate>& slot, bool& started);
    void ReturnPowerBallToPool(const std::any& para);
    void ReturnLightToPool(const std::any& para);
    void ReturnDaoGuangToPool(const std::any& para);
    void OnSetHuiDaoAction(const std::any& para);
    static engine::Routine LightningRoutine(std::weak_ptr<UIBase> self, int run);
    static engine::Routine BladeRoutine(std::weak_ptr<UIBase> self, int run);
    // A pooled effect, or a new copy of its template in its area; null until the template has loaded.
    template <typename W>
    std::shared_ptr<engine::Ref<W>> CopyEffect(const std::shared_ptr<engine::ObjectTemplate>& templ,
                                               engine::RectTransform* area, const char* key);
    // The form while it still plays the bout of that run.
    static std::shared_ptr<MonsterFightPanel> Alive(const std::weak_ptr<UIBase>& weak, int run);
    static engine::Routine CountDown(std::weak_ptr<UIBase> self, int run);
    static engine::Routine StartFightAni(std::weak_ptr<UIBase> self, int run);

    bool isFight = false;
    float cdTime = 6;
    float clickCount = 0;
    float overCount = 0;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    int level = 0;
    std::string info;
    bool battleWin = false;
    bool isMinus = true;
    float score = 0;
    ExtraGameType gameType = ExtraGameType::Normal;
    int debugTime = kFirstDebugTime;
    int debugScoreLimit = kCloudTarget;
    std::function<void()> closeAc;
    int curCloudGameScoreLv = 1;
    int bornPowerBallScore = kBornPowerBallScore;
    std::vector<engine::Ref<CloudGamePowerBall>> createdPowerBallList;
    std::vector<engine::Vector2> createPowerBallPos;
    ObjectPool<engine::Ref<CloudGamePowerBall>> cloudGamePowerBallPool{[this] {
        return CopyEffect<CloudGamePowerBall>(powerBallTemplate_, m_PowerBallArea, kPowerBallKey);
    }};
    bool hasShowXuanWo = false;
    ObjectPool<engine::Ref<Lightning>> cloudGameLightPool{
        [this] { return CopyEffect<Lightning>(lightningTemplate_, m_LightningArea, kLightningKey); }};
    ObjectPool<engine::Ref<CloudGameDaoGuangEffect>> cloudGameDGPool{[this] {
        return CopyEffect<CloudGameDaoGuangEffect>(daoGuangTemplate_, m_DaoGuangArea, kDaoGuangKey);
    }};
    int curLightCount = 0;
    int cloudGameLightMaxCount = kLightMaxCount;
    float addScore = 0;
    bool triggerThirdLevel = false;
    // Each effect template loads once, on the first bout that needs it.
    std::shared_ptr<engine::ObjectTemplate> powerBallTemplate_;
    std::shared_ptr<engine::ObjectTemplate> lightningTemplate_;
    std::shared_ptr<engine::ObjectTemplate> daoGuangTemplate_;
    bool powerBallLoading_ = false;
    bool lightningLoading_ = false;
    bool daoGuangLoading_ = false;
    std::vector<engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>>> templateLoads_;

    bool isLeft = true;
    bool begun_ = false;
    bool resultShown_ = false;
    float timeLeft_ = 0;
    int run_ = 0;
};

}  // namespace Halvoran
