#pragma once
// One entry of the card shop: the pack it sells.
#include "config/model/ItemData.h"
#include "config/tables/CardEnums.h"

namespace Halvoran::Config {

struct CardShopItemData : ItemData {
    CardPackType CurCardPackType = CardPackType::Default;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
