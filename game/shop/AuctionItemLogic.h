#pragma once
// One item called at the auction: what it is, what it is appraised at, and who won it.
#include <memory>

#include "config/tables/AuctionPara.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "game/items/ItemLogic.h"

namespace Halvoran {

class PlayerLogic;

enum class AuctionRole { None = 0, NPC = 1, Player = 2 };

class AuctionItemLogic : public ItemLogic {
public:
    double AuctionValue() const { return auctionValue; }
    void SetAuctionValue(double value) { auctionValue = value; }
    bool IsSaled() const { return isSaled; }
    void SetIsSaled(bool value) { isSaled = value; }
    AuctionRole Role() const { return role; }
    void SetRole(AuctionRole value) { role = value; }
    float HerbYear() const { return herbYear; }
    // The winning bid, kept so the settlement charges item by item.
    double Final() const { return final; }
    void SetFinal(double value) { final = value; }

    // Rolls the item of that kind and quality, its appraisal spread and its value.
    void Init(const Config::AuctionPara& para);
    // The appraised value of a kind, quality and age at the given spread: at least 1000.
    static double ValueOf(Config::ItemType type, Config::ItemQuality quality, float herbYear, double spread);
    // A new bag item for this auction item, marked fresh from the auction; null when its row is gone.
    std::shared_ptr<ItemLogic> MakeWonItem() const;
    // Puts the won item into the bag; false when it is not the player's or the bag refused it.
    bool GetItem(PlayerLogic& player) const;

private:
    void InitHerb(Config::ItemQuality q);

    double auctionValue = 0;
    bool isSaled = false;
    AuctionRole role = AuctionRole::None;
    float herbYear = 0;
    double final = 0;
    std::shared_ptr<Config::HerbData> herbRow;
    std::shared_ptr<Config::ElixirData> elixirRow;
    std::shared_ptr<Config::EquipItemData> equipRow;
};

}  // namespace Halvoran
