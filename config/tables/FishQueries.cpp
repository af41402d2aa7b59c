// The fishing queries of ConfigDataMgr.
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishToolConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::FishData;
using Config::FishQuaData;
using Config::FishQuality;

// Shared lookup behind the value factor and the rim picture. It gives null when no band has this
// quality, and each caller supplies its own fallback.
FishQuaData* QuaDataOf(FishQuality q) {
    auto table = ConfigDataMgr::RequireConfig<Config::FishConfig>();
    return ConfigQuery::First(table->QuaDatas, [q](const FishQuaData& d) { return d.Quality == q; });
}

}  // namespace

std::shared_ptr<Config::FishConfig> ConfigDataMgr::GetFishConfig() {
    return GetConfig<Config::FishConfig>();
}

std::shared_ptr<FishData> ConfigDataMgr::GetFishDataById(int id) {
    return ConfigQuery::ById(RequireConfig<Config::FishConfig>()->BaseItemList, id);
}

// A quality without a band gets the factor 1, which leaves a value unscaled.
float ConfigDataMgr::GetFishEvaluationByQua(FishQuality q) {
    FishQuaData* data = QuaDataOf(q);
    return data ? data->Evaluation : 1.0f;
}

// Points at the band's own Icon member, so a change through the pointer changes that object. Null
// when the quality has no band.
Config::AssetReferenceSpriteAsset* ConfigDataMgr::GetFishQuaRimByQua(FishQuality q) {
    FishQuaData* data = QuaDataOf(q);
    return data ? &data->Icon : nullptr;
}

// Every fish row is a candidate; neither its quality nor the band weights are passed to the draw.
std::shared_ptr<FishData> ConfigDataMgr::GetRandFishData() {
    return ConfigQuery::UniformPick(RequireConfig<Config::FishConfig>()->BaseItemList);
}

// Narrows the table to the wanted quality, then draws among what is left. The fallback predicate
// accepts every row, so a quality without fish falls back to the table's first fish rather than a
// random one, and its Quality may differ from q.
std::shared_ptr<FishData> ConfigDataMgr::GetRandFishDataByQua(FishQuality q) {
    auto table = RequireConfig<Config::FishConfig>();
    auto ofQuality =
        ConfigQuery::Filter(table->BaseItemList, [q](const FishData& f) { return f.Quality == q; });
    if (!ofQuality.empty()) return ConfigQuery::UniformPick(ofQuality);
    // A catch always yields a fish, whatever band was drawn.
    return ConfigQuery::FirstOrFail(
        table->BaseItemList, [](const FishData&) { return true; }, "FishConfig: the table has no fish");
}

FishQuality ConfigDataMgr::GetRandFishQuaByWeight() {
    auto table = RequireConfig<Config::FishConfig>();
    FishQuaData* picked =
        ConfigQuery::WeightedPick(table->QuaDatas, [](const FishQuaData& d) { return d.Weight; });
    // With no band picked the catch counts as Normal, so the result can go straight into
    // GetRandFishDataByQua.
    return picked ? picked->Quality : FishQuality::Normal;
}

std::shared_ptr<Config::FishToolConfig> ConfigDataMgr::GetFishToolConfig() {
    return GetConfig<Config::FishToolConfig>();
}

// Finds the tool's ladder by type, then the level within it. Lv is compared by value and is not an
// index, so the levels may stand in any order. Null means either an unknown tool or a level the
// ladder lacks.
std::shared_ptr<Config::FishToolData> ConfigDataMgr::GetFishToolData(Config::FishToolType type, int lv) {
    auto table = RequireConfig<Config::FishToolConfig>();
    auto tool = ConfigQuery::First(table->BaseItemList,
                                   [type](const Config::FishToolTypeData& t) { return t.ToolType == type; });
    if (!tool) return nullptr;
    return ConfigQuery::First(tool->ToolDatas, [lv](const Config::FishToolData& d) { return d.Lv == lv; });
}

}  // namespace Halvoran
