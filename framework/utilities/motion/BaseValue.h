#pragma once
// The base of the typed value holders: which kind of number it carries.
#include "framework/utilities/motion/ValueType.h"

namespace Halvoran {

class BaseValue {
public:
    virtual ~BaseValue() = default;
    ValueType BaseValueType = ValueType::Int;
};

}  // namespace Halvoran
