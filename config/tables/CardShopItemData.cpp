/*
 * Passes a shop entry's inherited fields, then its required pack type, to a visitor.
 */
#include "config/tables/CardShopItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardShopItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "CurCardPackType", CurCardPackType, Need::Required);
}

}  // namespace Halvoran::Config
