/*
 * Tests an affix template against an entry level and names its fields for a visitor.
 */
#include "config/model/XinfaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

// Compares the numeric values of the enumerators, so their order in EntryLv matters. A template
// with MinLv above MaxLv fits no level.
bool XinfaData::IsInLevel(EntryLv lv) const {
    return static_cast<int>(MinLv) <= static_cast<int>(lv) && static_cast<int>(lv) <= static_cast<int>(MaxLv);
}

void XinfaData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "EntryDatas", EntryDatas);
    Field(v, "MinLv", MinLv);
    Field(v, "MaxLv", MaxLv);
}

}  // namespace Halvoran::Config
