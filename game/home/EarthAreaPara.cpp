/*
 * Fills the plot parameters through setters that return the object itself, so calls can be
 * chained.
 */
#include "game/home/EarthAreaPara.h"

namespace Halvoran {

EarthAreaPara& EarthAreaPara::SetIds(const std::vector<int32_t>* list) {
    ids = list ? std::vector<int32_t>(*list) : std::vector<int32_t>{};
    return *this;
}

EarthAreaPara& EarthAreaPara::SetEquipId(int32_t id) {
    equipId = id;
    return *this;
}

}  // namespace Halvoran
