/*
 * Copies the four rates of a table row into the object, which keeps no reference to the row.
 */
#include "game/cultivation/SamsaraEffectLogic.h"

#include "config/tables/SamsaraEffectData.h"

namespace Halvoran {

void SamsaraEffectLogic::Init(const Config::SamsaraEffectData& data) {
    growRate = data.GrowRate;
    elementAffinity = data.ElementAffinity;
    practiceRate = data.PracticeRate;
    rollTalentRate = data.RollTalentRate;
}

}  // namespace Halvoran
