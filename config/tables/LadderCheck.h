#pragma once
// Whether every breakthrough can be paid: each material an advance from a practice level consumes must come
// from something a life meets at that level or below (the missions of the level, the idle rewards, the boxes
// those hand out). A material reward gives the material of its kind for the player's level at the time, so
// the kind must be paid out at a level inside the material's range. Events are chance and are not counted.
#include <string>
#include <vector>

namespace Halvoran::Config {

class ConfigTable;

namespace LadderCheck {

// The tables in this order.
inline constexpr const char* kTables =
    "UpgradeConfig, MaterialConfig, NormalMissionConfig, SectMissionConfig, HangConfig, RewardBoxConfig";
// The sect, whose missions pay too, takes members from this practice level on.
inline constexpr int kSectFromLv = 1;

void Check(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems);

}  // namespace LadderCheck
}  // namespace Halvoran::Config
