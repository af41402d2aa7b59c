#pragma once
// One festival reward tier: the token count at which it unlocks talents, equipment and super
// equipment for the account.
#include <cstdint>
#include <vector>

namespace Halvoran::Config {

class FieldVisitor;

struct DragonBoatFesMissionRewardPart {
    int32_t Id = 0;
    int32_t CountLimit = 0;
    std::vector<int32_t> UnlockTalent;
    std::vector<int32_t> UnlockEquip;
    std::vector<int32_t> UnlockSuperEquip;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
