// The sect facility and sect event queries of ConfigDataMgr.
#include <string>
#include <vector>

#include "config/model/ColorLog.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ItemTypeText.h"
#include "config/tables/SectEventConfig.h"
#include "config/tables/SectFacilityConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::FacilityGradeConfig;
using Config::ItemType;
using Config::SectFacilityData;
using Config::SectFacilityType;

// Text key for the log line that GetTreasureItemByType writes when it finds no matching goods.
constexpr const char* kNoTreasureItemKey = "[ConfigDataMgr.Sect.e8b3baafbd7977e7d34703a1b7188014]";
// RegisterSectTables requires an event row with this same Id, so the two numbers have to change
// together.
constexpr int kPromotionEventId = 50;
// What a sect has before any grade of the mission hall adds to it.
constexpr int kBaseSectMissionCount = 2;

std::string TypeName(SectFacilityType type) {
    return std::string(EnumNamesOf(type).NameOf(static_cast<int>(type)));
}

// Without a localization component the raw key is returned behind a <NoKey> mark, so the log line
// still tells which text was wanted.
std::string NoTreasureItemLine(ItemType type) {
    using Corvane::Framework::Runtime::CoreMain;
    if (!CoreMain::Loc) return std::string("<NoKey>") + kNoTreasureItemKey;
    return CoreMain::Loc->GS(kNoTreasureItemKey, {Config::ItemTypeText::NameOf(type)});
}

// The facility a query cannot do without.
std::shared_ptr<SectFacilityData> RequireFacility(SectFacilityType type) {
    auto facility = ConfigDataMgr::GetSectFacilityConfigByType(type);
    // A null lookup becomes a ConfigQueryError here, which lets the callers dereference the result
    // without a check of their own.
    if (!facility)
        throw Config::ConfigQueryError("SectFacilityConfig: no facility of Type " + TypeName(type));
    return facility;
}

// The result points into the facility's own GradeConfigs, so it is valid only while that row lives
// and its list is unchanged. It is null when no grade has the level.
FacilityGradeConfig* GradeOf(SectFacilityData& facility, int level) {
    return ConfigQuery::First(facility.GradeConfigs,
                              [level](const FacilityGradeConfig& g) { return g.Level == level; });
}

// The first shop part of the item type in the pavilion's goods at that grade; nothing when none.
Config::ShopItemPart* TreasurePart(ItemType type, int treasurePavilionLv) {
    // A missing grade or an effectless one throws inside this call, so goods is never null on the
    // next line.
    Config::SectTreasureConfig* goods = ConfigDataMgr::GetTreasurePavilionItemByLv(treasurePavilionLv);
    if (goods->Datas.empty()) return nullptr;
    return ConfigQuery::First(goods->Datas.front().Parts,
                              [type](const Config::ShopItemPart& p) { return p.ShopItemType == type; });
}

}  // namespace

std::shared_ptr<Config::SectFacilityConfig> ConfigDataMgr::GetSectFacilityConfig() {
    return GetConfig<Config::SectFacilityConfig>();
}

std::shared_ptr<SectFacilityData> ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType type) {
    auto table = RequireConfig<Config::SectFacilityConfig>();
    return ConfigQuery::First(table->BaseItemList,
                              [type](const SectFacilityData& f) { return f.Type == type; });
}

int32_t ConfigDataMgr::GetSectFacilityCount() {
    return static_cast<int32_t>(RequireConfig<Config::SectFacilityConfig>()->BaseItemList.size());
}

// A level without a grade throws here, while GetLevelConfigByIdAndAimLevel answers the same case
// with null.
std::string ConfigDataMgr::GetSectFacilityLevelDesc(SectFacilityType type, int lv) {
    auto facility = RequireFacility(type);
    FacilityGradeConfig* grade = GradeOf(*facility, lv);
    if (!grade)
        throw Config::ConfigQueryError("SectFacilityConfig: facility " + TypeName(type) +
                                       " has no grade of Level " + std::to_string(lv));
    return grade->Description;
}

// Only a missing grade gives null; a missing facility still throws. The returned pointer does not
// keep the facility row alive.
FacilityGradeConfig* ConfigDataMgr::GetLevelConfigByIdAndAimLevel(SectFacilityType type, int level) {
    return GradeOf(*RequireFacility(type), level);
}

// Adds up the mission effects of the grades below lv. With grades 1, 2 and 3 each adding 1, lv 1
// gives 2, lv 3 gives 2 + 1 + 1 = 4, and any lv above 3 gives 5.
int32_t ConfigDataMgr::GetSectMissionCountByScretLv(int lv) {
    auto hall = RequireFacility(SectFacilityType::SectMissionHall);
    int32_t count = kBaseSectMissionCount;
    // The grade of the hall's own level does not count yet.
    for (const FacilityGradeConfig& grade : hall->GradeConfigs) {
        if (grade.Level >= lv) continue;
        for (const Config::GradeEffectConfig& effect : grade.GradeEffect)
            if (effect.Type == Config::GradeEffectType::AddSectMissionReserve) count += effect.Value;
    }
    return count;
}

// The goods sit in the first effect of the grade; later effects are not looked at. The caller gets
// a pointer into the table's row, not a copy, so a write through it changes the config.
Config::SectTreasureConfig* ConfigDataMgr::GetTreasurePavilionItemByLv(int treasurePavilionLv) {
    auto pavilion = RequireFacility(SectFacilityType::SectTreasurePavilion);
    FacilityGradeConfig* grade = GradeOf(*pavilion, treasurePavilionLv);
    // The empty check must come before front() below, which is undefined on an empty list.
    if (!grade || grade->GradeEffect.empty())
        throw Config::ConfigQueryError("SectFacilityConfig: the treasure pavilion has no goods of Level " +
                                       std::to_string(treasurePavilionLv));
    return &grade->GradeEffect.front().TreasureConfig;
}

Config::ShopItemPart* ConfigDataMgr::GetTreasureItemByType(ItemType type, int treasurePavilionLv) {
    Config::ShopItemPart* part = TreasurePart(type, treasurePavilionLv);
    // A missing offer is logged and still returned as null, so callers have to test the result.
    if (!part) Config::ColorLog::Red(NoTreasureItemLine(type));
    return part;
}

// Uses the same lookup as GetTreasureItemByType, but a missing offer is an ordinary 0 here and
// logs nothing. A pavilion level without goods still throws.
int32_t ConfigDataMgr::GetSectTreasureItemCountByType(ItemType type, int treasurePavilionLv) {
    Config::ShopItemPart* part = TreasurePart(type, treasurePavilionLv);
    return part ? part->Count : 0;
}

std::shared_ptr<Config::SectEventConfig> ConfigDataMgr::GetSectEventConfig() {
    return GetConfig<Config::SectEventConfig>();
}

int32_t ConfigDataMgr::GetSectEventConfigCount() {
    return static_cast<int32_t>(RequireConfig<Config::SectEventConfig>()->BaseItemList.size());
}

std::shared_ptr<Config::SectEventData> ConfigDataMgr::GetSectEventConfigById(int id) {
    return ConfigQuery::ById(RequireConfig<Config::SectEventConfig>()->BaseItemList, id);
}

// Draws one event Id evenly from the rows left after the filter. With Ids 1, 3, 7 and 50, a
// deleteId of 3 leaves 1 and 7 to draw from.
int32_t ConfigDataMgr::GetRandomSectEventId(int deleteId) {
    auto table = RequireConfig<Config::SectEventConfig>();
    // The promotion event comes only when a sect can rise, never by draw.
    auto kept = ConfigQuery::Filter(table->BaseItemList, [deleteId](const Config::SectEventData& e) {
        // A deleteId of -1 means that no further event is excluded; the promotion event stays out
        // either way.
        return e.Id != kPromotionEventId && (deleteId == -1 || e.Id != deleteId);
    });
    auto picked = ConfigQuery::UniformPick(kept);
    // 0 tells the caller that no event was left to draw.
    return picked ? picked->Id : 0;
}

}  // namespace Halvoran
