#pragma once
// Tests two values of one type against an operator value, as event conditions store them.
#include <cmath>
#include <type_traits>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Compare {
public:
    // Throws std::out_of_range for an operator value outside the enumeration.
    template <typename T>
    static bool Calc(const T& a, CompareOperator compareOperator, const T& b) {
        return Test(Order(a, b), compareOperator);
    }

    // Negative, zero or positive, by a's ordering; a NaN sorts below every number and equals itself.
    template <typename T>
    static int Order(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
        }
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }

    static bool Test(int order, CompareOperator compareOperator);
};

}  // namespace CorvaneUtility::Runtime
