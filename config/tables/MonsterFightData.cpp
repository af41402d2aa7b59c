/*
 * Hands a monster's fields to a visitor by name, after those of ItemData.
 */
#include "config/tables/MonsterFightData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void MonsterFightData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "ClickTimes", ClickTimes);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
