#pragma once
// The relationship a character takes to the player. Unlike the other table enumerations it counts
// from -1 (None), so it carries its own name mapping instead of HALVORAN_CONFIG_ENUM.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

class FieldVisitor;

enum class RelationshipType : int {
    None = -1,
    Master = 0,
    Father,
    Mother,
    Brother,
    Friend,
    Partner,
    Apprentice,
    Children,
    Enemy,
    SectMate,
};

// The member names in order from None; a name's index is its value + 1.
const EnumNames& RelationshipTypeNames();
// Tables name the value ("Friend"); found by argument-dependent lookup from Field().
void VisitValue(FieldVisitor& v, RelationshipType& x);

}  // namespace Halvoran::Config
