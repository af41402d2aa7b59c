// The sect queries of ConfigDataMgr.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/EntryData.h"
#include "config/model/RandomHelp.h"
#include "config/tables/SectBuffConfig.h"
#include "config/tables/SectConfig.h"
#include "config/tables/SectEntryConfig.h"
#include "config/tables/SectPosTempConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ConfigQuery;
using Config::EntryData;
using Config::RandomHelp;
using Config::SectData;
using Config::SectLv;
using Config::StandPoint;

// Texts for the stand-alone sect that GetRandDetachedSectData builds when the table offers none.
constexpr const char* kDetachedNameKey = "[ConfigDataMgr.Sect.0d95ac8f6e7b19c0558ddd42a1ec3bb9]";
constexpr const char* kDetachedDescKey = "[ConfigDataMgr.Sect.cfbda35f18ab8e252b9da67f20afd174]";

// Falls back to the marked key when there is no localization component, so the text is never
// silently blank.
std::string Localized(const char* key) {
    using Corvane::Framework::Runtime::CoreMain;
    return CoreMain::Loc ? CoreMain::Loc->GS(key) : std::string("<NoKey>") + key;
}

// Returns a copy of one evenly drawn text, or an empty string when the pick yields nothing.
std::string PickText(std::vector<std::string>& texts) {
    auto* picked = ConfigQuery::UniformPick(texts);
    return picked ? *picked : std::string();
}

}  // namespace

std::shared_ptr<Config::SectConfig> ConfigDataMgr::GetSectConfig() {
    return GetConfig<Config::SectConfig>();
}

std::shared_ptr<SectData> ConfigDataMgr::GetSectDataById(int id) {
    return ConfigQuery::ById(RequireConfig<Config::SectConfig>()->BaseItemList, id);
}

// Goes through GetSectConfig and gives null for a missing table, where the queries below use
// RequireConfig and do no such check.
std::shared_ptr<SectData> ConfigDataMgr::GetRandSectData() {
    auto table = GetSectConfig();
    if (!table) return nullptr;
    return ConfigQuery::UniformPick(table->BaseItemList);
}

std::shared_ptr<SectData> ConfigDataMgr::GetSectDataByStandPoint(StandPoint sp) {
    auto table = RequireConfig<Config::SectConfig>();
    // Filtering comes before the draw, so each sect of this stand point has the same chance
    // however many others the table holds.
    auto kept =
        ConfigQuery::Filter(table->BaseItemList, [sp](const SectData& s) { return s.SectStandPoint == sp; });
    return ConfigQuery::UniformPick(kept);
}

std::vector<std::shared_ptr<SectData>> ConfigDataMgr::GetSectDataByLv(SectLv lv, int count) {
    auto table = RequireConfig<Config::SectConfig>();
    auto kept = ConfigQuery::Filter(table->BaseItemList, [lv](const SectData& s) { return s.SectLv == lv; });
    return ConfigQuery::DistinctDraws(count, kept);
}

// Returns by value, so the caller may change the result without touching the table.
Config::DetachedSectData ConfigDataMgr::GetRandDetachedSectData() {
    auto table = RequireConfig<Config::SectConfig>();
    if (auto* picked = ConfigQuery::UniformPick(table->DetachedDatas)) return *picked;
    Config::DetachedSectData fallback;
    fallback.Name = Localized(kDetachedNameKey);
    fallback.Desc = Localized(kDetachedDescKey);
    return fallback;
}

std::vector<std::string> ConfigDataMgr::GetRandNormalSectDesc(int count) {
    return RandomHelp::GetRandDatasList(count, RequireConfig<Config::SectConfig>()->NormalSectDesc);
}

float ConfigDataMgr::GetSectCompensationRate() {
    return RequireConfig<Config::SectConfig>()->CompensationRate;
}

// Both ends of a band count: one with LowLv 3 and HighLv 6 takes levels 3 to 6. Where bands
// overlap, the first in table order wins, and a level outside them all gets grade Five.
SectLv ConfigDataMgr::GetConpensationSectLvByLv(int lv) {
    auto table = RequireConfig<Config::SectConfig>();
    auto* band = ConfigQuery::First(table->SectCompensations, [lv](const Config::SectCompensation& c) {
        return c.LowLv <= lv && lv <= c.HighLv;
    });
    return band ? band->SectLv : SectLv::Five;
}

std::string ConfigDataMgr::GetRandLaseSectName() {
    auto table = GetSectConfig();
    return table ? PickText(table->SectPostfix) : std::string();
}

std::shared_ptr<Config::SectPosTempConfig> ConfigDataMgr::GetSectPosTempConfig() {
    return GetConfig<Config::SectPosTempConfig>();
}

// Points into the table's own list and is null for a grade without a row, a gap that
// CheckPositions reports.
Config::SectPosTempData* ConfigDataMgr::GetSectPosTempDataByLv(SectLv lv) {
    auto table = RequireConfig<Config::SectPosTempConfig>();
    return ConfigQuery::First(table->SectPosTempDatas,
                              [lv](const Config::SectPosTempData& d) { return d.SectLv == lv; });
}

double ConfigDataMgr::GetSectPosSalary(Config::SectPosition pos) {
    auto table = RequireConfig<Config::SectPosTempConfig>();
    auto* salary = ConfigQuery::First(
        table->SalaryDatas, [pos](const Config::SectPosSalaryData& d) { return d.SectPosition == pos; });
    // A position without a salary row is paid 0 instead of failing the query; CheckPositions
    // reports such a gap.
    return salary ? salary->Salary : 0;
}

std::shared_ptr<Config::SectBuffConfig> ConfigDataMgr::GetSectBuffConfig() {
    return GetConfig<Config::SectBuffConfig>();
}

std::shared_ptr<Config::SectBuffData> ConfigDataMgr::GetSectBuffDataByLv(SectLv lv) {
    auto table = RequireConfig<Config::SectBuffConfig>();
    // Several buff rows may share one grade, so the grade narrows the list and a draw then settles
    // on one.
    auto kept =
        ConfigQuery::Filter(table->BaseItemList, [lv](const Config::SectBuffData& b) { return b.Lv == lv; });
    return ConfigQuery::UniformPick(kept);
}

std::shared_ptr<Config::SectEntryConfig> ConfigDataMgr::GetSectEntryConfig() {
    return GetConfig<Config::SectEntryConfig>();
}

// The attribute row is drawn without regard to lv; the grade only selects the affix inside it.
// That is why CheckEntries wants an affix of every grade in each row.
std::shared_ptr<EntryData> ConfigDataMgr::GetRandSectEntryData(SectLv lv) {
    auto table = GetSectEntryConfig();
    if (!table) return nullptr;
    auto row = ConfigQuery::UniformPick(table->BaseItemList);
    if (!row) return nullptr;
    auto* affix =
        ConfigQuery::First(row->AffixDatas, [lv](const Config::SectAffixData& a) { return a.SectLv == lv; });
    // A null affix is allowed here: the entry then carries the attribute type but no value from
    // the table.
    return std::make_shared<EntryData>(GetEntryDataByXinfaAffixData(row->AttrType, affix));
}

EntryData ConfigDataMgr::GetEntryDataByXinfaAffixData(AttributeType type,
                                                      const Config::XinfaAffixData* data) {
    EntryData entry;
    entry.AttrType = type;
    // Without data only AttrType is set. With it, a final value of 3.2 becomes 4.
    if (data) {
        // Entry values are whole numbers, rounded up for every attribute.
        entry.Value = std::ceil(data->GetFinalValue());
        entry.IsPercent = data->IsPercent;
    }
    return entry;
}

EntryData ConfigDataMgr::GetSectEntryDataByAttrType(AttributeType type, int lv, StandPoint sp) {
    // A righteous sect earns less and lives longer; an evil one the other way round.
    int s = sp == StandPoint::Justice ? 2 : sp == StandPoint::Evil ? -2 : 0;
    EntryData entry;
    entry.AttrType = type;
    int value = 0;
    switch (type) {
        case AttributeType::PracticeInc:
            entry.IsPercent = true;
            // At lv 3 the bounds are 24 and 25 for a neutral sect, 22 and 23 for Justice, 26 and
            // 27 for Evil.
            value = ConfigQuery::RollInt(6 * lv + 6 - s, 6 * lv + 7 - s);
            break;
        case AttributeType::ExpIncSpeed:
            entry.IsPercent = true;
            value = 2 * lv + 3 - s;
            break;
        case AttributeType::LifeTimeIncSpeed:
            // The shift is added here and subtracted in the other cases. At lv 3 Justice gets 8
            // and Evil 4; at lv 1 Evil comes to 0, which the check after the switch raises to 1.
            value = 2 * lv + s;
            break;
        case AttributeType::MoneyIncSpeed:
            // An even chance decides between a percentage and a flat amount, and it must be
            // settled first because the formula depends on it. A neutral sect at lv 3 gets 10
            // percent or a flat 7.
            entry.IsPercent = ConfigQuery::RollFloat(0, 1) < 0.5f;
            value = entry.IsPercent ? 2 * lv + 4 - s : 2 * lv + 1 - s;
            break;
        default:
            // Other attributes leave before the zero check, so their entry has only its type set.
            return entry;
    }
    // A sect entry never grants nothing.
    if (value == 0) value = 1;
    entry.Value = static_cast<float>(value);
    return entry;
}

// Draws without putting back, so a row is used at most once. With four rows, a count of 6 returns
// four types; a missing table returns none.
std::vector<AttributeType> ConfigDataMgr::GetRandSectEntryTypes(int count) {
    std::vector<AttributeType> drawn;
    auto table = GetSectEntryConfig();
    if (!table) return drawn;
    std::vector<AttributeType> left;
    for (const auto& row : table->BaseItemList)
        if (row) left.push_back(row->AttrType);
    for (int i = 0; i < count && !left.empty(); ++i) {
        // The loop condition guarantees that left is not empty here, so there is always an index
        // to draw.
        AttributeType type = left[static_cast<std::size_t>(RandomHelp::UniformIndex(left.size()))];
        drawn.push_back(type);
        // The type was just read from left, so find always hits. If two rows share a type, only
        // one copy goes and the other can still be drawn.
        left.erase(std::find(left.begin(), left.end(), type));
    }
    return drawn;
}

// Names belong to an attribute and a grade together; if either has no match, the result is an
// empty string.
std::string ConfigDataMgr::GetRandSectNameByAttr(AttributeType type, SectLv lv) {
    auto table = RequireConfig<Config::SectEntryConfig>();
    auto row = ConfigQuery::First(table->BaseItemList,
                                  [type](const Config::SectEntryData& r) { return r.AttrType == type; });
    if (!row) return std::string();
    auto* affix =
        ConfigQuery::First(row->AffixDatas, [lv](const Config::SectAffixData& a) { return a.SectLv == lv; });
    return affix ? PickText(affix->Names) : std::string();
}

}  // namespace Halvoran
