#pragma once
// The heart-ball trial of the ninth cloud level: balls fly out in groups from two points near the middle,
// each pushed in a random direction; a tap bursts a ball and counts, a ball that reaches a wall fades away
// uncounted. When the planned balls have all been made and none is left, the count chooses the reward part.
// Game time is paused while it is open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ITriggerReceiver2D.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/cloudgame/CloudGameStart.h"

namespace engine {
class Button;
class CanvasGroup;
class CircleCollider2D;
class Image;
class InputField;
class RectTransform;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameBall : public UIRoot, public engine::IPointerDownHandler {
public:
    static constexpr const char* kName = "CloudGameBall";

    bool CanClick() const { return canClick; }
    void SetCanClick(bool on) { canClick = on; }
    void Init(engine::Vector2 direction, float forceValue, float scale);
    void OnPointerDown(engine::PointerEventData& e) override;
    // A tap: bursts and counts once.
    void Tap();
    // A wall's contact (or leaving the play area): fades away uncounted.
    void HitWall();
    // A ball that left the play area without meeting a wall counts as meeting one.
    void Update() override;
    bool IsGone() const { return gone_; }

private:
    void Bind();
    void Remove();
    bool canClick = false;
    bool gone_ = false;
    engine::Rigidbody2D* body_ = nullptr;
    engine::CircleCollider2D* collider_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::Image* image_ = nullptr;
};

// A wall of the play area: a ball that touches it fades away.
class BallHit : public engine::Component, public engine::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class CloudGamePanel_10 : public UIFormRoot {
public:
    static constexpr int kNumber = 10;
    static constexpr int kSortingOrder = 10100;
    static constexpr const char* kRoutineGroup = "CloudGamePanel_10";
    static constexpr const char* kBallTemplate = "CloudGameBall";
    static constexpr const char* kEndMessage = "CloudGamePanel_10ShowEndTip";
    static constexpr const char* kRefreshMessage = "CloudGamePanel_10RefreshCount";
    static constexpr const char* kCountKey = "[CloudGamePanel_10Logic.ad466a1598da33c1df4f92828cd123ce]";
    static constexpr int kMusic = 2;
    static constexpr float kForce = 90;
    static constexpr float kBallNum = 60;
    static constexpr float kPerInterval = 0.9f;
    static constexpr int kPerNumMax = 4;
    static constexpr int kTunedPerNumMax = 6;
    static constexpr float kBallScale = 2.5f;

    // The live balls and the taps, shared with the balls and walls.
    static inline std::vector<engine::Ref<CloudGameBall>> cloudGameBalls;
    static inline int winCount = 0;
    static inline bool IsInCloudGame = false;

    static void RegisterType();
    // The open form, if any.
    static CloudGamePanel_10* Open();
    // A direction from a random point of a 1000 × 1500 box towards one of a 400 × 400 box at the middle.
    static engine::Vector2 GetDirection();
    // `d` turned by 50 to 60 degrees (or a multiple) until its vertical share is at least a half.
    static engine::Vector2 Turn(engine::Vector2 d);
    static bool IsLive(const CloudGameBall* ball);
    static void Forget(const CloudGameBall* ball);

    engine::RectTransform* m_AreaRectTransform = nullptr;
    engine::RectTransform* m_CenterRectTransform = nullptr;
    engine::RectTransform* m_CenterViceRectTransform = nullptr;
    engine::Button* m_StartGameButton = nullptr;
    engine::Image* m_CountFillImage = nullptr;
    engine::Text* m_DebugCountText = nullptr;
    engine::GameObject* m_Debug = nullptr;
    engine::Button* m_ConfirmForceButton = nullptr;
    engine::InputField* m_SetForceInputField = nullptr;
    engine::InputField* m_SetNumInputField = nullptr;
    engine::InputField* m_SetIntervalInputField = nullptr;
    engine::InputField* m_SetPerNumInputField = nullptr;
    engine::InputField* m_SetBallRadiusInputField = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnRelease() override;

    void RefreshCount();
    void BeginGame();
    void ShowEndTip();
    void ApplyTuning();

    float HasCreatedBallCount() const { return hasCreatedBallCount; }
    float BallNum() const { return ballNum; }
    bool IsEnding() const { return ending_; }
    bool IsSpawning() const { return spawning_; }
    int Run() const { return run_; }
    // Whether a point of the form's space (the play area's) lies inside the play area.
    bool InsideArea(const engine::RectTransform* ball) const;

private:
    static engine::Routine CreateBall(std::weak_ptr<UIBase> weak, int run);
    void ShowGuide();
    CloudGameBall* MakeBall();

    float forceValue = kForce;
    float ballNum = kBallNum;
    float perInterval = kPerInterval;
    int perNumMax = kPerNumMax;
    float ballScale = kBallScale;
    float hasCreatedBallCount = 0;

    CloudGamePieces<CloudGameBall> balls_{"CloudGamePanel_10", kBallTemplate, "ball"};
    int run_ = 0;
    bool ending_ = false;
    bool spawning_ = false;
};

}  // namespace Halvoran
