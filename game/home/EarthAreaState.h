#pragma once
// Whether a herb plot of the home holds a herb.
#include <cstdint>

namespace Halvoran {

enum class EarthAreaState : int32_t { Empty = 0, Full = 1 };

}  // namespace Halvoran
