#pragma once
// A range of card power, both ends included.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct PowerValuePart {
    int32_t MinValue = 0;
    int32_t MaxValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
