/*
 * Visits the goods, beasts and count whatever the effect's kind, so all kinds share one layout;
 * only Type is required.
 */
#include "config/tables/GradeEffectConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GradeEffectConfig::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "TreasureConfig", TreasureConfig);
    Field(v, "SpritePetConfig", SpritePetConfig);
    Field(v, "Value", Value);
}

}  // namespace Halvoran::Config
