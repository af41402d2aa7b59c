/*
 * Hands the growth rows to a field visitor under the key EntryLvUpDatas.
 */
#include "config/tables/PetEntryLvUpConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PetEntryLvUpConfig::Visit(FieldVisitor& v) {
    Field(v, "EntryLvUpDatas", EntryLvUpDatas);
}

}  // namespace Halvoran::Config
