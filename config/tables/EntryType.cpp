/*
 * Gives entry kinds their names and lets a visitor handle them as indexes into that name list,
 * although the enum itself starts at -1.
 */
#include "config/tables/EntryType.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

const EnumNames& EntryTypeNames() {
    // The order must follow the enum from None on, since a name is found by position.
    static const EnumNames names("EntryType", "None, Main, Vice, Extra");
    return names;
}

void VisitValue(FieldVisitor& v, EntryType& x) {
    // The shift makes the index start at 0: None (-1) becomes 0 and Extra (2) becomes 3. The
    // subtraction below undoes it after the visit.
    int index = static_cast<int>(x) + 1;
    v.Enum(index, EntryTypeNames());
    x = static_cast<EntryType>(index - 1);
}

}  // namespace Halvoran::Config
