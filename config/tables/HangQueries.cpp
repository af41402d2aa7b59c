// The idle-reward queries of ConfigDataMgr.
#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/FieldVisitor.h"
#include "config/tables/HangConfig.h"
#include "config/tables/RewardPara.h"

namespace Halvoran {

namespace Config {

// Quality is the one field marked required. Rate is the weight that GetQualityByRate rolls on.
void ItemQualityRate::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Rate", Rate);
}

// QualityRates is not marked required here, although the Xinfa, Herb and Equip kinds cannot be
// rolled without it: GetQualityByRate throws on an empty list.
void HangRewardData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "Type", Type, Need::Required);
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
    Field(v, "QualityRates", QualityRates);
}

void HangConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<HangRewardData>::Visit(v);
    Field(v, "MinYear", MinYear);
    Field(v, "MaxYear", MaxYear);
}

}  // namespace Config

using Config::ConfigQuery;
using Config::HangConfig;
using Config::HangRewardData;
using Config::ItemQuality;
using Config::RewardType;

std::shared_ptr<HangConfig> ConfigDataMgr::GetHangConfig() {
    return GetConfig<HangConfig>();
}

// Rolls in two stages: a row is picked with Rate as its weight, then its Type decides whether an
// amount or a quality is rolled. What a kind does not roll stays at value 1 and quality White. An
// empty table, or a pick that yields no row, returns the RewardPara as constructed, with no type
// set.
Config::RewardPara ConfigDataMgr::GetRandHangRewardData() {
    Config::RewardPara para;
    auto& rows = RequireConfig<HangConfig>()->BaseItemList;
    if (rows.empty()) return para;
    auto data = ConfigQuery::WeightedPick(rows, [](const HangRewardData& r) { return r.Rate; });
    if (!data) return para;
    float value = 1;
    ItemQuality quality = ItemQuality::White;
    switch (data->Type) {
        case RewardType::Exp:
        case RewardType::Money:
        case RewardType::SectContribution:
        case RewardType::Renown:
            value = ConfigQuery::RollFloat(data->MinValue, data->MaxValue);
            break;
        // The quality must be rolled first, because the years are drawn from that quality's age
        // band in the herb table.
        case RewardType::Xinfa:
        case RewardType::Herb:
            quality = GetQualityByRate(*data);
            para.SetYears(GetRandHerbYearByQua(quality));
            break;
        // Equip takes a quality but no years, and its value stays 1.
        case RewardType::Equip:
            quality = GetQualityByRate(*data);
            break;
        default:
            break;
    }
    return para.SetType(data->Type).SetValue(value).SetQuality(quality);
}

// The weights only matter relative to each other: rates 3 and 1 give the first quality three times
// in four.
ItemQuality ConfigDataMgr::GetQualityByRate(const HangRewardData& data) {
    if (data.QualityRates.empty())
        throw Config::ConfigQueryError("an idle reward of this kind needs QualityRates");
    int at = ConfigQuery::WeightedIndex(data.QualityRates,
                                        [](const Config::ItemQualityRate& q) { return q.Rate; });
    return data.QualityRates[static_cast<std::size_t>(at)].Quality;
}

float ConfigDataMgr::GetRandHangRewardYear() {
    auto table = RequireConfig<HangConfig>();
    return ConfigQuery::RollFloat(table->MinYear, table->MaxYear);
}

}  // namespace Halvoran
