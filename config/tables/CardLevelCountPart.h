#pragma once
// How many cards of the top grade an opponent holds, both ends included.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct CardLevelCountPart {
    int32_t MinCount = 0;
    int32_t MaxCount = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
