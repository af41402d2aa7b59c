#pragma once
// Whether the game clock runs.
namespace Halvoran {

enum class TimeState { Normal = 0, Pause = 1 };

}  // namespace Halvoran
