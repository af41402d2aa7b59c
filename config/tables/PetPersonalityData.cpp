/*
 * Passes one personality row to a field visitor; everything but the name is required.
 */
#include "config/tables/PetPersonalityData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PetPersonalityData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    // This and the next three fields each hold the Id of a PetMoodConfig row, not a mood value.
    Field(v, "HighestMood", HighestMood, Need::Required);
    Field(v, "HighMood", HighMood, Need::Required);
    Field(v, "LowMood", LowMood, Need::Required);
    Field(v, "LowestMood", LowestMood, Need::Required);
}

}  // namespace Halvoran::Config
