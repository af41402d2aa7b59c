#pragma once
// The festivals that have a time window of their own.
namespace Halvoran {

enum class FestivalType : int { FesDragonBoat = 0 };

}  // namespace Halvoran
