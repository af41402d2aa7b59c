/*
 * Visits the fields shared by option effects, then the list of possible battle ends.
 */
#include "config/tables/ApoBattleData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBattleData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "BattleEndDatas", BattleEndDatas);
}

}  // namespace Halvoran::Config
