#pragma once
// The light-ball trial of the fourth cloud level: for 30 seconds light balls come one after another at
// random places of a curved play area; a tap on one before it fades sends it to the collection point for
// 2 points, up to 100. When the time is up the score below the row's smallest winning score only shows a
// toast (no cool-down); otherwise the shared cloud-game end settles it. Game time is paused while it is
// open.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/cloudgame/CloudGameStart.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameGuangQiu;

class CloudGame_5 : public UIFormRoot {
public:
    static constexpr int kNumber = 5;
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kRoutineGroup = "CloudGame_5";
    static constexpr const char* kBallTemplate = "CloudGameGuangQiu";
    static constexpr const char* kTooLowKey = "[CloudGame_5Logic.7caa4c91c9839e3c8c2ba0062b60f959]";
    static constexpr int kMusic = 2;
    static constexpr int kMaxScore = 100;
    static constexpr int kTapScore = 2;
    static constexpr float kSeconds = 30;
    static constexpr float kFirstBallDelay = 0.5f;
    static constexpr float kScoreBarSeconds = 0.3f;
    static constexpr int kRedFrom = 5;
    static constexpr int kDefaultCount = 100;
    static constexpr float kDefaultTimeSpan = 0.5f;
    static constexpr float kDefaultExitTime = 0.8f;
    static constexpr float kDefaultClickedFadeTime = 0.2f;
    static constexpr float kDefaultNotClickedFadeTime = 0.4f;

    // Where tapped balls fly, in the play area's anchored space; set when the form is first made.
    static inline engine::Vector2 AimReturnPos{};
    static inline bool GameTimeIsOver = false;
    static inline bool IsInCloudGame = false;

    static void RegisterType();
    // Half the width of the play area at height y.
    static float HalfWidthAt(float y);
    // A random ball place inside the play area.
    static engine::Vector2 GetRandPos();
    // The seconds-left text for the seconds left (red from 5 down).
    static std::string TimeText(float secondsLeft);

    engine::RectTransform* m_GuangQiuAreaRect = nullptr;
    engine::Image* m_ProcessImage = nullptr;
    engine::Text* m_LeftTimeText = nullptr;
    engine::Image* m_TimeProcessImage = nullptr;
    engine::GameObject* m_Debug = nullptr;
    engine::Button* m_ApplyButton = nullptr;
    engine::InputField* m_SetCountInput = nullptr;
    engine::InputField* m_SetTimeSpanInput = nullptr;
    engine::InputField* m_SetExitTimeInput = nullptr;
    engine::InputField* m_SetClickedFadeTimeInput = nullptr;
    engine::InputField* m_SetNotClickedFadeTimeInput = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    int Score() const { return score; }
    // Stores at most 100 and raises the score bar while the form is open.
    void SetScore(int value);
    void ReturnGQToPool(const std::any& para);
    // The end of the game: once per opening.
    void GameOver();
    // The tuning panel's apply: reset and start at once, without the guide.
    void ApplyTuning();

    // What the game stands at, for checks.
    float SecondsLeft() const { return left_; }
    int BallsSetUp() const { return setUp_; }
    bool IsPlaying() const { return playing_; }
    bool IsEnding() const { return ending_; }
    int Count() const { return count; }
    int Run() const { return run_; }
    // The balls set up and not yet handed back.
    std::vector<CloudGameGuangQiu*> BallsOut() const;

private:
    static engine::Routine Spawner(std::weak_ptr<UIBase> weak, int run);
    static engine::Routine CountDown(std::weak_ptr<UIBase> weak, int run);
    void ResetGame();
    void StartLoad();
    void StartGame();
    void ScoreBar(int value);

    int score = 0;
    int count = kDefaultCount;
    float timeSpan = kDefaultTimeSpan;
    float exitTime = kDefaultExitTime;
    float clickedFadeTime = kDefaultClickedFadeTime;
    float notClickedFadeTime = kDefaultNotClickedFadeTime;
    float cdTime = kSeconds;

    CloudGamePieces<CloudGameGuangQiu> balls_{"CloudGame_5", kBallTemplate, "ball"};
    bool scoreSubscribed_ = false;
    // Each opening's steps stop when the form closes.
    int run_ = 0;
    int setUp_ = 0;
    float left_ = kSeconds;
    bool playing_ = false;
    bool ending_ = false;
};

}  // namespace Halvoran
