/*
 * Turns one configured comparison into a favour amount: GetFavor looks the aim up afresh on each
 * call and compares its current attribute with the stored threshold, so the answer can change
 * between calls.
 */
#include "game/social/FavorDegree.h"

#include "game/battle/BattleMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void FavorDegree::Init(const Config::JudgeFavorDegree& degree) {
    attrType = degree.AttrType;
    role = degree.AttrRole;
    compareType = degree.CompareType;
    value = degree.Value;
    success = degree.SuccessFavorDegree;
    fail = degree.FailFavorDegree;
}

std::shared_ptr<CharacterLogic> FavorDegree::GetAim() const {
    if (role == Config::RoleType::Player) return PlayerLogic::Current();
    // The battle test comes first, so the right-hand leader is asked for only while a battle runs.
    if (role == Config::RoleType::Enemy && BattleMgr::InBattleNow()) return BattleMgr::RightLeaderNow();
    return nullptr;
}

float FavorDegree::GetFavor() const {
    const std::shared_ptr<CharacterLogic> aim = GetAim();
    if (!aim) return 0;
    return GameMgr::JudgeByCompareType(compareType, aim->GetCurValue(attrType), value, 0, 0) ? success : fail;
}

}  // namespace Halvoran
