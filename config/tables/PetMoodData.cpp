/*
 * Passes one mood row to a field visitor, with only the Id marked as required.
 */
#include "config/tables/PetMoodData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PetMoodData::Visit(FieldVisitor& v) {
    // Personality rows name their moods by this Id.
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
    Field(v, "BuffDatas", BuffDatas);
}

}  // namespace Halvoran::Config
