/*
 * Ties each shop and fishing table class to its ConfigType and to a check of its contents. A check
 * receives the generic table, casts it back to its own class and appends a line to the problem
 * list for each fault, so one run can report many. The checks change nothing in the tables. They
 * guard what the queries count on, such as ascending age steps and draw lists that are not empty.
 */
#include "config/tables/ShopTables.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/model/RowChecks.h"
#include "config/tables/AuctionConfig.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishShopConfig.h"
#include "config/tables/FishToolConfig.h"
#include "config/tables/LakePearlToolData.h"
#include "config/tables/ShopConfig.h"

namespace Halvoran::Config {
namespace {

using EnumValues::NameOf;

using EnumValues::AllOf;

// False for an empty list, so a table without rows is reported once for every enumerator looked
// for.
template <typename List, typename Pred>
bool AnyOf(const List& list, Pred&& pred) {
    for (const auto& e : list)
        if (pred(e)) return true;
    return false;
}

// Builds the path shown in a problem line and can be nested: At(At("BaseItemList", 1) +
// ".ToolDatas", 0) gives "BaseItemList[1].ToolDatas[0]".
std::string At(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// The types each seller makes something of; the credit level stops at 2.
bool ShopRolls(ItemType type) {
    return type == ItemType::Xinfa || type == ItemType::Box || type == ItemType::Equip;
}
// A type added to the auctions must be added here too, or CheckAuction reports its rows.
bool AuctionLots(ItemType type) {
    return type == ItemType::Xinfa || type == ItemType::Herb || type == ItemType::Elixir ||
           type == ItemType::Equip;
}
constexpr int32_t kTopCreditLv = 2;

// Every grade is stocked with goods the shop rolls, and the age steps are walked in ascending order, each
// with a period.
void CheckShop(ConfigTable& table, std::vector<std::string>& problems) {
    // The cast is not verified at run time. It holds because RegisterShopTables registers this
    // check under the same ConfigType as ShopConfig, and the other checks depend on their pairing
    // in the same way.
    auto& shop = static_cast<ShopConfig&>(table);
    // GetShopItemByType starts from the row of the grade, so without that row every lookup of the
    // grade would end in null.
    for (ShopItemQuality qua : AllOf<ShopItemQuality>())
        if (!AnyOf(shop.Datas, [qua](const ShopItemData& d) { return d.ShopItemQuality == qua; }))
            problems.push_back("Datas: no goods of ShopItemQuality " + NameOf(qua));
    for (std::size_t i = 0; i < shop.Datas.size(); ++i)
        for (std::size_t p = 0; p < shop.Datas[i].Parts.size(); ++p)
            if (!ShopRolls(shop.Datas[i].Parts[p].ShopItemType))
                problems.push_back(At("Datas", i) + ".Parts[" + std::to_string(p) + "].ShopItemType: " +
                                   NameOf(shop.Datas[i].Parts[p].ShopItemType) + ", which no shop rolls");
    // Only the upper end is tested: level 2 passes and level 3 is reported.
    for (std::size_t i = 0; i < shop.CreditDatas.size(); ++i)
        if (shop.CreditDatas[i].Lv > kTopCreditLv)
            problems.push_back(At("CreditDatas", i) + ".Lv: " + std::to_string(shop.CreditDatas[i].Lv) +
                               ", above the top credit level " + std::to_string(kTopCreditLv));
    // GetItemCostByYears stops at the first step longer than the age, so a step out of order could
    // be left out of a price. Each step is compared with the one directly before it: for 1, 10, 10
    // the third is reported.
    for (std::size_t i = 0; i < shop.ItemCostWithYears.size(); ++i) {
        const float years = shop.ItemCostWithYears[i].Years;
        if (years <= 0)
            problems.push_back(At("ItemCostWithYears", i) + ".Years: must be above 0");
        else if (i > 0 && years <= shop.ItemCostWithYears[i - 1].Years)
            problems.push_back(At("ItemCostWithYears", i) + ".Years: not above the Years of the step before");
    }
}

// Every auction draws a kind and then one of its qualities.
void CheckAuction(ConfigTable& table, std::vector<std::string>& problems) {
    auto& auction = static_cast<AuctionConfig&>(table);
    // Runs before the test for kinds, and does not end the check, so a bad count range and an
    // empty list can both be reported.
    if (auction.MinCount < 0 || auction.MaxCount < auction.MinCount)
        problems.push_back("MaxCount: the count range [MinCount, MaxCount) is not a range of counts");
    // MaxCount itself is never rolled, so 0 to 1 can only give 0 lots and needs no kinds, while 0
    // to 2 can give one lot and does.
    if ((auction.MinCount > 0 || auction.MaxCount > 1) && auction.AuctionItems.empty())
        problems.push_back("AuctionItems: no kinds of auction item");
    for (std::size_t i = 0; i < auction.AuctionItems.size(); ++i) {
        // GetRandCountAuction throws when it draws a kind without qualities, which depends on the
        // roll; here such a kind is always reported.
        if (auction.AuctionItems[i].ItemQualities.empty())
            problems.push_back(At("AuctionItems", i) + ".ItemQualities: no qualities to draw");
        if (!AuctionLots(auction.AuctionItems[i].Type))
            problems.push_back(At("AuctionItems", i) + ".Type: " + NameOf(auction.AuctionItems[i].Type) +
                               ", which the auction turns into a white herb");
    }
    for (std::size_t i = 0; i < auction.BaseItemList.size(); ++i) {
        const auto& band = auction.BaseItemList[i];
        // Max counts only with HasMaxLimit. Since a band excludes its Max, one whose Max equals
        // its Min would match no cost at all. Null rows are passed over.
        if (band && band->HasMaxLimit && band->Max <= band->Min)
            problems.push_back(At("BaseItemList", i) + ".Max: not above Min");
    }
}

// A catch of any band always yields a fish of the table.
void CheckFish(ConfigTable& table, std::vector<std::string>& problems) {
    auto& fish = static_cast<FishConfig&>(table);
    if (fish.BaseItemList.empty()) problems.push_back("BaseItemList: no fish");
    RowChecks::CheckUniqueIds(fish.BaseItemList, "BaseItemList", problems);
    // One problem line for each quality without a band, so a single run names all the gaps.
    for (FishQuality q : AllOf<FishQuality>())
        if (!AnyOf(fish.QuaDatas, [q](const FishQuaData& d) { return d.Quality == q; }))
            problems.push_back("QuaDatas: no band of FishQuality " + NameOf(q));
}

// Every tool has a ladder starting at level 0, and the lake pearl's levels carry its capacity.
void CheckFishTools(ConfigTable& table, std::vector<std::string>& problems) {
    auto& tools = static_cast<FishToolConfig&>(table);
    for (FishToolType type : AllOf<FishToolType>()) {
        // Holds the first ladder of the type; later ladders of that type are not searched for a
        // level 0.
        const FishToolTypeData* ladder = nullptr;
        for (const auto& t : tools.BaseItemList)
            if (t && t->ToolType == type && !ladder) ladder = t.get();
        if (!ladder) {
            problems.push_back("BaseItemList: no ladder of FishToolType " + NameOf(type));
            // Without a ladder there is nothing to search, and going on would dereference null.
            continue;
        }
        if (!AnyOf(ladder->ToolDatas, [](const auto& d) { return d && d->Lv == 0; }))
            problems.push_back("BaseItemList: the ladder of FishToolType " + NameOf(type) + " has no Lv 0");
    }
    // A separate pass, because it covers every lake-pearl ladder and not just the first one found
    // above.
    for (std::size_t i = 0; i < tools.BaseItemList.size(); ++i) {
        const auto& ladder = tools.BaseItemList[i];
        if (!ladder || ladder->ToolType != FishToolType::LakePearl) continue;
        // The levels are held by pointers to their base class, so the cast asks which class a
        // level really is. A plain FishToolData gives null and is reported; an empty entry is
        // skipped.
        for (std::size_t j = 0; j < ladder->ToolDatas.size(); ++j)
            if (ladder->ToolDatas[j] && !dynamic_cast<LakePearlToolData*>(ladder->ToolDatas[j].get()))
                problems.push_back(At(At("BaseItemList", i) + ".ToolDatas", j) +
                                   ": a lake-pearl level must be a LakePearlToolData");
    }
}

// The fish shop buys fish of every quality.
void CheckFishShop(ConfigTable& table, std::vector<std::string>& problems) {
    auto& shop = static_cast<FishShopConfig&>(table);
    // GetRandFishValueByQuality quietly answers 1 for a quality without a band, so a gap would
    // otherwise show only as a cheap fish.
    for (FishQuality q : AllOf<FishQuality>())
        if (!AnyOf(shop.FishPriceData, [q](const FishPriceInFishShop& p) { return p.Quality == q; }))
            problems.push_back("FishPriceData: no price of FishQuality " + NameOf(q));
    // The two prices are the ends of the roll in GetRandFishValueByQuality; equal prices pass.
    for (std::size_t i = 0; i < shop.FishPriceData.size(); ++i)
        if (shop.FishPriceData[i].MaxPrice < shop.FishPriceData[i].MinPrice)
            problems.push_back(At("FishPriceData", i) + ".MaxPrice: below MinPrice");
}

}  // namespace

// The class in Table, the ConfigType and the check must agree on every line, because the checks
// cast without testing.
void RegisterShopTables(ConfigSchema& schema) {
    schema.Table<ShopConfig>(ConfigType::ShopConfig).AddCheck(ConfigType::ShopConfig, CheckShop);
    schema.Table<AuctionConfig>(ConfigType::AuctionConfig).AddCheck(ConfigType::AuctionConfig, CheckAuction);
    schema.Table<FishShopConfig>(ConfigType::FishShopConfig)
        .AddCheck(ConfigType::FishShopConfig, CheckFishShop);
    schema.Table<FishConfig>(ConfigType::FishConfig).AddCheck(ConfigType::FishConfig, CheckFish);
    // Levels come in two classes, so each is registered under a name. FishToolData is listed as a
    // kind of itself so that plain levels have a name as well.
    schema.Table<FishToolConfig>(ConfigType::FishToolConfig)
        .Subtype<FishToolData, FishToolData>("FishToolData")
        .Subtype<FishToolData, LakePearlToolData>("LakePearlToolData")
        .AddCheck(ConfigType::FishToolConfig, CheckFishTools);
}

}  // namespace Halvoran::Config
