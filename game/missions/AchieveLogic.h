#pragma once
// One achievement's state on the account record: which achievement it is, the statistic it watches,
// the need it must meet, and whether it has been reached and rewarded.
#include <cstdint>

#include "config/tables/AchieveType.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

namespace Config {
struct AchieveData;
}

class AchieveLogic {
public:
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    bool HasGotReward() const { return hasGotReward; }
    void SetHasGotReward(bool v) { hasGotReward = v; }
    Config::AchieveType Type() const { return type; }
    void SetType(Config::AchieveType v) { type = v; }

    // A new state of the row, not yet reached.
    void Init(const Config::AchieveData& row);
    // Takes the row's needs and type; whether it was reached stays.
    void RefreshNeed(const Config::AchieveData& row);
    // Unless already rewarded: reached when the account's statistic of its type is above the need or
    // within 1 of it, and then rewarded.
    void CheckCondition(bool showTip);
    // The row's trophies, its tip when showTip, and its successor, which is checked at once.
    void GetReward(bool showTip);
    // The counting types are met by Count, the others by Value.
    static bool IsIntValue(Config::AchieveType t) { return Config::IsIntValue(t); }

    void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    int32_t count = 0;
    double value = 0;
    bool hasGotReward = false;
    Config::AchieveType type = Config::AchieveType::ClickCount;
};

}  // namespace Halvoran
