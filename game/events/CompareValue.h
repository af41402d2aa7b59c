#pragma once
// Compares two untyped values as the comparison conditions store them: numbers with
// numbers, texts with texts, flags with flags.
#include <any>

#include "framework/utilities/RuntimeUtilities.h"

namespace Halvoran::NodeEditor {

class CompareValue {
public:
    // Throws std::runtime_error for an absent left side or values of different kinds, and
    // std::out_of_range for an operator outside the enumeration.
    static bool Calc(const std::any& left, CorvaneUtility::Runtime::RuntimeUtilities::CompareOperator op,
                     const std::any& right);
};

}  // namespace Halvoran::NodeEditor
