#pragma once
// The kinds of number a typed value holder carries.
namespace Halvoran {

enum class ValueType { Int = 0, Float = 1, Double = 2, Long = 3, BigInt = 4 };

}  // namespace Halvoran
