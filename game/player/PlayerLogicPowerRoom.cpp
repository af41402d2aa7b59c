// The power transfer room: what it gathers while years pass and what a claim pays out.
#include "config/model/ConfigEnums.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::AttributeType;

// This setter and the two below store first and then notify, so listeners also hear the zeroes
// that a claim writes.
void PlayerLogic::SetPowerTransRoomGetExp(double v) {
    powerTransRoomGetExp = v;
    OnPowerTransRoomGetExp.Invoke(v);
}

void PlayerLogic::SetPowerTransRoomGetRealLife(double v) {
    powerTransRoomGetRealLife = v;
    OnPowerTransRoomGetRealLife.Invoke(v);
}

void PlayerLogic::SetPowerTransRoomEffectYears(float v) {
    powerTransRoomEffectYears = v;
    OnPowerTransRoomEffectYears.Invoke(v);
}

// Adds to the stored totals and pays nothing yet. With PracticeInc 10 and ExpIncSpeed 100 a year
// is worth 10 * 6 + 100 * 0.3 = 90 experience, so two years add 180 experience and 4 years of
// life.
void PlayerLogic::PowerTransRoomAutoGetReward(float tmpYears) {
    SetPowerTransRoomEffectYears(powerTransRoomEffectYears + tmpYears);
    const double perYear =
        GetCurValue(AttributeType::PracticeInc) * 6 + GetCurValue(AttributeType::ExpIncSpeed) * 0.3;
    SetPowerTransRoomGetExp(powerTransRoomGetExp + perYear * tmpYears);
    SetPowerTransRoomGetRealLife(powerTransRoomGetRealLife + 2.0 * tmpYears);
    ProfileMgr::RequestSave();
}

void PlayerLogic::GetPowerTransRommRewards() {
    // Both amounts are paid before the stores are cleared; the other order would pay 0.
    SetExp(Exp() + powerTransRoomGetExp);
    SetLifeTime(LifeTime() + powerTransRoomGetRealLife);
    SetPowerTransRoomGetExp(0);
    SetPowerTransRoomGetRealLife(0);
    SetPowerTransRoomEffectYears(0);
}

}  // namespace Halvoran
