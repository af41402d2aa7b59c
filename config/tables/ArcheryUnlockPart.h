#pragma once
// The ids one archery success level unlocks for the account.
#include <cstdint>
#include <vector>

namespace Halvoran::Config {

class FieldVisitor;

struct ArcheryUnlockPart {
    std::vector<int32_t> UnlockTalent;
    std::vector<int32_t> UnlockEquip;
    std::vector<int32_t> UnlockSuperEquip;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
