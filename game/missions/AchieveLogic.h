#pragma once
// One achievement's state on the account record: which achievement it is and the statistic it watches.
#include <cstdint>

#include "config/tables/AchieveType.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

class AchieveLogic {
public:
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    Config::AchieveType Type() const { return type; }
    void SetType(Config::AchieveType value) { type = value; }

    // Reaching compares the watched statistic with the need of the achievement's row; without the
    // achievement table there is no need to meet, so nothing is reached.
    void CheckCondition(bool showTip);

    void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    Config::AchieveType type = Config::AchieveType::ClickCount;
};

}  // namespace Halvoran
