#pragma once
// One level of the lake pearl: a tool level with the pearl's capacity and its baits.
#include <cstdint>

#include "config/tables/FishToolData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct LakePearlToolData : FishToolData {
    int32_t Capacity = 0;
    int32_t BaitCount = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
