#pragma once
// One trophy level: the trophies it needs and the talents, equipment and super equipment it unlocks
// for every life.
#include <cstdint>
#include <vector>

namespace Halvoran::Config {

class FieldVisitor;

struct AchieveLvData {
    int32_t Id = 0;
    int32_t TrophyCount = 0;
    std::vector<int32_t> UnlockTalent;
    std::vector<int32_t> UnlockEquip;
    std::vector<int32_t> UnlockSuperEquip;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
