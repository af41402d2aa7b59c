/*
 * Visits an attribute, which is required, and its nested growth rows by quality.
 */
#include "config/tables/EntryLvUpData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryLvUpData::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "EntryLvDatas", EntryLvDatas);
}

}  // namespace Halvoran::Config
