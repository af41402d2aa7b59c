#pragma once
// One entry of shop goods: an art, a reward box or a piece of equipment for sale in a shop's currency.
// Entries are rolled from the shop tables, never authored; the shop forms decide when and how many.
#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/tables/ShopEnums.h"

namespace Halvoran::Config {
struct FishShopItemData;
struct ShopItemPart;
}  // namespace Halvoran::Config

namespace Halvoran {

class ItemLogic;

class ShopItemLogic : public std::enable_shared_from_this<ShopItemLogic> {
public:
    Config::ItemType Type() const { return type; }
    Config::ShopItemQuality Quality() const { return quality; }
    const std::shared_ptr<ItemLogic>& CurLogic() const { return curLogic; }
    Config::ShopType ShopType() const { return shopType; }
    const std::string& Desc() const { return desc; }
    double GetCost() const { return cost; }
    void SetCost(float value) { cost = value; }

    // From the shop part of a grade (treasureLv 0) or of the sect pavilion's level. False when the part
    // is missing or its weight list empty: such an entry holds no item and is not offered.
    bool Init(Config::ItemType itemType, Config::ShopItemQuality grade, Config::ShopType shop,
              int treasureLv);
    // From a fish-shop row (the fish shop and the roam's hawker); no discount, no rounding.
    bool Init(Config::ItemType itemType, const Config::FishShopItemData* row, Config::ShopType shop);

    std::string GetTitle() const;
    // 1 reads the shop part of the entry's type and grade, any other value the pavilion's part of it.
    std::string GetQualityInfo(int treasureLv) const;
    std::string GetTags() const;

    // Pays and hands the item over; the caller has checked for a free bag slot. Closes the details form
    // whatever the outcome. True when bought.
    bool Buy();

    // Half-way prices go to the even neighbour.
    static float RoundHalfEven(float value);

private:
    bool MakeFromPart(const Config::ShopItemPart& part);

    Config::ItemType type = Config::ItemType::None;
    Config::ShopItemQuality quality = Config::ShopItemQuality::First;
    std::shared_ptr<ItemLogic> curLogic;
    float cost = 0;
    Config::ShopType shopType = Config::ShopType::Normal;
    std::string desc;
};

}  // namespace Halvoran
