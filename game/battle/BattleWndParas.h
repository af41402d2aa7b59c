#pragma once
// What the battle window hands its role views for one exchange.
#include "engine/core/Math.h"

namespace Halvoran {

class RoleUI;

// The two views of an exchange and how long its moves take.
class CenterPointPara {
public:
    RoleUI* left = nullptr;
    RoleUI* right = nullptr;
    float duration = 0;

    RoleUI* Left() const { return left; }
    RoleUI* Right() const { return right; }
    float Duration() const { return duration; }
    CenterPointPara& SetLeft(RoleUI* value) {
        left = value;
        return *this;
    }
    CenterPointPara& SetRight(RoleUI* value) {
        right = value;
        return *this;
    }
    CenterPointPara& SetDuration(float value) {
        duration = value;
        return *this;
    }
};

// What one view does in one exchange: its beam, its charge or its flying weapon.
class BattlePerformancePara {
public:
    float blasterLength = 0;
    float blasterDuration = 0;
    float blasterAngle = 0;
    engine::Vector3 characterPos{};
    float characterMoveDura = 0;
    engine::Vector3 weaponPos{};
    float weaponMoveDura = 0;
    float petFreq = 0;

    // Each setter also paces the pet's attack by its duration.
    BattlePerformancePara& SetBlasterPara(float length, float duration, float angle) {
        blasterLength = length;
        blasterDuration = duration;
        blasterAngle = angle;
        petFreq = duration;
        return *this;
    }
    BattlePerformancePara& SetCharacterPos(engine::Vector3 pos, float dura) {
        characterPos = pos;
        characterMoveDura = dura;
        petFreq = dura;
        return *this;
    }
    BattlePerformancePara& SetWeaponPos(engine::Vector3 pos, float dura) {
        weaponPos = pos;
        weaponMoveDura = dura;
        petFreq = dura;
        return *this;
    }
};

}  // namespace Halvoran
