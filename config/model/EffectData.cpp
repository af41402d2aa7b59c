/*
 * Hands both effect fields to the visitor under their names, EffectPrefab first.
 */
#include "config/model/EffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EffectData::Visit(FieldVisitor& v) {
    Field(v, "EffectPrefab", EffectPrefab);
    Field(v, "Type", Type);
}

}  // namespace Halvoran::Config
