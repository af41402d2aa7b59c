// The battle manager's work on the two role views, which the battle window builds and destroys.
#include "engine/io/Random.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/events/RandEventMgr.h"

#if __has_include("game/battle/RoleUI.h")
#include "game/battle/RoleUI.h"
#define HALVORAN_HAS_ROLE_VIEW 1
#else
#include "engine/core/Log.h"
#endif

namespace Halvoran {

#if HALVORAN_HAS_ROLE_VIEW

RoleUI* BattleMgr::LeftRole() const { return leftRole.Get(); }
RoleUI* BattleMgr::RightRole() const { return rightRole.Get(); }
void BattleMgr::SetLeftRole(RoleUI* view) { leftRole = engine::Ref<RoleUI>(view); }
void BattleMgr::SetRightRole(RoleUI* view) { rightRole = engine::Ref<RoleUI>(view); }

RoleUI* BattleMgr::GetOtherRoleUI(FightRole role) const {
    return role == FightRole::RightLeader ? LeftRole() : RightRole();
}

void BattleMgr::AttackRoleExtra(FightRole role, double dam) {
    if (!isInBattle) return;
    if (RandEventMgr::HasInstance() && RandEventMgr::Instance()->HasOccurEvent()) return;
    if (role != FightRole::LeftLeader && role != FightRole::RightLeader) return;
    RoleUI* view = role == FightRole::LeftLeader ? LeftRole() : RightRole();
    if (view) view->Hurt(dam);
}

void BattleMgr::SetBlasterLength(float dura) {
    RoleUI* left = LeftRole();
    RoleUI* right = RightRole();
    if (!left || !right || !leftLeader || !rightLeader) return;
    float p = BlasterShare(leftLeader->Hp(), rightLeader->Hp());
    if (p < 0) return;
    if (p > 0 && p < kBlasterSplit) {
        p += static_cast<float>(engine::Random::Range(-60, 60));
        if (p <= 0) p = 0;
        if (p > kBlasterSplit) p = kBlasterSplit;
    }
    left->SetBlaster(p, dura, 0);
    right->SetBlaster(kBlasterSplit - p, dura, 0);
}

void BattleMgr::ClearRoles() {
    if (RoleUI* view = LeftRole()) view->ClearEffect();
    if (RoleUI* view = RightRole()) view->ClearEffect();
    leftRole.Reset();
    rightRole.Reset();
}

void BattleMgr::BeginShootBoth() {
    if (RoleUI* view = LeftRole()) view->BeginShoot();
    if (RoleUI* view = RightRole()) view->BeginShoot();
}

#else

namespace {
void WaitsForRoleView() {
    static bool said = false;
    if (!said) engine::Log::Warning("BattleMgr: waits for the battle window's role views; none are shown");
    said = true;
}
}  // namespace

RoleUI* BattleMgr::LeftRole() const { return nullptr; }
RoleUI* BattleMgr::RightRole() const { return nullptr; }
void BattleMgr::SetLeftRole(RoleUI*) { WaitsForRoleView(); }
void BattleMgr::SetRightRole(RoleUI*) { WaitsForRoleView(); }
RoleUI* BattleMgr::GetOtherRoleUI(FightRole) const { return nullptr; }
// Without views the help hurts the leader of that side directly.
void BattleMgr::AttackRoleExtra(FightRole role, double dam) {
    if (!isInBattle) return;
    if (RandEventMgr::HasInstance() && RandEventMgr::Instance()->HasOccurEvent()) return;
    auto target = role == FightRole::LeftLeader ? leftLeader : role == FightRole::RightLeader ? rightLeader : nullptr;
    if (target) target->Hurt(dam);
}
void BattleMgr::SetBlasterLength(float) {}
void BattleMgr::ClearRoles() {}
void BattleMgr::BeginShootBoth() {}

#endif

}  // namespace Halvoran
