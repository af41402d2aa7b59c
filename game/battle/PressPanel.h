#pragma once
// The press gauge of a battle: the key Q (or a release of the press button while closed) opens a gauge;
// once it stands ready, holding the button sweeps a pointer across it while the player's attack is lowered,
// and the release strikes the right-hand fighter for the time held and the zone the pointer stopped in.
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class AttributePara;

enum class MoveState { Stay = 0, MoveToLeft = 1, MoveToRight = 2 };

class PowerProcessUI : public UIRoot {
public:
    static constexpr float kSpeed = 800;
    static constexpr float kLimitOffset = 400;

    engine::RectTransform* goodArea = nullptr;
    engine::RectTransform* betterArea = nullptr;
    engine::RectTransform* pointer = nullptr;

    bool IsMove() const { return isMove; }
    MoveState CurMoveState() const { return curMoveState; }
    void SetCurMoveState(MoveState s) { curMoveState = s; }
    float Speed() const { return speed; }
    float MoveTime() const { return moveTime; }
    void SetMoveTime(float t) { moveTime = t; }

    void Init();
    void StartMove();
    void StopMove();
    void ResetPointerPos();
    bool IsReachLimit() const;
    void ChangePointerTowards();
    // 0 none, 1 good, 2 better.
    int GetPointerPosition() const;
    // The strike for an attack, a held time and a zone.
    static double StrikeOf(double atk, float moveTime, int zone);
    // The attack penalty while charging, on or off the player.
    static AttributePara Penalty(bool on);
    void OnDestroy() override;
    // The last strike sent to the battle, and whether the charge's penalty is on the player.
    double LastStrike() const { return lastStrike_; }
    bool PenaltyOn() const { return penaltyOn_; }

private:
    static engine::Routine StartMovePointer(engine::Ref<PowerProcessUI> self);
    void RestoreAttack();

    bool isMove = false;
    MoveState curMoveState = MoveState::Stay;
    float speed = kSpeed;
    float moveTime = 0;
    // The lowered attack is on the player: it must come off whatever ends the charge.
    bool penaltyOn_ = false;
    double lastStrike_ = 0;
};

class PressPanel : public UIRoot {
public:
    static constexpr float kOpenSeconds = 1;
    static constexpr const char* kReadyTint = "#787878";

    PowerProcessUI* powerProcess = nullptr;
    engine::GameObject* btnPress = nullptr;
    engine::GameObject* mask = nullptr;

    bool IsShow() const { return isShow; }
    bool CanPress() const { return canPress; }

    void Init();
    void ShowPowerProcess();
    void Update() override;
    void PressDown();
    void PressUp();

private:
    bool canPress = false;
    bool isShow = false;
};

// Hands the press button's pointer down and up to its panel.
class PressButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    PressPanel* panel = nullptr;
    void OnPointerDown(engine::PointerEventData&) override {
        if (panel) panel->PressDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (panel) panel->PressUp();
    }
};

}  // namespace Halvoran
