#pragma once
// The power range of cards of one grade.
#include "config/tables/CardEnums.h"
#include "config/tables/PowerValuePart.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CardLevelItemData {
    CardLevel Level = CardLevel::Fan;
    PowerValuePart PowerValue;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
