// The art quality, learning, advance, template, tag and description queries of ConfigDataMgr.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/IConfigQueryContext.h"
#include "config/model/RandomHelp.h"
#include "config/tables/LearnXFQuaConfig.h"
#include "config/tables/TagConfig.h"
#include "config/tables/XinfaDescConfig.h"
#include "config/tables/XinfaRateConfig.h"
#include "config/tables/XinfaTemplateConfig.h"
#include "config/tables/XinfaUpgradeConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ItemQuality;
using Config::LearnXFQuaData;
using Config::XinfaRateData;

// Needs an exact match on Lv: a level between or beyond the rows gives null instead of the nearest
// row, and both callers handle that.
std::shared_ptr<LearnXFQuaData> LearnRowOfLv(int lv) {
    auto table = ConfigDataMgr::RequireConfig<Config::LearnXFQuaConfig>();
    return ConfigQuery::First(table->BaseItemList, [lv](const LearnXFQuaData& row) { return row.Lv == lv; });
}

}  // namespace

std::shared_ptr<Config::XinfaRateConfig> ConfigDataMgr::GetXinfaRateConfig() {
    return GetConfig<Config::XinfaRateConfig>();
}

std::shared_ptr<Config::LearnXFQuaConfig> ConfigDataMgr::GetLearnXFQuaConfig() {
    return GetConfig<Config::LearnXFQuaConfig>();
}

std::shared_ptr<Config::XinfaUpgradeConfig> ConfigDataMgr::GetXinfaUpgradeConfig() {
    return GetConfig<Config::XinfaUpgradeConfig>();
}

std::shared_ptr<Config::XinfaTemplateConfig> ConfigDataMgr::GetXinfaTemplateConfig() {
    return GetConfig<Config::XinfaTemplateConfig>();
}

std::shared_ptr<Config::TagConfig> ConfigDataMgr::GetTagConfig() {
    return GetConfig<Config::TagConfig>();
}

std::shared_ptr<Config::XinfaDescConfig> ConfigDataMgr::GetXinfaDescConfig() {
    return GetConfig<Config::XinfaDescConfig>();
}

// Picks a quality by the general weights, without regard to the player's level. The empty table is
// ruled out first because the picked row is dereferenced at once.
ItemQuality ConfigDataMgr::GetRandXinfaQuality() {
    auto table = RequireConfig<Config::XinfaRateConfig>();
    if (table->Datas.empty())
        throw Config::ConfigQueryError("GetRandXinfaQuality: XinfaRateConfig has no row");
    return ConfigQuery::WeightedPick(table->Datas, [](const XinfaRateData& r) { return r.Rate; })->Quality;
}

// Draws a quality from the weights of the player's level, with White as the result when the level
// has no row or no weights. That early return comes before the player is asked for, so it leaves
// the advertisement flag as it was.
ItemQuality ConfigDataMgr::GetRandLearnXFQuaByLv(int lv) {
    auto row = LearnRowOfLv(lv);
    if (!row || row->RateDatas.empty()) return ItemQuality::White;
    auto& player = Config::IConfigQueryContext::Require();
    // A player owed compensation, or one who watched an advertisement, is spared the two lowest entries.
    bool boosted = player.IsTrigerCompensation() || player.IsAdLearnXinfa();
    // The weights keep the order and number of RateDatas, because the drawn index is used to look
    // up the quality there. A spared entry therefore gets weight 0 and is not left out: 50, 30,
    // 15, 5 becomes 0, 0, 15, 5.
    std::vector<float> weights;
    for (std::size_t i = 0; i < row->RateDatas.size(); ++i)
        weights.push_back(boosted && i < 2 ? 0.0f : row->RateDatas[i].Rate);
    // Uses up the advertisement for this draw, so it must come after boosted has been read. The
    // compensation state is only read here.
    player.SetIsAdLearnXinfa(false);
    int at = Config::RandomHelp::RandValueBaseWeightHelp(weights);
    return row->RateDatas[static_cast<std::size_t>(at)].Quality;
}

// Turns the weights of a level into shares: 50, 30 and 20 become 0.5, 0.3 and 0.2, while 0.2 and
// 0.3 stay as they are. The divisor is at least 1, so weights of 0 don't divide by zero. A level
// without a row gives an empty map.
std::map<ItemQuality, float> ConfigDataMgr::GetQualityRateDicByLv(int lv) {
    std::map<ItemQuality, float> shares;
    auto row = LearnRowOfLv(lv);
    if (!row) return shares;
    float sum = 0;
    for (const auto& rate : row->RateDatas) sum += rate.Rate;
    // Weights authored as shares below 1 in total are shown as they stand.
    float divisor = sum < 1 ? 1 : sum;
    // emplace keeps the first share if a quality is listed twice; the later one still counts in
    // the sum.
    for (const auto& rate : row->RateDatas) shares.emplace(rate.Quality, rate.Rate / divisor);
    return shares;
}

// Takes the last band that starts at or below value, so the bands must be in rising order of Rate.
// With bands at 0, 0.1 and 0.5, a value of 0.3 gets the name of the 0.1 band. A value below every
// band gives an empty text.
std::string ConfigDataMgr::GetRateNameByValue(float value) {
    auto table = RequireConfig<Config::LearnXFQuaConfig>();
    auto* band = ConfigQuery::Last(table->RateNameDatas,
                                   [value](const Config::RateNameData& r) { return r.Rate <= value; });
    return band ? band->Name : std::string();
}

// Uses GetConfig and checks for null, so an absent table gives the same null as a quality without
// a row.
std::shared_ptr<Config::XinfaUpgradeData> ConfigDataMgr::GetXinfaUpgradeDataByQua(ItemQuality qua) {
    auto table = GetConfig<Config::XinfaUpgradeConfig>();
    if (!table) return nullptr;
    return ConfigQuery::First(table->BaseItemList,
                              [qua](const Config::XinfaUpgradeData& row) { return row.Quality == qua; });
}

// Never gives less than 1, even if the table holds 0 or a negative number.
int32_t ConfigDataMgr::GetXinfaMaxUpgradeLv() {
    auto table = RequireConfig<Config::XinfaUpgradeConfig>();
    return std::max(table->UpgradeMaxLv, 1);
}

Config::XinfaTemplateData* ConfigDataMgr::GetRandXinfaTemplateData() {
    auto table = RequireConfig<Config::XinfaTemplateConfig>();
    if (table->Datas.empty())
        throw Config::ConfigQueryError("GetRandXinfaTemplateData: XinfaTemplateConfig has no row");
    return ConfigQuery::WeightedPick(table->Datas, [](const Config::XinfaTemplateData& t) { return t.Rate; });
}

// An unknown id gives the first template, so callers get a template but can't tell that the id was
// not found. The empty table has to throw beforehand, as there would be no first row to return.
Config::XinfaTemplateData* ConfigDataMgr::GetXinfaTemplateById(int id) {
    auto table = RequireConfig<Config::XinfaTemplateConfig>();
    if (table->Datas.empty())
        throw Config::ConfigQueryError("GetXinfaTemplateById: XinfaTemplateConfig has no row");
    auto* found = ConfigQuery::ById(table->Datas, id);
    return found ? found : &table->Datas.front();
}

std::string ConfigDataMgr::GetTagByIndex(int index) {
    auto table = RequireConfig<Config::TagConfig>();
    // The test for a negative index comes before the cast, which would turn -1 into a huge number.
    // An index outside the list gives an empty tag.
    if (index < 0 || static_cast<std::size_t>(index) >= table->Tags.size()) return {};
    return table->Tags[static_cast<std::size_t>(index)];
}

std::vector<std::string> ConfigDataMgr::GetRandTagsByCount(int count) {
    auto table = RequireConfig<Config::TagConfig>();
    return Config::RandomHelp::GetRandDatasList(count, table->Tags);
}

// Uses the first row of the quality; a quality without one gives an empty text.
std::string ConfigDataMgr::GetXinfaDescByQuality(ItemQuality qua) {
    auto table = RequireConfig<Config::XinfaDescConfig>();
    auto* row = ConfigQuery::First(table->DescData,
                                   [qua](const Config::XinfaDescData& d) { return d.Quality == qua; });
    return row ? row->Desc : std::string();
}

}  // namespace Halvoran
