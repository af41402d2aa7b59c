#pragma once
// What a home formation speeds up; stored in saves by value.

namespace Halvoran {

enum class MatrixAttr : int { GatherQiSpeed = 0, CostQiSpeed = 1, GrowSpeed = 2, GrowCostSpeed = 3 };

}  // namespace Halvoran
