/*
 * Presents a reward tier's fields by name; none is marked Required, not even Type, whose member
 * default is MonsterFight.
 */
#include "config/tables/RushJobReward.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RushJobReward::Visit(FieldVisitor& v) {
    Field(v, "Type", Type);
    Field(v, "Years", Years);
    Field(v, "Quality", Quality);
    Field(v, "Rate", Rate);
    Field(v, "Score", Score);
    Field(v, "Des", Des);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
