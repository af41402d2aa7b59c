#pragma once
// A 32-bit integer as a typed value.
#include <cstdint>

#include "framework/utilities/motion/BaseValue.h"

namespace Halvoran {

class IntValue : public BaseValue {
public:
    IntValue() = default;
    explicit IntValue(int32_t v) : value(v) {}

    int32_t Value() const { return value; }
    void SetValue(int32_t v) { value = v; }

    int32_t value = 0;
};

}  // namespace Halvoran
