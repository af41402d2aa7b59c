/*
 * Visits the fields shared by option effects first, then the shop type.
 */
#include "config/tables/HawkerShopOptionEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void HawkerShopOptionEffectData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "ShopType", ShopType);
}

}  // namespace Halvoran::Config
