#pragma once
// Which host a plant or harvest tip serves: the home's plots or the sect fairyland's herb spot.
#include <cstdint>

namespace Halvoran {

enum class PlantTipType : int32_t { Home = 0, SectFairyLand = 1 };

}  // namespace Halvoran
