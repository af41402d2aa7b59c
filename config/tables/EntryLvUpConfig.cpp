/*
 * Visits two lists of one row type, told apart only by their keys.
 */
#include "config/tables/EntryLvUpConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryLvUpConfig::Visit(FieldVisitor& v) {
    Field(v, "EntryLvUpDatas", EntryLvUpDatas);
    Field(v, "MainEntryLvDatas", MainEntryLvDatas);
}

}  // namespace Halvoran::Config
