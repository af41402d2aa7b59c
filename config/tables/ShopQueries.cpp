// The shop, credit, auction and fish-shop queries of ConfigDataMgr.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ColorLog.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ItemTypeText.h"
#include "config/tables/AuctionConfig.h"
#include "config/tables/AuctionPara.h"
#include "config/tables/FishShopConfig.h"
#include "config/tables/ShopConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/utilities/game/Extension.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ItemQuality;
using Config::ItemType;
using Config::ShopItemQuality;

constexpr const char* kNoShopItemKey = "[ConfigDataMgr.Shop.b67110cf16a15bc69b3a1f6fe02e39c7]";
constexpr double kDefaultServiceRate = 20;
constexpr float kDefaultFishShopEquipCost = 1000;

// Before the localization component exists the key itself comes back behind "<NoKey>", so a caller
// still has something to print.
std::string Localized(const char* key) {
    using Corvane::Framework::Runtime::CoreMain;
    return CoreMain::Loc ? CoreMain::Loc->GS(key) : std::string("<NoKey>") + key;
}

// The display names of the item enumerations, as the item subsystem shows them.
std::string ShopGradeName(ShopItemQuality qua) {
    // Ordered by enumerator value: First is 0 and takes the first key. A change to ShopItemQuality
    // must be repeated here.
    static const char* const kKeys[] = {"[ItemEnum.GetName.0ed08ecde7341a5aa30bdf0663f653b6]",
                                        "[ItemEnum.GetName.26194e2154cb97aef64357735e3f5153]",
                                        "[ItemEnum.GetName.f92ebb7fc58344812ef2039f4a6f6287]"};
    int at = static_cast<int>(qua);
    // A value cast from outside 0 to 2 gets an empty name instead of reading past the array.
    if (at < 0 || at >= static_cast<int>(std::size(kKeys))) return std::string();
    return Localized(kKeys[at]);
}

// The grade name and then the type name fill the text's arguments, so their order here must match
// the localized line.
std::string NoShopItemLine(ItemType type, ShopItemQuality qua) {
    using Corvane::Framework::Runtime::CoreMain;
    if (!CoreMain::Loc) return std::string("<NoKey>") + kNoShopItemKey;
    return CoreMain::Loc->GS(kNoShopItemKey, {ShopGradeName(qua), Config::ItemTypeText::NameOf(type)});
}

// Looks up in two steps: the row of the grade, then the offer of the type within that row alone.
// Null means that either one is missing. The pointer aims at the table's own entry, so it must not
// outlive the table or a change to its lists.
Config::ShopItemPart* ShopPart(ItemType type, ShopItemQuality qua) {
    auto table = ConfigDataMgr::RequireConfig<Config::ShopConfig>();
    Config::ShopItemData* grade = ConfigQuery::First(
        table->Datas, [qua](const Config::ShopItemData& d) { return d.ShopItemQuality == qua; });
    if (!grade) return nullptr;
    return ConfigQuery::First(grade->Parts,
                              [type](const Config::ShopItemPart& p) { return p.ShopItemType == type; });
}

// Null for a level without a row; each of the two callers puts its own default in place of it.
Config::ShopCreditData* CreditOf(int lv) {
    auto table = ConfigDataMgr::RequireConfig<Config::ShopConfig>();
    return ConfigQuery::First(table->CreditDatas,
                              [lv](const Config::ShopCreditData& d) { return d.Lv == lv; });
}

Config::ItemQuaWithCost* EquipCostOf(ItemQuality qua) {
    auto table = ConfigDataMgr::RequireConfig<Config::ShopConfig>();
    return ConfigQuery::First(table->EquipCost,
                              [qua](const Config::ItemQuaWithCost& c) { return c.Quality == qua; });
}

}  // namespace

// May hand back null, as GetConfig does when there is no table. The price queries below go through
// RequireConfig instead and use its result without a check.
std::shared_ptr<Config::ShopConfig> ConfigDataMgr::GetShopConfig() {
    return GetConfig<Config::ShopConfig>();
}

// Logs a red line when the grade or the offer is missing, but still returns null, so the caller
// has to test the result.
Config::ShopItemPart* ConfigDataMgr::GetShopItemByType(ItemType type, ShopItemQuality qua) {
    Config::ShopItemPart* part = ShopPart(type, qua);
    if (!part) Config::ColorLog::Red(NoShopItemLine(type, qua));
    return part;
}

// Uses the same lookup as GetShopItemByType but stays silent: an offer that does not exist simply
// counts as 0.
int32_t ConfigDataMgr::GetShopItemCountByType(ItemType type, ShopItemQuality qua) {
    Config::ShopItemPart* part = ShopPart(type, qua);
    return part ? part->Count : 0;
}

double ConfigDataMgr::GetUpgradeCreditByLv(int lv) {
    Config::ShopCreditData* credit = CreditOf(lv);
    return credit ? credit->CreditNeed : 0;
}

// An unknown level gets the default rate of 20, whereas GetUpgradeCreditByLv answers 0 for it.
double ConfigDataMgr::GetServiceRateByLv(int lv) {
    Config::ShopCreditData* credit = CreditOf(lv);
    return credit ? credit->ServiceRate : kDefaultServiceRate;
}

// The flag isCon picks the price in sect contribution over the plain Cost. A quality without a row
// costs 0, so a gap in EquipCost makes that equipment free.
float ConfigDataMgr::GetEquipCostByQuality(ItemQuality qua, bool isCon) {
    Config::ItemQuaWithCost* cost = EquipCostOf(qua);
    if (!cost) return 0;
    return isCon ? cost->CostContribution : cost->Cost;
}

// Reads the same EquipCost rows as GetEquipCostByQuality, but a missing quality costs 1000 here
// rather than 0.
float ConfigDataMgr::GetFishShopEquipCost(ItemQuality q) {
    Config::ItemQuaWithCost* cost = EquipCostOf(q);
    return cost ? cost->CostFishCoin : kDefaultFishShopEquipCost;
}

// Sums over all steps no longer than the age, so an older item pays for the short steps and the
// long ones together. With steps of 1 year at 2 and 10 years at 5, an age of 25 costs 25 * 2 + 3 *
// 5 = 65.
float ConfigDataMgr::GetItemCostByYears(float years, bool isCon) {
    auto table = RequireConfig<Config::ShopConfig>();
    // Ages below 1 are priced as 1, so a fresh item still pays for a one-year step.
    float y = std::max(years, 1.0f);
    float sum = 0;
    for (const Config::ItemCostWithYears& step : table->ItemCostWithYears) {
        // Stopping here relies on ascending steps: with 1, 100, 10 and an age of 25 the walk would
        // end at 100 and never charge the step of 10.
        if (step.Years > y) break;
        // A step without a positive period would price the goods at infinity.
        if (step.Years <= 0) continue;
        // A period that has begun is charged in full: 25 / 10 is 2.5 and counts as 3.
        sum += std::ceil(y / step.Years) * (isCon ? step.CostContribution : step.Value);
    }
    return sum;
}

std::shared_ptr<Config::AuctionConfig> ConfigDataMgr::GetAuctionConfig() {
    return GetConfig<Config::AuctionConfig>();
}

// A band holds Min but not Max, so with bands 0 to 100 and 100 upwards a cost of exactly 100
// belongs to the second. Max is ignored unless HasMaxLimit is set, the first match in table order
// wins, and a cost outside the bands adds 0.
double ConfigDataMgr::GetAuctionValueByCost(double cost) {
    auto table = RequireConfig<Config::AuctionConfig>();
    auto band = ConfigQuery::First(table->BaseItemList, [cost](const Config::AuctionData& d) {
        return cost >= d.Min && (!d.HasMaxLimit || cost < d.Max);
    });
    return band ? band->AddValue : 0;
}

// Each lot is drawn independently, first a kind and then one of that kind's qualities, both
// weighted by Rate. Nothing is taken out of the table, so the same pair can turn up twice in one
// auction.
std::vector<Config::AuctionPara> ConfigDataMgr::GetRandCountAuction() {
    auto table = RequireConfig<Config::AuctionConfig>();
    // The upper end is excluded.
    int count = ConfigQuery::RollInt(table->MinCount, table->MaxCount - 1);
    std::vector<Config::AuctionPara> items;
    for (int i = 0; i < count; ++i) {
        // Tested inside the loop, so a rolled count of 0 returns an empty list even when the table
        // has no kinds.
        if (table->AuctionItems.empty())
            throw Config::ConfigQueryError("AuctionConfig: AuctionItems is empty");
        Config::AuctionItemData* kind = ConfigQuery::WeightedPick(
            table->AuctionItems, [](const Config::AuctionItemData& d) { return d.Rate; });
        // Only the kind just drawn is tested; another kind without qualities raises no error until
        // it is picked.
        if (kind->ItemQualities.empty())
            throw Config::ConfigQueryError(
                "AuctionConfig: the auction item of Type " +
                std::string(EnumNamesOf(kind->Type).NameOf(static_cast<int>(kind->Type))) +
                " has no ItemQualities");
        Config::ItemQuaRateData* qua = ConfigQuery::WeightedPick(
            kind->ItemQualities, [](const Config::ItemQuaRateData& d) { return d.Rate; });
        Config::AuctionPara para;
        para.type = kind->Type;
        para.quality = qua->Quality;
        items.push_back(para);
    }
    return items;
}

std::string ConfigDataMgr::GetRandShopSpEventGuid(bool isHighValueEvent) {
    auto table = RequireConfig<Config::AuctionConfig>();
    std::vector<std::string>& guids =
        isHighValueEvent ? table->AuctionHighValueSpEventGuid : table->AuctionNormalSpEventGuid;
    // An empty string tells the caller that the chosen list has no event; the other list is not
    // tried instead.
    if (guids.empty()) return std::string();
    return CorvaneUtility::Runtime::Extension::GetRandom(guids);
}

std::shared_ptr<Config::FishShopConfig> ConfigDataMgr::GetFishShopConfig() {
    return GetConfig<Config::FishShopConfig>();
}

// Gives only the first entry of the type; GetFishShopItemDatas collects all of them.
Config::FishShopItemData* ConfigDataMgr::GetFishShopItemData(ItemType type) {
    auto table = RequireConfig<Config::FishShopConfig>();
    return ConfigQuery::First(table->Parts,
                              [type](const Config::FishShopItemData& p) { return p.ShopItemType == type; });
}

std::vector<Config::FishShopItemData*> ConfigDataMgr::GetFishShopItemDatas(ItemType type) {
    auto table = RequireConfig<Config::FishShopConfig>();
    return ConfigQuery::Filter(table->Parts,
                               [type](const Config::FishShopItemData& p) { return p.ShopItemType == type; });
}

// Rolls a new price on every call, so a caller that shows a price and later pays it must keep the
// value. A quality without a band is worth 1.
float ConfigDataMgr::GetRandFishValueByQuality(Config::FishQuality q) {
    auto table = RequireConfig<Config::FishShopConfig>();
    Config::FishPriceInFishShop* band = ConfigQuery::First(
        table->FishPriceData, [q](const Config::FishPriceInFishShop& p) { return p.Quality == q; });
    return band ? ConfigQuery::RollFloat(band->MinPrice, band->MaxPrice) : 1.0f;
}

}  // namespace Halvoran
