#pragma once
// The level-rank increase tied to one practice level.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct LvRankData {
    int32_t CurrentLv = 0;
    int32_t LvRankIncrease = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
