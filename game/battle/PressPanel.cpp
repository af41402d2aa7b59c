/*
 * Runs one charge of the press gauge, from opening to strike. ShowPowerProcess opens the gauge
 * with a tween, and the tween's end sets canPress. From then on PressDown starts a sweep, and
 * PressUp ends it through StopMove, which scores the pointer, sends the strike and closes the
 * gauge to further presses until it is opened again. The sweep itself is a routine that moves the
 * pointer and adds up moveTime once a frame. The lowered attack lies on the player, outside this
 * view, so penaltyOn_ records that it is still owed back.
 */
#include "game/battle/PressPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitForEndOfFrame.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributePara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// Logs a missing child and returns null, so the gauge's methods test these fields before using
// them.
engine::RectTransform* ChildRect(engine::GameObject* root, const char* path) {
    engine::GameObject* child = root->Find(path);
    if (!child) engine::Log::Error(std::string("PressPanel: no child \"") + path + "\"");
    return child ? engine::RectTransform::Of(child) : nullptr;
}

bool InBattle() {
    return BattleMgr::InBattleNow();
}

}  // namespace

// ---- the gauge

void PowerProcessUI::Init() {
    goodArea = ChildRect(gameObject(), "GoodArea");
    betterArea = ChildRect(gameObject(), "BetterArea");
    pointer = ChildRect(gameObject(), "Pointer");
    isMove = false;
    curMoveState = MoveState::Stay;
    speed = kSpeed;
    moveTime = 0;
}

// Both calls build the same percentage buff on attack with opposite signs, -20 and 20, so the
// second undoes the first. The two values must stay equal in size.
AttributePara PowerProcessUI::Penalty(bool on) {
    AttributePara para;
    para.SetAttrType(Config::AttributeType::Atk)
        .SetCharacterAttrType(Config::CharacterAttrType::Buff)
        .SetValue(on ? -20 : 20)
        .SetIsPer(true);
    return para;
}

// The isMove test keeps a second press from starting another sweep and lowering the attack twice.
// The penalty is marked as owed only if there was a player to put it on.
void PowerProcessUI::StartMove() {
    if (!InBattle() || isMove) return;
    engine::Routines::Start(this, StartMovePointer(engine::Ref<PowerProcessUI>(this)));
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        player->SetAttrByType(Penalty(true));
        penaltyOn_ = true;
    }
}

// Takes a Ref by value because the gauge may be destroyed between two frames. It is fetched again
// after each wait, and the routine ends once the gauge is gone or isMove has dropped.
engine::Routine PowerProcessUI::StartMovePointer(engine::Ref<PowerProcessUI> self) {
    if (PowerProcessUI* g = self.Get()) {
        g->isMove = true;
        g->curMoveState = MoveState::MoveToRight;
        g->moveTime = 0;
    }
    while (true) {
        co_yield engine::WaitForEndOfFrame();
        PowerProcessUI* g = self.Get();
        if (!g || !g->isMove) co_return;
        // The turn is decided before the step, so the pointer may pass its limit by one step and
        // comes back on the next frame.
        if (g->IsReachLimit()) g->ChangePointerTowards();
        const float dt = engine::Time::deltaTime();
        if (g->pointer) {
            engine::Vector2 at = g->pointer->anchoredPosition();
            // Speed is in units per second: at 800 and a frame of 0.02 s the pointer moves 16
            // units.
            at.x += (g->curMoveState == MoveState::MoveToLeft ? -1.0f : 1.0f) * g->speed * dt;
            g->pointer->SetAnchoredPosition(at);
        }
        // Time is counted even without a pointer, so the strike still grows with the hold.
        g->moveTime += dt;
    }
}

// Tests just the limit that lies in the direction of travel. A pointer that has overshot and
// turned is therefore not turned again on the next frame.
bool PowerProcessUI::IsReachLimit() const {
    if (!pointer) return false;
    const float w = engine::RectTransform::Of(gameObject())->rect().width;
    const float x = pointer->anchoredPosition().x;
    if (curMoveState == MoveState::MoveToLeft) return x <= -0.5f * w + kLimitOffset;
    if (curMoveState == MoveState::MoveToRight) return x >= 0.5f * w + kLimitOffset;
    return false;
}

void PowerProcessUI::ChangePointerTowards() {
    if (curMoveState == MoveState::MoveToLeft)
        curMoveState = MoveState::MoveToRight;
    else if (curMoveState == MoveState::MoveToRight)
        curMoveState = MoveState::MoveToLeft;
}

int PowerProcessUI::GetPointerPosition() const {
    if (!pointer) return 0;
    const float x = pointer->anchoredPosition().x;
    if (goodArea && goodArea->rect().width >= goodArea->anchoredPosition().x - x) return 1;
    if (betterArea && betterArea->rect().width >= betterArea->anchoredPosition().x - x) return 2;
    return 0;
}

// The bonus is applied before rounding up. With an attack of 104 held for 1.5 s the base is 31.2,
// which gives 32 in zone 0, 47 in zone 1 (46.8) and 63 in zone 2 (62.4).
double PowerProcessUI::StrikeOf(double atk, float held, int zone) {
    double strike = atk * held * 0.2;
    if (zone == 2) strike *= 2;
    if (zone == 1) strike *= 1.5;
    return std::ceil(strike);
}

// Zone, attack and held time are read before anything is reset. The attack is read before
// RestoreAttack, so the strike is worked out while the charge's penalty is still on the player.
// The pointer stays where it stopped until the next opening moves it back.
void PowerProcessUI::StopMove() {
    const int zone = GetPointerPosition();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const double atk = player ? player->GetCurAtk() : 0;
    lastStrike_ = StrikeOf(atk, moveTime, zone);
    if (BattleMgr::HasInstance()) BattleMgr::Instance()->AttackRoleExtra(FightRole::RightLeader, lastStrike_);
    RestoreAttack();
    moveTime = 0;
    curMoveState = MoveState::Stay;
    engine::Routines::StopAll(this);
    isMove = false;
}

// Clearing the flag first makes a second call harmless, as when OnDestroy follows a normal
// StopMove.
void PowerProcessUI::RestoreAttack() {
    if (!penaltyOn_) return;
    penaltyOn_ = false;
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetAttrByType(Penalty(false));
}

void PowerProcessUI::OnDestroy() {
    // Gone while charging: the lowered attack would otherwise stay on the saved player.
    RestoreAttack();
    UIRoot::OnDestroy();
}

void PowerProcessUI::ResetPointerPos() {
    if (pointer) pointer->SetAnchoredPosition({0, 40});
}

// ---- the panel

void PressPanel::Init() {
    engine::GameObject* gauge = gameObject()->Find("PowerProcessUI");
    btnPress = gameObject()->Find("btnPress");
    mask = gameObject()->Find("PowerProcessUI/Mask");
    // Returning here leaves powerProcess null, which turns the press and show methods into no-ops.
    // A missing mask is tolerated.
    if (!gauge || !btnPress) {
        engine::Log::Error("PressPanel: the gauge \"PowerProcessUI\" or the button \"btnPress\" is missing");
        return;
    }
    powerProcess = gauge->GetComponent<PowerProcessUI>();
    if (!powerProcess) powerProcess = gauge->AddComponent<PowerProcessUI>();
    powerProcess->Init();
    auto* button = btnPress->GetComponent<PressButton>();
    if (!button) button = btnPress->AddComponent<PressButton>();
    button->panel = this;
    canPress = false;
    isShow = false;
}

void PressPanel::PressDown() {
    if (canPress && powerProcess) powerProcess->StartMove();
}

// A release during a sweep strikes. Otherwise it opens the gauge, unless the gauge is still
// opening (isShow) or already stands ready (canPress).
void PressPanel::PressUp() {
    if (!powerProcess) return;
    if (powerProcess->IsMove()) {
        powerProcess->StopMove();
        canPress = false;
        return;
    }
    if (!isShow && !canPress) ShowPowerProcess();
}

void PressPanel::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Q) || engine::Input::GetKeyDown(engine::KeyCode::Q))
        ShowPowerProcess();
}

// The gauge grows from zero width to full over kOpenSeconds with the mask on. isShow is true just
// for that time, while canPress turns true at its end.
void PressPanel::ShowPowerProcess() {
    if (!InBattle() || !powerProcess) return;
    if (mask) mask->SetActive(true);
    isShow = true;
    powerProcess->ResetPointerPos();
    engine::RectTransform* gauge = engine::RectTransform::Of(powerProcess->gameObject());
    gauge->SetLocalScale({0, 1, 1});
    // The tween may finish after the panel is gone, so the callback holds a Ref instead of this.
    engine::Ref<PressPanel> self(this);
    engine::DOScale(gauge, engine::Vector3{1, 1, 1}, kOpenSeconds).OnComplete([self] {
        PressPanel* p = self.Get();
        if (!p) return;
        if (p->mask) p->mask->SetActive(false);
        p->canPress = true;
        if (auto* img = p->powerProcess->gameObject()->GetComponent<engine::Image>()) {
            engine::Color tint;
            if (engine::RichText::ParseColor(kReadyTint, tint)) img->SetColor(tint);
        }
        p->isShow = false;
    });
}

}  // namespace Halvoran
