/*
 * Copies a constitution's id, name, description and quality out of its config row.
 */
#include "game/cultivation/ConstitutionLogic.h"

#include "config/tables/ConstitutionData.h"

namespace Halvoran {

void ConstitutionLogic::Init(const Config::ConstitutionData& data) {
    id = data.Id;
    name = data.Name;
    desc = data.Desc;
    quality = data.Quality;
}

}  // namespace Halvoran
