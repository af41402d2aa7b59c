/*
 * Gives the visitor the skill list, which the table must have.
 */
#include "config/tables/SkillConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SkillConfig::Visit(FieldVisitor& v) {
    Field(v, "Skills", Skills, Need::Required);
}

}  // namespace Halvoran::Config
