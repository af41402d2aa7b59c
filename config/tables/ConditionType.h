#pragma once
// How an event option's outcome is decided. It counts from -1 (None), so it carries its own name
// mapping instead of HALVORAN_CONFIG_ENUM.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

class FieldVisitor;

enum class ConditionType : int { None = -1, WithBattle = 0, Attribute, BattleEvent, FriendEvent };

// The member names in order from None; a name's index is its value + 1.
const EnumNames& ConditionTypeNames();
void VisitValue(FieldVisitor& v, ConditionType& x);

}  // namespace Halvoran::Config
