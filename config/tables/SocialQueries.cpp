// The talk, favour and trade queries of ConfigDataMgr.
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/SocialConfig.h"
#include "config/tables/SocialGraveConfig.h"
#include "config/tables/TransactionItemConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::FavorabilityData;
using Config::SocialDialogData;

constexpr const char* kNoFavorNameKey = "[ConfigDataMgr.Social.79c1186a9b1dcfb631b12197efcd6539]";

}  // namespace

// May be null, as may the grave and trade tables fetched the same way; the queries that use
// RequireConfig do not test for it.
std::shared_ptr<Config::SocialConfig> ConfigDataMgr::GetSocialConfig() {
    return GetConfig<Config::SocialConfig>();
}

std::shared_ptr<Config::SocialGraveConfig> ConfigDataMgr::GetSocialGraveConfig() {
    return GetConfig<Config::SocialGraveConfig>();
}

// Finds the band a favour value falls in, or null when the table has no bands. With MinValues 0,
// 20 and 50, a value of 30 gives the second band and -5 still gives the first. The result points
// into the table and must not outlive it.
FavorabilityData* ConfigDataMgr::GetFavorDataByValue(float value) {
    auto& bands = RequireConfig<Config::SocialConfig>()->FavorabilityDatas;
    if (bands.empty()) return nullptr;
    // The first band is the floor: its own MinValue is never compared.
    FavorabilityData* chosen = &bands.front();
    // The loop runs to the end and the last match wins, so the bands must stand in ascending order
    // of MinValue.
    for (std::size_t i = 1; i < bands.size(); ++i)
        if (bands[i].MinValue <= value) chosen = &bands[i];
    return chosen;
}

// The fallback text appears only when there are no bands at all, since any value has a band
// otherwise.
std::string ConfigDataMgr::GetFavorNameByValue(float value) {
    if (auto* band = GetFavorDataByValue(value)) return band->Name;
    using Corvane::Framework::Runtime::CoreMain;
    return CoreMain::Loc ? CoreMain::Loc->GS(kNoFavorNameKey) : std::string("<NoKey>") + kNoFavorNameKey;
}

// The living and the dead have separate tables with the same kind of row, so one filter serves
// both. Only the table chosen by isDead is fetched. Phrases without NeedFavor stay in the draw at
// any favour.
std::shared_ptr<SocialDialogData> ConfigDataMgr::GetSocialWordsByFavor(float favor, bool isDead) {
    auto& phrases = isDead ? RequireConfig<Config::SocialGraveConfig>()->BaseItemList
                           : RequireConfig<Config::SocialConfig>()->BaseItemList;
    auto kept = ConfigQuery::Filter(phrases, [favor](const SocialDialogData& d) { return d.Fits(favor); });
    return ConfigQuery::UniformPick(kept);
}

std::shared_ptr<Config::TransactionItemConfig> ConfigDataMgr::GetTransactionItemConfig() {
    return GetConfig<Config::TransactionItemConfig>();
}

// Despite its name, id is a position in the list: 2 means the third row. A missing table gives
// null, while a bad position or a row without parts throws.
Config::TransactionItemPart* ConfigDataMgr::GetRandomTransactionItemData(int id) {
    auto table = GetTransactionItemConfig();
    if (!table) return nullptr;
    auto& rows = table->BaseItemList;
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty entry is
    // treated like a position past the end.
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size() || !rows[static_cast<std::size_t>(id)])
        throw Config::ConfigQueryError("TransactionItemConfig has no goods at position " +
                                       std::to_string(id));
    auto& parts = rows[static_cast<std::size_t>(id)]->Parts;
    if (parts.empty())
        throw Config::ConfigQueryError("TransactionItemConfig goods at position " + std::to_string(id) +
                                       " have no parts");
    // Parts are weighted by Rate, and the result points into the table's own row.
    return ConfigQuery::WeightedPick(parts, [](const Config::TransactionItemPart& p) { return p.Rate; });
}

// Returns a reference and so has no way to say "none": a result without remarks fails with a
// message naming it. The list is the table's own, so a change made by the caller would alter the
// table.
std::vector<std::string>& ConfigDataMgr::GetTransactionWordsByReusltType(
    Config::TransactionResultType resultType) {
    auto table = RequireConfig<Config::SocialConfig>();
    auto* found = ConfigQuery::FirstOrFail(
        table->TransactionWords,
        [resultType](const Config::TransactionWordsData& w) { return w.EndType == resultType; },
        "SocialConfig has no trade remarks of result " +
            std::string(EnumNamesOf(resultType).NameOf(static_cast<int>(resultType))));
    return found->Words;
}

// Also the table's own list, not a copy; a caller that wants to change the rewards must copy them
// first.
std::vector<Config::RewardData>& ConfigDataMgr::GetShuangXiuRewards() {
    return RequireConfig<Config::SocialConfig>()->ShuangXiuRewards;
}

}  // namespace Halvoran
