/*
 * Passes the school rows and the pack odds to a visitor as two separate lists.
 */
#include "config/tables/CardLevelConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardLevelConfig::Visit(FieldVisitor& v) {
    Field(v, "CardLevelDatas", CardLevelDatas);
    Field(v, "CardPackDatas", CardPackDatas);
}

}  // namespace Halvoran::Config
