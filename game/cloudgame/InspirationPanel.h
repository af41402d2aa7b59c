#pragma once
// The inspiration game: circles come one batch after another at random places; a tap while a circle's rim
// matches it scores most. The plain game (odd jobs, roaming) gives experience for the years of the reward
// row its score reaches and may roll further rewards; the cloud game of the first cloud level shows three
// circles a batch, one per stand point, and the best stand point must reach the row's smallest winning
// score. Game time is paused while it is open; a tap on the background leaves after the result.
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/battle/ExtraGameType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class ObjectTemplate;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ClickCircle;
class RewardLogic;
namespace Config {
struct RushJobReward;
}

class InspirationPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12800;
    static constexpr int kCloudNumber = 2;
    static constexpr const char* kRoutineGroup = "InspirationPanel";
    static constexpr const char* kCircleTemplate = "ClickCircle";
    static constexpr const char* kResultTemplate = "InspirationClickResult";
    static constexpr const char* kCloudIntroKey = "[InspirationPanelLogic.27412677ca6a961c9e774f77c70c4570]";
    static constexpr const char* kPlainIntroKey = "[InspirationPanelLogic.6479a30719f6ae0f3df958d044acd151]";
    static constexpr const char* kCloudLostKey = "[InspirationPanelLogic.c331997ef96f74a18b2da2df95b30200]";
    static constexpr const char* kCloudWonKey = "[InspirationPanelLogic.ac940a2bd8d1a6735e5d881165fa0928]";
    static constexpr const char* kYearsKey = "[InspirationPanelLogic.8a67e026c910838c49f7c32090457787]";
    static constexpr float kMinDistance = 327;
    // Redraws of one circle's place before it is placed where it last fell (logged).
    static constexpr int kMaxRedraws = 64;
    static constexpr float kPerTimeMin = 1.8f;
    static constexpr float kPerTimeMax = 2.3f;
    static constexpr float kLastWait = 1.3f;
    static constexpr int kWinPoints = 100;

    // Stand-point scores of the cloud game, in the order they were added.
    static inline std::vector<std::pair<Config::StandPoint, int>> CurScoreDic;
    static inline bool IsInCloudGame = false;

    static void RegisterType();
    // The open form, if any.
    static std::shared_ptr<InspirationPanel> Open();
    // Whether `cur` lies closer than 327 to a place of `pre`.
    static bool JudgeHasOverLap(engine::Vector2 cur, const std::vector<engine::Vector2>* pre);
    // The best stand point of the scores: the highest value, the one added first among equals.
    static std::pair<Config::StandPoint, int> Best(
        const std::vector<std::pair<Config::StandPoint, int>>& dic);

    engine::Text* m_TipText = nullptr;
    engine::RectTransform* m_SpawnAreaRectTransform = nullptr;
    engine::Button* m_Bkg_2Button = nullptr;
    engine::Text* m_ScoreText = nullptr;
    engine::Image* m_PlayerLight_WhiteImage = nullptr;
    engine::Image* m_PlayerLight_RedImage = nullptr;
    engine::RectTransform* m_ClickResultRectTransform = nullptr;
    engine::RectTransform* m_CloudGameTipRectTransform = nullptr;
    engine::Text* m_SpJusticeScoreCountText = nullptr;
    engine::Text* m_SpNormalScoreCountText = nullptr;
    engine::Text* m_SpEvilScoreCountText = nullptr;
    engine::InputField* m_PerTimeMinInputField = nullptr;
    engine::InputField* m_PerTimeMaxInputField = nullptr;
    engine::Button* m_ConfirmSetTimeButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void AddScore(int y, ExtraGameType type, Config::StandPoint key);
    void DisableBatchClickCircles();
    void ShowClickResultAni(const std::any& para);
    void ClearCircle();
    // The background tap: leaves through the clouds once the result shows.
    void Leave();
    // Nothing: the cloud game reports through its own close.
    void CloudGameEnd(int) {}

    // What the game stands at, for checks.
    ExtraGameType GameType() const { return gameType; }
    int Score() const { return score; }
    Config::StandPoint WinSp() const { return winSp; }
    int Count() const { return count; }
    int PerCount() const { return perCount; }
    int BatchesMade() const { return batchesMade_; }
    bool IsPlaying() const { return playing_; }
    int Run() const { return run_; }
    bool IsEvaluated() const { return evaluated_; }
    int Redraws() const { return redraws_; }
    // The circles made in this opening that still exist.
    std::vector<ClickCircle*> LiveCircles() const;

private:
    static engine::Routine Batches(std::weak_ptr<UIBase> weak, int run, ExtraGameType type);
    static engine::Routine Lights(std::weak_ptr<UIBase> weak, int run);
    void BeginInspirationRelativeGuid(int guideType, ExtraGameType type);
    void StartInspiration(ExtraGameType type);
    void MakeBatch(ExtraGameType type, float h, float w);
    void SetScore(int start, int end, engine::Text* text);
    void ShowTip(const Config::RushJobReward* reward, const std::string& fixedDesc);
    void Evaluate();
    void EvaluateCloud();
    void LoadTemplates(std::function<void()> then);
    engine::Text* TextOf(Config::StandPoint sp) const;

    engine::Vector2 prePos{};
    int count = 0;
    int perCount = 1;
    int score = 0;
    std::vector<engine::Ref<ClickCircle>> circles;
    std::vector<engine::Ref<ClickCircle>> batchClickCircles;
    std::vector<engine::Vector2> batchPlaces_;
    bool isOver = false;
    std::function<void()> finishAction;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    std::function<void()> closeAc;
    ExtraGameType gameType = ExtraGameType::Normal;
    Config::StandPoint winSp = Config::StandPoint::Rand;
    float perTimeMin = kPerTimeMin;
    float perTimeMax = kPerTimeMax;

    std::shared_ptr<engine::ObjectTemplate> circleTemplate_;
    std::shared_ptr<engine::ObjectTemplate> resultTemplate_;
    engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>> circleLoad_;
    engine::AsyncOperationHandle<std::shared_ptr<engine::ObjectTemplate>> resultLoad_;
    int run_ = 0;
    int batchesMade_ = 0;
    int redraws_ = 0;
    bool playing_ = false;
    bool evaluated_ = false;
    bool leaving_ = false;
};

}  // namespace Halvoran
