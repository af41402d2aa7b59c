#include "game/social/FavorDegree.h"

#include "game/character/CharacterHooks.h"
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
    if (role == Config::RoleType::Enemy && CharacterHooks::isInBattle && CharacterHooks::isInBattle() &&
        CharacterHooks::rightLeader)
        return CharacterHooks::rightLeader();
    return nullptr;
}

float FavorDegree::GetFavor() const {
    const std::shared_ptr<CharacterLogic> aim = GetAim();
    if (!aim) return 0;
    return GameMgr::JudgeByCompareType(compareType, aim->GetCurValue(attrType), value, 0, 0) ? success : fail;
}

}  // namespace Halvoran
