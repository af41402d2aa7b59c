#pragma once
// One festival mission of the day, kept per save slot on the account record. It is made from its row
// of the festival mission table and keeps the row's id, goal and make count, so a save knows which row
// each mission is.
#include <cstdint>

#include "game/missions/FesDBMissionType.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

class FesDBMissionItemLogic {
public:
    // Out of line so that every program making missions also links their save registration.
    FesDBMissionItemLogic();

    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    FesDBMissionType Type() const { return type; }
    void SetType(FesDBMissionType value) { type = value; }
    bool HasFinished() const { return hasFinished; }
    void SetHasFinished(bool value) { hasFinished = value; }
    int32_t RewardMakeCount() const { return rewardMakeCount; }
    void SetRewardMakeCount(int32_t value) { rewardMakeCount = value; }
    double MissionRequireValue() const { return missionRequiresValue; }
    void SetMissionRequireValue(double value) { missionRequiresValue = value; }
    double MissionProcessValue() const { return missionProcessValue; }
    void SetMissionProcessValue(double value) { missionProcessValue = value; }

    // From the row of the table; false (logged, nothing changed) when there is no such row.
    bool Init(int32_t tmpId);
    // Finished once the progress reaches the goal; finishing grants the mission's make counts once.
    void RefreshMissionFinishState();

    void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    FesDBMissionType type = FesDBMissionType::ClickTime;
    bool hasFinished = false;
    int32_t rewardMakeCount = 0;
    double missionRequiresValue = 0;
    double missionProcessValue = 0;
};

}  // namespace Halvoran
