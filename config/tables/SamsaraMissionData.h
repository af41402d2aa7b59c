#pragma once
// One samsara mission: it applies from SamsaraCount rebirths on, and its met needs give the next
// life its bonuses.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SamsaraMissionNeed.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraMissionData {
    std::string Name;
    int32_t SamsaraCount = 0;
    std::vector<SamsaraMissionNeed> Needs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
