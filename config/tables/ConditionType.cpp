/*
 * Converts the condition type to and from a position in its name list.
 */
#include "config/tables/ConditionType.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

const EnumNames& ConditionTypeNames() {
    static const EnumNames names("ConditionType", "None, WithBattle, Attribute, BattleEvent, FriendEvent");
    return names;
}

void VisitValue(FieldVisitor& v, ConditionType& x) {
    // None (-1) becomes index 0 and WithBattle (0) becomes 1; the subtraction below undoes this.
    int index = static_cast<int>(x) + 1;
    v.Enum(index, ConditionTypeNames());
    x = static_cast<ConditionType>(index - 1);
}

}  // namespace Halvoran::Config
