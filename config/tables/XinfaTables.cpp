/*
 * Binds the table classes of this group to their ConfigType in the schema and gives many of them a
 * check on their loaded content. A check receives its table as a plain ConfigTable, casts it to
 * its own class and appends one readable line per finding to a shared list, so a single pass can
 * report several problems instead of stopping at the first. Shared templates look for repeated
 * keys, for qualities without a row and for attributes without an entry row. Messages begin with
 * the name of the list, and often an index, so that the row can be found in the data.
 */
#include "config/tables/XinfaTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/tables/CampRatioConfig.h"
#include "config/tables/EntryLvUpConfig.h"
#include "config/tables/ExtraEntryConfig.h"
#include "config/tables/ExtraEntryTemplateConfig.h"
#include "config/tables/GongfaLastAffix.h"
#include "config/tables/GongfaQuaConfig.h"
#include "config/tables/LastAffixConfig.h"
#include "config/tables/LearnXFQuaConfig.h"
#include "config/tables/PetEntryLvUpConfig.h"
#include "config/tables/TagConfig.h"
#include "config/tables/XinfaAffixConfig.h"
#include "config/tables/XinfaConfig.h"
#include "config/tables/XinfaDescConfig.h"
#include "config/tables/XinfaRateConfig.h"
#include "config/tables/XinfaTemplateConfig.h"
#include "config/tables/XinfaUpgradeConfig.h"

namespace Halvoran::Config {
namespace {

using EnumValues::NameOf;

// The list is built from the enum's name table, so a newly named quality joins the checks without
// a change here. Casting an index to the enum is right only while the qualities are numbered from
// 0 without gaps, in the order of their names.
std::vector<ItemQuality> AllQualities() {
    std::vector<ItemQuality> all;
    for (std::size_t i = 0; i < EnumNamesOf(ItemQuality{}).Names().size(); ++i)
        all.push_back(static_cast<ItemQuality>(i));
    return all;
}

// Lookups take the first row of a key, so a second row of it would never be found.
template <typename List, typename Key>
void CheckUnique(const List& rows, const std::string& list, const char* field, Key&& keyOf,
                 std::vector<std::string>& problems) {
    // Maps each key, as text, to the index of the first row that had it.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so every later duplicate is reported against the
        // first row. With Ids 5, 7, 5 the third row gives "Datas[2].Id: 5 is already the Id of
        // Datas[0]".
        auto [at, fresh] = seen.emplace(keyOf(rows[i]), i);
        if (!fresh)
            problems.push_back(list + "[" + std::to_string(i) + "]." + field + ": " + at->first +
                               " is already the " + field + " of " + list + "[" + std::to_string(at->second) +
                               "]");
    }
}

// Lookups by quality answer nothing for a quality without a row, and any quality of art can be made.
template <typename List>
void CheckEveryQuality(const List& rows, const std::string& list, const char* what,
                       std::vector<std::string>& problems) {
    // Each quality is looked for on its own, so an empty list yields one message per quality. Two
    // rows of one quality pass here; finding repeats is the work of CheckUnique.
    for (ItemQuality quality : AllQualities()) {
        bool found = false;
        for (const auto& row : rows) {
            // Chosen at compile time: lists of pointers are read through the pointer, with a null
            // row counting as no row, and lists of plain structs are read directly.
            if constexpr (requires { row->Quality; })
                found = found || (row && row->Quality == quality);
            else
                found = found || row.Quality == quality;
        }
        if (!found) problems.push_back(list + ": no " + what + " of Quality " + NameOf(quality));
    }
}

// The weighted picks over these lists have no answer for an empty one.
void CheckXinfaRates(ConfigTable& table, std::vector<std::string>& problems) {
    // This cast is not verified at run time, here or in the checks below. It holds because
    // RegisterXinfaTables attaches each check under the ConfigType registered for the same class.
    auto& rates = static_cast<XinfaRateConfig&>(table);
    if (rates.Datas.empty()) problems.push_back("Datas: no quality weight");
}

// A new art draws its template from this list, so it may not be empty, and an Id must lead to
// exactly one template.
void CheckTemplates(ConfigTable& table, std::vector<std::string>& problems) {
    auto& templates = static_cast<XinfaTemplateConfig&>(table);
    if (templates.Datas.empty()) problems.push_back("Datas: no template");
    CheckUnique(
        templates.Datas, "Datas", "Id", [](const XinfaTemplateData& t) { return std::to_string(t.Id); },
        problems);
}

void CheckLearnRates(ConfigTable& table, std::vector<std::string>& problems) {
    auto& learn = static_cast<LearnXFQuaConfig&>(table);
    // Null rows are dropped first, because the key function reads Lv through the pointer without a
    // test of its own.
    std::vector<std::shared_ptr<LearnXFQuaData>> rows;
    for (const auto& row : learn.BaseItemList)
        if (row) rows.push_back(row);
    CheckUnique(
        rows, "BaseItemList", "Lv",
        [](const std::shared_ptr<LearnXFQuaData>& r) { return std::to_string(r->Lv); }, problems);
    // The band name is the last one reached, so the bands must rise.
    for (std::size_t i = 1; i < learn.RateNameDatas.size(); ++i)
        if (learn.RateNameDatas[i].Rate < learn.RateNameDatas[i - 1].Rate)
            problems.push_back("RateNameDatas[" + std::to_string(i) +
                               "].Rate: lower than the band before it");
}

// Without a row for its quality, an art would have no ranges to draw its advance cost and cost
// growth from.
void CheckUpgrades(ConfigTable& table, std::vector<std::string>& problems) {
    auto& upgrades = static_cast<XinfaUpgradeConfig&>(table);
    CheckEveryQuality(upgrades.BaseItemList, "BaseItemList", "advance cost", problems);
}

void CheckDescs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& descs = static_cast<XinfaDescConfig&>(table);
    CheckEveryQuality(descs.DescData, "DescData", "description", problems);
}

void CheckExtraTemplates(ConfigTable& table, std::vector<std::string>& problems) {
    auto& templates = static_cast<ExtraEntryTemplateConfig&>(table);
    // Only rows that exist are copied, as the key function dereferences each of them.
    std::vector<std::shared_ptr<ExtraEntryTemplateData>> rows;
    for (const auto& row : templates.BaseItemList)
        if (row) rows.push_back(row);
    CheckUnique(
        rows, "BaseItemList", "Id",
        [](const std::shared_ptr<ExtraEntryTemplateData>& r) { return std::to_string(r->Id); }, problems);
}

// An entry of an art of any quality grows at every advance.
void CheckGrowthRows(const std::vector<EntryLvUpData>& rows, const std::string& list,
                     std::vector<std::string>& problems) {
    // The key is the attribute's name and not its number, so the message can be read without
    // looking up the enum.
    CheckUnique(
        rows, list, "AttrType", [](const EntryLvUpData& r) { return NameOf(r.AttrType); }, problems);
    // The growth lists are nested in the rows, so the path carries the outer index, as in
    // "EntryLvUpDatas[2].EntryLvDatas: no growth of Quality ...".
    for (std::size_t i = 0; i < rows.size(); ++i)
        CheckEveryQuality(rows[i].EntryLvDatas, list + "[" + std::to_string(i) + "].EntryLvDatas", "growth",
                          problems);
}

// The two lists are checked apart, so an attribute may stand once in each of them but not twice in
// one.
void CheckEntryGrowth(ConfigTable& table, std::vector<std::string>& problems) {
    auto& growth = static_cast<EntryLvUpConfig&>(table);
    CheckGrowthRows(growth.EntryLvUpDatas, "EntryLvUpDatas", problems);
    CheckGrowthRows(growth.MainEntryLvDatas, "MainEntryLvDatas", problems);
}

// For pets only repeated attributes are reported; a row may lack growth for some qualities.
void CheckPetGrowth(ConfigTable& table, std::vector<std::string>& problems) {
    auto& growth = static_cast<PetEntryLvUpConfig&>(table);
    CheckUnique(
        growth.EntryLvUpDatas, "EntryLvUpDatas", "AttrType",
        [](const EntryLvUpData& r) { return NameOf(r.AttrType); }, problems);
}

// A new art always draws a last affix, whose main value needs a range.
void CheckLastAffixes(ConfigTable& table, std::vector<std::string>& problems) {
    auto& last = static_cast<LastAffixConfig&>(table);
    if (last.LastAffixDatas.empty()) problems.push_back("LastAffixDatas: no last affix");
    // With an empty list this loop does not run, and the message above is the only one.
    for (std::size_t i = 0; i < last.LastAffixDatas.size(); ++i)
        if (last.LastAffixDatas[i].Affixs.empty())
            problems.push_back("LastAffixDatas[" + std::to_string(i) + "].Affixs: no value range");
}

// Every attribute an entry can be drawn for needs its entry row, or the entry stays at 0 unnamed.
template <typename Rows>
void CheckEntryRows(const std::vector<AttributeType>& attrs, const Rows& rows, const std::string& attrList,
                    const std::string& rowList, std::vector<std::string>& problems) {
    for (AttributeType attr : attrs) {
        // Keeps the first row of the attribute, the one a lookup would take. A later row that has
        // affixes therefore cannot hide a first row that has none.
        const XinfaEntryData* found = nullptr;
        for (const auto& row : rows)
            if (row && row->AttrType == attr && !found) found = row.get();
        if (!found)
            problems.push_back(attrList + ": " + NameOf(attr) + " has no row in " + rowList);
        else if (found->AffixDatas.empty())
            problems.push_back(rowList + ": the row of " + NameOf(attr) + " has no affix");
    }
}

void CheckAffixes(ConfigTable& table, std::vector<std::string>& problems) {
    auto& affixes = static_cast<XinfaAffixConfig&>(table);
    CheckEntryRows(affixes.ViceAttrs, affixes.EntryDatas, "ViceAttrs", "EntryDatas", problems);
}

void CheckCamps(ConfigTable& table, std::vector<std::string>& problems) {
    auto& camps = static_cast<CampRatioConfig&>(table);
    // The camps are listed by hand, so a stand point added to the enum is covered only once it is
    // added here too.
    for (StandPoint sp : {StandPoint::Justice, StandPoint::Normal, StandPoint::Evil}) {
        bool found = false;
        for (const auto& camp : camps.camps) found = found || camp.Camp == sp;
        if (!found) problems.push_back("camps: no row of Camp " + NameOf(sp));
    }
}

}  // namespace

// The type given to AddCheck has to be the one given to Table just before it, since the check
// casts to that class. Tables without rules of their own are registered without a check.
void RegisterXinfaTables(ConfigSchema& schema) {
    schema.Table<XinfaRateConfig>(ConfigType::XinfaRateConfig)
        .AddCheck(ConfigType::XinfaRateConfig, CheckXinfaRates);
    schema.Table<LearnXFQuaConfig>(ConfigType::LearnXFQuaConfig)
        .AddCheck(ConfigType::LearnXFQuaConfig, CheckLearnRates);
    schema.Table<XinfaUpgradeConfig>(ConfigType::XinfaUpgradeConfig)
        .AddCheck(ConfigType::XinfaUpgradeConfig, CheckUpgrades);
    schema.Table<XinfaTemplateConfig>(ConfigType::XinfaTemplateConfig)
        .AddCheck(ConfigType::XinfaTemplateConfig, CheckTemplates);
    schema.Table<TagConfig>(ConfigType::TagConfig);
    schema.Table<XinfaDescConfig>(ConfigType::XinfaDescConfig)
        .AddCheck(ConfigType::XinfaDescConfig, CheckDescs);
    schema.Table<EntryLvUpConfig>(ConfigType::EntryLvUpConfig)
        .AddCheck(ConfigType::EntryLvUpConfig, CheckEntryGrowth);
    schema.Table<PetEntryLvUpConfig>(ConfigType::PetEntryLvUpConfig)
        .AddCheck(ConfigType::PetEntryLvUpConfig, CheckPetGrowth);
    // One class serves two tables of the same layout, so it is registered once under each
    // ConfigType.
    schema.Table<XinfaConfig>(ConfigType::FirstAffixConfig);
    schema.Table<XinfaConfig>(ConfigType::SecondAffixConfig);
    schema.Table<LastAffixConfig>(ConfigType::LastAffixConfig)
        .AddCheck(ConfigType::LastAffixConfig, CheckLastAffixes);
    schema.Table<XinfaAffixConfig>(ConfigType::XinfaAffixConfig)
        .AddCheck(ConfigType::XinfaAffixConfig, CheckAffixes);
    schema.Table<ExtraEntryConfig>(ConfigType::ExtraEntryConfig);
    schema.Table<GongfaQuaConfig>(ConfigType::GongfaQuaConfig);
    schema.Table<GongfaLastAffix>(ConfigType::GongfaLastAffix);
    schema.Table<CampRatioConfig>(ConfigType::CampRatioConfig)
        .AddCheck(ConfigType::CampRatioConfig, CheckCamps);
    schema.Table<ExtraEntryTemplateConfig>(ConfigType::ExtraEntryTemplateConfig)
        .AddCheck(ConfigType::ExtraEntryTemplateConfig, CheckExtraTemplates);
}

}  // namespace Halvoran::Config
