// The art affix and entry generation queries of ConfigDataMgr.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RandomHelp.h"
#include "config/tables/AffixType.h"
#include "config/tables/CampRatioConfig.h"
#include "config/tables/EntryType.h"
#include "config/tables/ExtraEntryConfig.h"
#include "config/tables/FullXinfaData.h"
#include "config/tables/GongfaLastAffix.h"
#include "config/tables/GongfaQuaConfig.h"
#include "config/tables/LastAffixConfig.h"
#include "config/tables/XinfaAffixConfig.h"
#include "config/tables/XinfaConfig.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ConfigQuery;
using Config::EntryData;
using Config::ItemQuality;
using Config::XinfaAffixData;
using Config::XinfaEntryData;

bool Contains(const std::vector<AttributeType>& attrs, AttributeType type) {
    return std::find(attrs.begin(), attrs.end(), type) != attrs.end();
}

// Entry values are whole numbers, rounded up for every attribute.
float RoundByAttr(float value) {
    // Rounds towards the larger number: 2.1 becomes 3, -2.1 becomes -2, and 2 stays 2.
    return std::ceil(value);
}

// Without an affix the entry still carries its attribute but keeps the default value and percent
// flag of EntryData, so a missing row does not stop the caller.
EntryData RolledEntry(AttributeType type, const XinfaAffixData* affix) {
    EntryData entry;
    entry.AttrType = type;
    if (affix) {
        entry.Value = RoundByAttr(affix->GetFinalValue());
        entry.IsPercent = affix->IsPercent;
    }
    return entry;
}

// Points into rows at the first row of the quality, or is null if the quality has none; both count
// queries turn that null into 0.
Config::EntryCountForQua* CountRow(std::vector<Config::EntryCountForQua>& rows, ItemQuality qua) {
    return ConfigQuery::First(rows, [qua](const Config::EntryCountForQua& r) { return r.Quality == qua; });
}

// Gives an empty text when nothing can be picked, so callers can append the result to a name
// without a check.
std::string PickText(std::vector<std::string>& texts) {
    auto* picked = ConfigQuery::UniformPick(texts);
    return picked ? *picked : std::string();
}

}  // namespace

// The type is passed explicitly because the first and second affix tables share XinfaConfig, which
// has no kConfigType of its own to tell them apart.
std::shared_ptr<Config::XinfaConfig> ConfigDataMgr::GetFirstAffixConfig() {
    return GetConfig<Config::XinfaConfig>(Config::ConfigType::FirstAffixConfig);
}

std::shared_ptr<Config::XinfaConfig> ConfigDataMgr::GetSecondAffixConfig() {
    return GetConfig<Config::XinfaConfig>(Config::ConfigType::SecondAffixConfig);
}

std::shared_ptr<Config::LastAffixConfig> ConfigDataMgr::GetLastAffixConfig() {
    return GetConfig<Config::LastAffixConfig>();
}

std::shared_ptr<Config::XinfaAffixConfig> ConfigDataMgr::GetXinfaAffixConfig() {
    return GetConfig<Config::XinfaAffixConfig>();
}

std::shared_ptr<Config::ExtraEntryConfig> ConfigDataMgr::GetExtraEntryConfig() {
    return GetConfig<Config::ExtraEntryConfig>();
}

std::shared_ptr<Config::GongfaQuaConfig> ConfigDataMgr::GetGongfaQuaConfig() {
    return GetConfig<Config::GongfaQuaConfig>();
}

std::shared_ptr<Config::GongfaLastAffix> ConfigDataMgr::GetGongfaLastAffix() {
    return GetConfig<Config::GongfaLastAffix>();
}

std::shared_ptr<Config::CampRatioConfig> ConfigDataMgr::GetCampRatioConfig() {
    return GetConfig<Config::CampRatioConfig>();
}

// Chooses the table first, then the level, so the two tables have equal chances whatever their
// sizes. The other table is not tried when the chosen one has no art of that level. Both ends of
// minLv to maxLv can be rolled, and they must be numbers of EntryLv values.
Config::XinfaData* ConfigDataMgr::GetRandXinfaDataInAll(int minLv, int maxLv) {
    auto config = Config::RandomHelp::RollInt(0, 1) == 0 ? GetFirstAffixConfig() : GetSecondAffixConfig();
    auto lv = static_cast<Config::EntryLv>(Config::RandomHelp::RollInt(minLv, maxLv));
    return GetRandXinfaData(config.get(), lv);
}

Config::XinfaData* ConfigDataMgr::GetRandXinfaData(Config::XinfaConfig* config, Config::EntryLv lv) {
    // Takes in the null that GetConfig can hand on through GetRandXinfaDataInAll.
    if (!config) return nullptr;
    auto candidates = ConfigQuery::Filter(config->GongfaDatas,
                                          [lv](const Config::XinfaData& d) { return d.IsInLevel(lv); });
    return ConfigQuery::UniformPick(candidates);
}

// Builds a random art of a quality: it rolls the two counts, picks a last affix, then fills the
// vice and the extra group. Each group gets at most one finished entry, and its other drawn
// attributes stay pending. The name grows along the way as vice affix text, extra affix text and
// last affix name.
Config::FullXinfaData ConfigDataMgr::GetRandFullXinfaData(ItemQuality lv) {
    Config::FullXinfaData full;
    std::string name;
    int viceCount = GetRandViceCount(lv);
    int extraCount = GetRandExtraCount(lv);
    auto lastAffixes = RequireConfig<Config::LastAffixConfig>();
    // Copies the row into the art, so the result keeps its last affix apart from the table. A
    // table without rows fails here, before any entry is made.
    full.LastAffixData = *ConfigQuery::UniformPickOrFail(lastAffixes->LastAffixDatas,
                                                         "GetRandFullXinfaData: LastAffixConfig has no row");
    auto affixes = RequireConfig<Config::XinfaAffixConfig>();
    // The vice call must come before the extra call, because both append to the same name and so
    // set the order of its parts.
    GetEntryDataHelp(full, affixes->ViceAttrs, viceCount, name, true);
    GetEntryDataHelp(full, affixes->ExtraAttrs, extraCount, name, false);
    // A normal name stands in only when neither group got an entry. An entry whose affix has no
    // names still blocks it, and the name is then just the last affix name.
    if (full.ViceEntryDatas.empty() && full.ExtraEntryDatas.empty()) name += GetRandNormalName();
    name += full.LastAffixData.Name;
    full.Name = name;
    return full;
}

// A row from 1 to 3 gives 1 or 2, and a row from 2 to 2 gives 2. A maximum below the minimum also
// gives the minimum, and a quality without a row gives 0.
int32_t ConfigDataMgr::GetRandViceCount(ItemQuality qua) {
    auto* row = CountRow(RequireConfig<Config::XinfaAffixConfig>()->ViceCountForQuas, qua);
    if (!row) return 0;
    // The upper end is left out, but a row with equal ends still gives its count.
    return row->MaxCount > row->MinCount ? Config::RandomHelp::RollInt(row->MinCount, row->MaxCount - 1)
                                         : row->MinCount;
}

// Unlike the vice count, the upper end can be rolled here: a row from 1 to 3 gives 1, 2 or 3.
int32_t ConfigDataMgr::GetRandExtraCount(ItemQuality qua) {
    auto* row = CountRow(RequireConfig<Config::XinfaAffixConfig>()->ExtraCountForQuas, qua);
    if (!row) return 0;
    return row->MaxCount > row->MinCount ? Config::RandomHelp::RollInt(row->MinCount, row->MaxCount)
                                         : row->MinCount;
}

// Draws from a copy without putting back, in random order, and stops early when the pool runs out.
// An attribute listed twice in attrs can be drawn twice.
std::vector<AttributeType> ConfigDataMgr::GetRandAttrsHelp(const std::vector<AttributeType>& attrs,
                                                           int count) {
    std::vector<AttributeType> pool = attrs;
    std::vector<AttributeType> drawn;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        auto at = static_cast<std::size_t>(Config::RandomHelp::UniformIndex(pool.size()));
        AttributeType value = pool[at];
        drawn.push_back(value);
        pool.erase(std::find(pool.begin(), pool.end(), value));
    }
    return drawn;
}

// Draws count attributes, turns one of them into a finished entry and leaves the rest pending. If
// B, D and A are drawn and D is chosen, D goes to the entry list of the group while B and A go to
// its pending attributes.
void ConfigDataMgr::GetEntryDataHelp(Config::FullXinfaData& fullData, const std::vector<AttributeType>& attrs,
                                     int count, std::string& strName, bool isVice) {
    std::vector<AttributeType> drawn = GetRandAttrsHelp(attrs, count);
    // With a count of 0 or no attributes, the art and the name stay untouched; this is how
    // GetRandFullXinfaData knows to use a normal name.
    if (drawn.empty()) return;
    AttributeType chosen = drawn[static_cast<std::size_t>(Config::RandomHelp::UniformIndex(drawn.size()))];
    // The row must be held until the end of the method, since affix points into its AffixDatas.
    // With no row, affix is null and the entry is still added, without a rolled value or tags.
    auto row = GetXFDataByType(chosen, isVice);
    XinfaAffixData* affix = GetRandXFAffix(row.get());
    if (affix && !affix->Names.empty()) strName += PickText(affix->Names);
    (isVice ? fullData.ViceEntryDatas : fullData.ExtraEntryDatas).push_back(RolledEntry(chosen, affix));
    if (row) fullData.tags.insert(fullData.tags.end(), row->Tags.begin(), row->Tags.end());
    // The chosen attribute has to leave the list before the rest is stored, or it would be both
    // finished and pending.
    drawn.erase(std::find(drawn.begin(), drawn.end(), chosen));
    auto& pending = isVice ? fullData.ViceEntryAttrs : fullData.ExtraEntryAttrs;
    pending.insert(pending.end(), drawn.begin(), drawn.end());
}

std::string ConfigDataMgr::GetRandNormalName() {
    return PickText(RequireConfig<Config::XinfaAffixConfig>()->NormalNames);
}

// Vice rows come from XinfaAffixConfig and extra rows from ExtraEntryConfig, so a wrong isVice
// searches the wrong table.
std::shared_ptr<XinfaEntryData> ConfigDataMgr::GetXFDataByType(AttributeType type, bool isVice) {
    auto ofType = [type](const XinfaEntryData& row) { return row.AttrType == type; };
    if (isVice) return ConfigQuery::First(RequireConfig<Config::XinfaAffixConfig>()->EntryDatas, ofType);
    return ConfigQuery::First(RequireConfig<Config::ExtraEntryConfig>()->BaseItemList, ofType);
}

// Accepts null so that callers can pass the result of a failed row search straight on. The affix
// returned points into data and must not outlive it.
XinfaAffixData* ConfigDataMgr::GetRandXFAffix(XinfaEntryData* data) {
    if (!data) return nullptr;
    return ConfigQuery::UniformPick(data->AffixDatas);
}

// Makes an entry for one attribute in the same way as the finished entry of a new art, but adds no
// name or tags.
EntryData ConfigDataMgr::GetEntryDataByType(AttributeType type, bool isVice) {
    auto row = GetXFDataByType(type, isVice);
    return RolledEntry(type, GetRandXFAffix(row.get()));
}

// Falls back to the first range when the quality has none of its own, which is why an empty list
// has to throw. The reference points into lastAffix, so the caller must keep that object alive.
const XinfaAffixData& ConfigDataMgr::GetXinfaLastAffixDataByQua(ItemQuality qua,
                                                                const Config::LastAffixData& lastAffix) {
    if (lastAffix.Affixs.empty())
        throw Config::ConfigQueryError("GetXinfaLastAffixDataByQua: last affix " + lastAffix.Name +
                                       " has no value range");
    for (const auto& affix : lastAffix.Affixs)
        if (affix.Quality == qua) return affix.Data;
    return lastAffix.Affixs.front().Data;
}

// Tells how far value lies within the range of the quality: in a range from 10 to 30, 15 gives
// 0.25. The result is not clamped, so 40 gives 1.5. A quality without a range gives 1 and does not
// use the first range as the lookup above does.
double ConfigDataMgr::GetXinfaLastAffixDataRate(ItemQuality qua, const Config::LastAffixData& lastAffix,
                                                double value) {
    for (const auto& affix : lastAffix.Affixs) {
        if (affix.Quality != qua) continue;
        // Keeps the division below from a zero or negative width; a fixed value counts as full.
        if (affix.Data.MaxValue <= affix.Data.MinValue) return 1;
        return (value - affix.Data.MinValue) / (affix.Data.MaxValue - affix.Data.MinValue);
    }
    return 1;
}

float ConfigDataMgr::GetAddViceEntryRate() {
    return RequireConfig<Config::XinfaAffixConfig>()->AddViceEntryRate;
}

float ConfigDataMgr::GetAddExtraEntryRate() {
    return RequireConfig<Config::XinfaAffixConfig>()->AddExtraEntryRate;
}

// Picks one of the quality's sets of buff qualities by weight. The result points into the table,
// not to a copy, and is null if the quality has no row or no sets.
std::vector<Config::BuffQuality>* ConfigDataMgr::GetBuffQuaByQua(ItemQuality qua) {
    auto table = RequireConfig<Config::GongfaQuaConfig>();
    auto* row =
        ConfigQuery::First(table->Datas, [qua](const Config::GongfaQuaData& d) { return d.Quality == qua; });
    // The sets are checked before the pick because its result is dereferenced without a check.
    if (!row || row->QuaWeightDatas.empty()) return nullptr;
    auto* picked = ConfigQuery::WeightedPick(row->QuaWeightDatas,
                                             [](const Config::QuaWeightData& w) { return w.Weight; });
    return &picked->BuffQualities;
}

std::string ConfigDataMgr::GetRandGongfaLastAffix() {
    return PickText(RequireConfig<Config::GongfaLastAffix>()->Name);
}

Config::CampRatioData* ConfigDataMgr::GetCampRatioByStandPoint(Config::StandPoint sp) {
    auto table = RequireConfig<Config::CampRatioConfig>();
    return ConfigQuery::First(table->camps, [sp](const Config::CampRatioData& c) { return c.Camp == sp; });
}

std::string ConfigDataMgr::GetCampRatioDescBySP(Config::StandPoint sp) {
    auto* row = GetCampRatioByStandPoint(sp);
    return row ? row->Description : std::string();
}

// Looks in the vice entry rows only; an attribute that has a row just in ExtraEntryConfig gives an
// empty text.
std::string ConfigDataMgr::GetRandSectName(AttributeType type) {
    auto table = RequireConfig<Config::XinfaAffixConfig>();
    auto row =
        ConfigQuery::First(table->EntryDatas, [type](const XinfaEntryData& r) { return r.AttrType == type; });
    return row ? PickText(row->SectNames) : std::string();
}

// Battle attributes are tested first, so one that is in both lists counts as Vice. One that is in
// neither counts as Main, without a look at MainAttrs.
Config::EntryType ConfigDataMgr::GetEntryTypeByAttrType(AttributeType type) {
    auto table = RequireConfig<Config::XinfaAffixConfig>();
    if (Contains(table->BattleAttrs, type)) return Config::EntryType::Vice;
    if (Contains(table->EarningsAttrs, type)) return Config::EntryType::Extra;
    return Config::EntryType::Main;
}

// Uses the same order of tests as GetEntryTypeByAttrType; Practice is the fallback, so
// PracticeAttrs is not consulted.
Config::AffixType ConfigDataMgr::GetAffixTypeByType(AttributeType type) {
    auto table = RequireConfig<Config::XinfaAffixConfig>();
    if (Contains(table->BattleAttrs, type)) return Config::AffixType::Battle;
    if (Contains(table->EarningsAttrs, type)) return Config::AffixType::Earnings;
    return Config::AffixType::Practice;
}

// Returns a copy of the tags from the vice entry row, or an empty list if there is none.
std::vector<std::string> ConfigDataMgr::GetTagByAttrType(AttributeType type) {
    auto table = RequireConfig<Config::XinfaAffixConfig>();
    auto row =
        ConfigQuery::First(table->EntryDatas, [type](const XinfaEntryData& r) { return r.AttrType == type; });
    return row ? row->Tags : std::vector<std::string>();
}

}  // namespace Halvoran
