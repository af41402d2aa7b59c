// The herb and elixir queries of ConfigDataMgr.
#include <algorithm>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/HerbConfig.h"

namespace Halvoran {

using Config::ConfigQuery;
using Config::ElementType;
using Config::ElixirConfig;
using Config::ElixirData;
using Config::HerbConfig;
using Config::HerbData;
using Config::HerbQualityData;
using Config::ItemQuality;

std::shared_ptr<HerbConfig> ConfigDataMgr::GetHerbConfig() {
    return GetConfig<HerbConfig>();
}

std::shared_ptr<HerbData> ConfigDataMgr::GetHerbDataById(int id) {
    return ConfigQuery::ById(RequireConfig<HerbConfig>()->BaseItemList, id);
}

std::shared_ptr<HerbData> ConfigDataMgr::GetRandHerbData() {
    return ConfigQuery::UniformPick(RequireConfig<HerbConfig>()->BaseItemList);
}

// Returns the first step listed for the quality, as a plain pointer that the caller does not own.
HerbQualityData* ConfigDataMgr::GetHerbQualityDataByQua(ItemQuality qua) {
    return ConfigQuery::First(RequireConfig<HerbConfig>()->QualityDatas,
                              [qua](const HerbQualityData& q) { return q.Quality == qua; });
}

// Finds the first step whose LvLimit is above the age, so the steps must be listed with rising
// limits. The result is one quality above the preceding step, not the found step's own Quality.
// With limits 10, 50 and 200, an age of 50 passes the first two, since a limit equal to the age
// does not count as above it, stops at 200 and gets the quality after that of the 50 step.
ItemQuality ConfigDataMgr::GetHerbQualityByYear(double year) {
    const auto& ladder = RequireConfig<HerbConfig>()->QualityDatas;
    if (ladder.empty()) return ItemQuality::White;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (!(ladder[i].LvLimit > year)) continue;
        // Below the first limit there is no preceding step to count up from, so the answer is
        // White whatever Quality the first step carries.
        if (i == 0) return ItemQuality::White;
        // The cap keeps the increment from going past Red when the preceding step is already Red.
        int raised =
            std::min(static_cast<int>(ladder[i - 1].Quality) + 1, static_cast<int>(ItemQuality::Red));
        return static_cast<ItemQuality>(raised);
    }
    // The age has reached every limit, so the last step's quality applies.
    return ladder.back().Quality;
}

// Works the ladder backwards: the band starts at the limit of the quality one below and ends at
// the limit of the quality itself. If those limits are 10 and 50, the age is rolled between 10 and
// 50. When the quality below has no step, the band starts at 1.
float ConfigDataMgr::GetRandHerbYearByQua(ItemQuality qua) {
    auto& ladder = RequireConfig<HerbConfig>()->QualityDatas;
    auto below = static_cast<ItemQuality>(static_cast<int>(qua) - 1);
    const HerbQualityData* lowerStep =
        ConfigQuery::First(ladder, [below](const HerbQualityData& q) { return q.Quality == below; });
    const HerbQualityData* upperStep =
        ConfigQuery::First(ladder, [qua](const HerbQualityData& q) { return q.Quality == qua; });
    float lower = lowerStep ? lowerStep->LvLimit : 1.0f;
    float upper = upperStep ? upperStep->LvLimit : 1.0f;
    return ConfigQuery::RollFloat(lower, upper);
}

// A herb whose AppearCost equals the given cost still qualifies. The herbs left are equally
// likely, so a dearer one is not favoured.
std::shared_ptr<HerbData> ConfigDataMgr::GetHerbDataByCost(float cost) {
    auto affordable = ConfigQuery::Filter(RequireConfig<HerbConfig>()->BaseItemList,
                                          [cost](const HerbData& h) { return h.AppearCost <= cost; });
    return ConfigQuery::UniformPick(affordable);
}

std::shared_ptr<ElixirConfig> ConfigDataMgr::GetElixirConfig() {
    return GetConfig<ElixirConfig>();
}

// Picks evenly among the elixirs that contain every requested element; they may contain others
// too. For Wood and Fire, the first pass drops those without Wood and the second those without
// Fire. An empty request drops nothing, so the pick is from the whole table. CanRoll is not
// consulted here, unlike in GetRandElixirData.
std::shared_ptr<ElixirData> ConfigDataMgr::GetElixirDataByEle(const std::vector<ElementType>& types) {
    // The always-true filter makes a separate list of row pointers, so the erasing below does not
    // remove rows from the table.
    auto candidates = ConfigQuery::Filter(RequireConfig<ElixirConfig>()->BaseItemList,
                                          [](const ElixirData&) { return true; });
    for (ElementType type : types) {
        if (candidates.empty()) break;
        std::erase_if(candidates, [type](const std::shared_ptr<ElixirData>& e) {
            return std::find(e->ElementTypes.begin(), e->ElementTypes.end(), type) == e->ElementTypes.end();
        });
    }
    return ConfigQuery::UniformPick(candidates);
}

// Rows with CanRoll off are left out of this roll but can still be reached through
// GetElixirDataById and GetElixirDataByEle.
std::shared_ptr<ElixirData> ConfigDataMgr::GetRandElixirData() {
    auto rollable = ConfigQuery::Filter(RequireConfig<ElixirConfig>()->BaseItemList,
                                        [](const ElixirData& e) { return e.CanRoll; });
    return ConfigQuery::UniformPick(rollable);
}

std::shared_ptr<ElixirData> ConfigDataMgr::GetElixirDataById(int id) {
    return ConfigQuery::ById(RequireConfig<ElixirConfig>()->BaseItemList, id);
}

}  // namespace Halvoran

#include "config/tables/EarthConfig.h"
#include "config/tables/HomeLevelConfigs.h"
#include "config/tables/MaterialConfig.h"

namespace Halvoran {

using Config::EarthConfig;
using Config::FurnaceConfig;
using Config::MaterialConfig;
using Config::ReikiLvConfig;
using Config::UpgradeConfig;

std::shared_ptr<EarthConfig> ConfigDataMgr::GetEarthConfig() {
    return GetConfig<EarthConfig>();
}

std::shared_ptr<Config::EarthData> ConfigDataMgr::GetEarthDataById(int id) {
    return ConfigQuery::ById(RequireConfig<EarthConfig>()->BaseItemList, id);
}

// Hands out a reference to the table's own list, so a change made through it changes the table.
std::vector<Config::EarthElement>& ConfigDataMgr::GetEarthElements() {
    return RequireConfig<EarthConfig>()->EarthElements;
}

std::shared_ptr<ReikiLvConfig> ConfigDataMgr::GetQiLvConfig() {
    return GetConfig<ReikiLvConfig>();
}

Config::ReikiLvData* ConfigDataMgr::GetQiLvDataById(int id) {
    return ConfigQuery::ById(RequireConfig<ReikiLvConfig>()->Datas, id);
}

// Compares with the last row only, so the highest level has to be listed last. An empty table
// counts as being at the limit, while an id found in no row does not.
bool ConfigDataMgr::JudgeIsQiLvLimit(int id) {
    const auto& levels = RequireConfig<ReikiLvConfig>()->Datas;
    return levels.empty() || levels.back().Id == id;
}

std::shared_ptr<FurnaceConfig> ConfigDataMgr::GetFurnaceConfig() {
    return GetConfig<FurnaceConfig>();
}

// Needs a row for exactly this level; it does not fall back to a neighbouring one.
Config::FurnaceData* ConfigDataMgr::GetFurnaceDateByLv(int lv) {
    return ConfigQuery::First(RequireConfig<FurnaceConfig>()->Datas,
                              [lv](const Config::FurnaceData& f) { return f.Lv == lv; });
}

std::shared_ptr<MaterialConfig> ConfigDataMgr::GetMaterialConfig() {
    return GetConfig<MaterialConfig>();
}

std::shared_ptr<Config::MaterialData> ConfigDataMgr::GetMaterialById(int id) {
    return ConfigQuery::ById(RequireConfig<MaterialConfig>()->BaseItemList, id);
}

// Both ends of the level range are inclusive: a row from 5 to 10 serves levels 5 and 10. Ranges
// may overlap, in which case the matching rows are equally likely.
std::shared_ptr<Config::MaterialData> ConfigDataMgr::GetMaterialByLv(int lv, Config::MaterialType type) {
    auto inRange = ConfigQuery::Filter(RequireConfig<MaterialConfig>()->BaseItemList,
                                       [lv, type](const Config::MaterialData& m) {
                                           return m.MaterialType == type && m.MinLv <= lv && lv <= m.MaxLv;
                                       });
    return ConfigQuery::UniformPick(inRange);
}

std::shared_ptr<UpgradeConfig> ConfigDataMgr::GetUpgradeConfig() {
    return GetConfig<UpgradeConfig>();
}

// Null means there is no row for the level, while a row without materials gives a pointer to an
// empty list. The list belongs to the row, so the caller must not delete it or keep it longer than
// the table.
std::vector<Config::UpgradeMaterial>* ConfigDataMgr::GetUpgradeMaterial(int lv) {
    auto row = ConfigQuery::First(RequireConfig<UpgradeConfig>()->BaseItemList,
                                  [lv](const Config::UpgradeData& u) { return u.Lv == lv; });
    return row ? &row->Materials : nullptr;
}

// A level without a row answers false, the same as a row with TriggerSurvive off.
bool ConfigDataMgr::JudgeHasSurviveByLv(int lv) {
    auto row = ConfigQuery::First(RequireConfig<UpgradeConfig>()->BaseItemList,
                                  [lv](const Config::UpgradeData& u) { return u.Lv == lv; });
    return row && row->TriggerSurvive;
}

// False covers both cases that GetUpgradeMaterial keeps apart: no row for the level, and a row
// with an empty list.
bool ConfigDataMgr::JudgeUpgradeNeedMaterial(int lv) {
    auto row = ConfigQuery::First(RequireConfig<UpgradeConfig>()->BaseItemList,
                                  [lv](const Config::UpgradeData& u) { return u.Lv == lv; });
    return row && !row->Materials.empty();
}

}  // namespace Halvoran
