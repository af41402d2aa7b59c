#pragma once
// A reusable report of progress on a dragon-boat festival mission, handed out by the game manager's pool.
#include "game/missions/FesDBMissionType.h"

namespace Halvoran {

class FesDBMissionProcessPara {
public:
    FesDBMissionType Type() const { return type; }
    double Value() const { return value; }
    FesDBMissionProcessPara& SetMissionType(FesDBMissionType missionType) {
        type = missionType;
        return *this;
    }
    FesDBMissionProcessPara& SetProcessAddValue(double addValue) {
        value = addValue;
        return *this;
    }

private:
    FesDBMissionType type = FesDBMissionType::ClickTime;
    double value = 0;
};

}  // namespace Halvoran
