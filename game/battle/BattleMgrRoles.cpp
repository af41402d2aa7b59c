// The battle manager's work on the two role views, which the battle window builds and destroys.
#include "engine/io/Random.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/RoleUI.h"
#include "game/character/CharacterLogic.h"
#include "game/events/RandEventMgr.h"

namespace Halvoran {

RoleUI* BattleMgr::LeftRole() const {
    return leftRole.Get();
}
RoleUI* BattleMgr::RightRole() const {
    return rightRole.Get();
}
void BattleMgr::SetLeftRole(RoleUI* view) {
    leftRole = engine::Ref<RoleUI>(view);
}
void BattleMgr::SetRightRole(RoleUI* view) {
    rightRole = engine::Ref<RoleUI>(view);
}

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
    if (p < 0) {
        // Both fallen: no split and no flicker; each view withdraws the beam of its dead fighter.
        left->SetBlaster(0, dura, 0);
        right->SetBlaster(0, dura, 0);
        return;
    }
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

}  // namespace Halvoran
