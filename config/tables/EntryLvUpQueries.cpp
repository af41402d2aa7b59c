// The entry level-up queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/tables/EntryLvUpConfig.h"
#include "config/tables/ExtraEntryTemplateConfig.h"
#include "config/tables/PetEntryLvUpConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ConfigQuery;
using Config::EntryLvUpData;
using Config::ExtraEntryTemplateData;

// Both keys are handed to the localization component exactly as written, brackets included.
constexpr const char* kNoMainEntryKey = "[ConfigDataMgr.8ff130fc3986a5bbc7ad20a0db9d32f8]";
constexpr const char* kNoExtraEntryKey = "[ConfigDataMgr.44b59da9c1e2a529a816b0da7e55df47]";

// Gives the enum member's name, so a message names the attribute as the tables do.
std::string AttrName(AttributeType type) {
    return std::string(EnumNamesOf(type).NameOf(static_cast<int>(type)));
}

// Without a localization component the result is "<NoKey>" followed by the raw key, and the
// attribute's name is left out.
std::string LocalizedLine(const char* key, AttributeType type) {
    using Corvane::Framework::Runtime::CoreMain;
    if (!CoreMain::Loc) return std::string("<NoKey>") + key;
    return CoreMain::Loc->GS(key, {AttrName(type)});
}

// The generic row parameter lets one predicate serve the level-up rows and the extra entry
// templates alike. The type is captured by value, so the predicate stays valid after this function
// returns.
auto OfAttr(AttributeType type) {
    return [type](const auto& row) { return row.AttrType == type; };
}

}  // namespace

// Uses GetConfig, whose result the equipment queries test for null; the lookups below go through
// RequireConfig and use the table without a test.
std::shared_ptr<Config::EntryLvUpConfig> ConfigDataMgr::GetEntryLvUpConfig() {
    return GetConfig<Config::EntryLvUpConfig>();
}

std::shared_ptr<Config::ExtraEntryTemplateConfig> ConfigDataMgr::GetExtraEntryLvUpConfig() {
    return GetConfig<Config::ExtraEntryTemplateConfig>();
}

std::shared_ptr<Config::PetEntryLvUpConfig> ConfigDataMgr::GetPetEntryLvUpConfig() {
    return GetConfig<Config::PetEntryLvUpConfig>();
}

// Searches the vice entry list. The message for a missing row is fixed Chinese text asking to
// check the attribute's advance data, and does not go through localization. The caller must not
// delete the returned pointer.
EntryLvUpData* ConfigDataMgr::GetEntryLvDataByType(AttributeType type) {
    auto table = RequireConfig<Config::EntryLvUpConfig>();
    return ConfigQuery::FirstOrRedLine(table->EntryLvUpDatas, OfAttr(type),
                                       [type] { return "请检查" + AttrName(type) + "的进阶数据"; });
}

// Reads the same table as the vice entry lookup but searches the main entry list, and its
// missing-row message is localized.
EntryLvUpData* ConfigDataMgr::GetMainEntryLvDataByType(AttributeType type) {
    auto table = RequireConfig<Config::EntryLvUpConfig>();
    return ConfigQuery::FirstOrRedLine(table->MainEntryLvDatas, OfAttr(type),
                                       [type] { return LocalizedLine(kNoMainEntryKey, type); });
}

std::shared_ptr<ExtraEntryTemplateData> ConfigDataMgr::GetExtraEntryLvDataByType(AttributeType type) {
    auto table = RequireConfig<Config::ExtraEntryTemplateConfig>();
    return ConfigQuery::FirstOrRedLine(table->BaseItemList, OfAttr(type),
                                       [type] { return LocalizedLine(kNoExtraEntryKey, type); });
}

// The given types are excluded, not requested: with a list holding only Atk, every row except the
// Atk ones stays a candidate. A null or empty list excludes nothing, and the pick is uniform among
// the rows left.
std::shared_ptr<ExtraEntryTemplateData> ConfigDataMgr::GetRandExtraEntryLvData(
    const std::vector<AttributeType>* types) {
    auto table = RequireConfig<Config::ExtraEntryTemplateConfig>();
    auto candidates = ConfigQuery::Filter(table->BaseItemList, [types](const ExtraEntryTemplateData& row) {
        return !types || std::find(types->begin(), types->end(), row.AttrType) == types->end();
    });
    return ConfigQuery::UniformPick(candidates);
}

std::shared_ptr<ExtraEntryTemplateData> ConfigDataMgr::GetExtraEntryById(int id) {
    auto table = RequireConfig<Config::ExtraEntryTemplateConfig>();
    return ConfigQuery::ById(table->BaseItemList, id);
}

// Uses First without a message, so unlike the art entry lookups it supplies no text for an
// attribute that has no row.
EntryLvUpData* ConfigDataMgr::GetPetEntryLvUpData(AttributeType attr) {
    auto table = RequireConfig<Config::PetEntryLvUpConfig>();
    return ConfigQuery::First(table->EntryLvUpDatas, OfAttr(attr));
}

}  // namespace Halvoran
