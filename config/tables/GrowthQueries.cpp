// The queries of the growth tables: level ranks, body and spirit-root ladders, starting attributes,
// professions, constitutions and the practice-level ladder.
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/BodyLvConfig.h"
#include "config/tables/ConstitutionConfig.h"
#include "config/tables/IGrowthQueryContext.h"
#include "config/tables/IInitialAttrHolder.h"
#include "config/tables/InitialAttrConfig.h"
#include "config/tables/LinggenConfig.h"
#include "config/tables/LvRankConfig.h"
#include "config/tables/PracticeLvConfig.h"
#include "config/tables/ProfessionConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using namespace Config;

constexpr const char* kNoCloudNameKey = "[ConfigDataMgr.Character.77e9a9d0f91678397bc0ff02d26a40be]";

// Scales the body and spirit-root upgrade costs. The context is asked on each call and no factor
// is kept here.
double CloudAddition() {
    return IGrowthQueryContext::Require().CloudAddition();
}

// names[lv]; empty past the end. A negative level is a caller's fault.
std::string NameAt(const std::vector<std::string>& names, int lv, const char* table) {
    // Must come before the cast below: as an unsigned number -1 turns into a huge index, which
    // would pass for a level past the end and give an empty name.
    if (lv < 0)
        throw ConfigQueryError(std::string(table) + ": no name for the negative level " + std::to_string(lv));
    if (static_cast<std::size_t>(lv) >= names.size()) return {};
    return names[static_cast<std::size_t>(lv)];
}

}  // namespace

std::shared_ptr<LvRankConfig> ConfigDataMgr::GetLvRankConfig() {
    return GetConfig<LvRankConfig>();
}

// The increase of this one level, 0 when it has no row; GetLvRankTotalIncByLv gives the running
// sum.
int32_t ConfigDataMgr::GetLvRankIncByLv(int lv) {
    auto table = RequireConfig<LvRankConfig>();
    auto* row = ConfigQuery::First(table->RankDatas, [lv](const LvRankData& r) { return r.CurrentLv == lv; });
    return row ? row->LvRankIncrease : 0;
}

// Adds up every row at or below lv, so the row order does not matter. With increases 2, 3 and 5 at
// levels 1, 2 and 3, level 2 gives 5.
int32_t ConfigDataMgr::GetLvRankTotalIncByLv(int lv) {
    auto table = RequireConfig<LvRankConfig>();
    int32_t total = 0;
    for (const LvRankData& r : table->RankDatas)
        if (r.CurrentLv <= lv) total += r.LvRankIncrease;
    return total;
}

std::shared_ptr<BodyLvConfig> ConfigDataMgr::GetBodyLvConfig() {
    return GetConfig<BodyLvConfig>();
}

double ConfigDataMgr::GetBodyLvIncrease(int lv) {
    auto table = RequireConfig<BodyLvConfig>();
    auto* row = ConfigQuery::First(table->Datas, [lv](const BodyLvData& r) { return r.BodyLv == lv; });
    return row ? row->Value : 1.0;
}

// The cloud factor also applies to the default cost of a missing row. With a factor of 2, a need
// of 50 costs 100 and a missing row costs 2.
double ConfigDataMgr::GetBodyLvUpgradeNeed(int lv) {
    auto table = RequireConfig<BodyLvConfig>();
    auto* row = ConfigQuery::First(table->Datas, [lv](const BodyLvData& r) { return r.BodyLv == lv; });
    return (row ? row->UpgradeNeed : 1.0) * CloudAddition();
}

bool ConfigDataMgr::JudgeBodyIsLimited(int lv) {
    auto table = RequireConfig<BodyLvConfig>();
    // Levels are indices into the names, so with five names level 4 is the top. The cast comes
    // before the subtraction because an unsigned size of 0 would wrap around; without names the
    // top is -1 and level 0 already counts as limited.
    return lv >= static_cast<int>(table->BodyNames.size()) - 1;
}

std::string ConfigDataMgr::GetBodyLvName(int lv) {
    return NameAt(RequireConfig<BodyLvConfig>()->BodyNames, lv, "BodyLvConfig");
}

// True only when the body level is a cap and the cap belongs to exactly this practice level. A
// missing row or a cap of another practice level gives false.
bool ConfigDataMgr::JudgeBodyIsUpgradeLimit(int bodyLv, int lv) {
    auto table = RequireConfig<BodyLvConfig>();
    auto* row =
        ConfigQuery::First(table->Datas, [bodyLv](const BodyLvData& r) { return r.BodyLv == bodyLv; });
    return row && row->IsLvLimit && row->PracticeLv == lv;
}

// Goes the other way from JudgeBodyIsUpgradeLimit: from a practice level to the name of the body
// level that caps it. Empty when no row caps this practice level.
std::string ConfigDataMgr::GetLimitBodyLvByLv(int lv) {
    auto table = RequireConfig<BodyLvConfig>();
    auto* row = ConfigQuery::First(table->Datas,
                                   [lv](const BodyLvData& r) { return r.IsLvLimit && r.PracticeLv == lv; });
    return row ? NameAt(table->BodyNames, row->BodyLv, "BodyLvConfig") : std::string();
}

std::shared_ptr<LinggenConfig> ConfigDataMgr::GetLinggenConfig() {
    return GetConfig<LinggenConfig>();
}

// A level without a row still allows one to be learnt.
int32_t ConfigDataMgr::GetCanLearnCountByLv(int lv) {
    auto table = RequireConfig<LinggenConfig>();
    auto* row = ConfigQuery::First(table->Datas, [lv](const LinggenData& r) { return r.Lv == lv; });
    return row ? row->CanLearn : 1;
}

double ConfigDataMgr::GetLinggenUpgradeNeed(int lv) {
    auto table = RequireConfig<LinggenConfig>();
    auto* row = ConfigQuery::First(table->Datas, [lv](const LinggenData& r) { return r.Lv == lv; });
    // Unlike the body cost, the default for a missing row stays outside the cloud factor: it is a
    // plain 1.
    return row ? row->UpgradeNeed * CloudAddition() : 1.0;
}

// Takes the spirit-root level first and the practice level second; both are plain ints, so swapped
// arguments would still compile.
bool ConfigDataMgr::JudgeLinggenIsUpgradeLimit(int lgLv, int lv) {
    auto table = RequireConfig<LinggenConfig>();
    auto* row = ConfigQuery::First(table->Datas, [lgLv](const LinggenData& r) { return r.Lv == lgLv; });
    return row && row->IsLvLimit && row->PracticeLv == lv;
}

// Follows the same index rule as JudgeBodyIsLimited, counted on the spirit-root names.
bool ConfigDataMgr::JudgeLinggenIsLimited(int lv) {
    auto table = RequireConfig<LinggenConfig>();
    return lv >= static_cast<int>(table->LinggenNames.size()) - 1;
}

std::string ConfigDataMgr::GetLinggenLvName(int lv) {
    return NameAt(RequireConfig<LinggenConfig>()->LinggenNames, lv, "LinggenConfig");
}

std::string ConfigDataMgr::GetLimitLinggenLvByLv(int lv) {
    auto table = RequireConfig<LinggenConfig>();
    auto* row = ConfigQuery::First(table->Datas,
                                   [lv](const LinggenData& r) { return r.IsLvLimit && r.PracticeLv == lv; });
    return row ? NameAt(table->LinggenNames, row->Lv, "LinggenConfig") : std::string();
}

std::shared_ptr<InitialAttrConfig> ConfigDataMgr::GetInitialAttrConfig() {
    return GetConfig<InitialAttrConfig>();
}

// Only attack, HP and lifetime have a starting range in the table; any other attribute starts at
// 0.
double ConfigDataMgr::GetInitialAttrValue(AttributeType type) {
    auto table = RequireConfig<InitialAttrConfig>();
    switch (type) {
        case AttributeType::Atk:
            return table->AtkAttr.GetRandBase();
        case AttributeType::Hp:
            return table->HpAttr.GetRandBase();
        case AttributeType::LifeTime:
            return table->LifeAttr.GetRandBase();
        default:
            return 0;
    }
}

// Takes the holder's first stored value, or 0 without one, and runs it through the growth rows in
// table order. Each row works on the result of the row before, so order matters: 100 with Multiply
// 50 and then plus 5 gives 155, while plus 5 first gives 157.
double ConfigDataMgr::GetInitialAttrIncValue(AttributeType type, int high, const IInitialAttrHolder& c) {
    const std::vector<double>* start = c.FindInitialAttr(type);
    double v = start && !start->empty() ? start->front() : 0.0;
    auto table = RequireConfig<InitialAttrConfig>();
    const std::vector<InitialAttrData>* growth = table->GrowthOf(type);
    if (!growth) return v;
    for (const InitialAttrData& row : *growth) {
        // A row whose HighLv equals high still applies. Stopping here relies on rows that rise by
        // HighLv, which CheckAscending tests; a lower row after a higher one would be left out.
        if (high < row.HighLv) break;
        if (row.CalculateType == CalculateType::Multiply) {
            // The factor is a single-precision number; the product is not.
            float factor = row.Value / 100.0f + 1.0f;
            // The fraction is dropped at each multiplying row, not once at the end. The factor's
            // width shows in the result: a Value of 30 gives a factor just under 1.3, so 10
            // becomes 12, where a double factor would give 13.
            v = std::floor(v * static_cast<double>(factor));
        } else {
            v += row.Value;
        }
    }
    return v;
}

double ConfigDataMgr::GetAttrValueByLv(int lv, AttributeType type, double baseValue) {
    // The level rows of attack and HP limit carry no change of their own, so the value stays as given;
    // the table is still required, as for every growth query.
    RequireConfig<InitialAttrConfig>();
    (void)lv;
    (void)type;
    return baseValue;
}

std::shared_ptr<ProfessionConfig> ConfigDataMgr::GetProfessionConfig() {
    return GetConfig<ProfessionConfig>();
}

// An unknown id yields a random profession instead of null, so repeated calls with the same bad id
// may differ. Null is still possible when the table has no professions.
ProfessionData* ConfigDataMgr::GetProfessionDataById(int id) {
    auto table = RequireConfig<ProfessionConfig>();
    if (auto* row = ConfigQuery::ById(table->Professions, id)) return row;
    return GetRandProfessionData();
}

ProfessionData* ConfigDataMgr::GetRandProfessionData() {
    auto table = GetConfig<ProfessionConfig>();
    // GetConfig may give null, so the table is tested here, and both a missing and an empty table
    // end in null.
    if (!table || table->Professions.empty()) return nullptr;
    return ConfigQuery::WeightedPick(table->Professions, [](const ProfessionData& r) { return r.Rate; });
}

// Rate is not passed to this draw, unlike in GetRandProfessionData.
std::vector<ProfessionData*> ConfigDataMgr::GetRandProDatasList(int count) {
    return ConfigQuery::DistinctDraws(count, RequireConfig<ProfessionConfig>()->Professions);
}

std::shared_ptr<ConstitutionConfig> ConfigDataMgr::GetConstitutionConfig() {
    return GetConfig<ConstitutionConfig>();
}

std::vector<ConstitutionData*> ConfigDataMgr::GetRandConstitutions(int count) {
    return ConfigQuery::DistinctDraws(count, RequireConfig<ConstitutionConfig>()->Datas);
}

std::shared_ptr<PracticeLvConfig> ConfigDataMgr::GetPracticeLvConfig() {
    return GetConfig<PracticeLvConfig>();
}

// Rows are found by HighLv, not by their position; a level without a row gives null.
PracticeLvData* ConfigDataMgr::GetPracticeLvDataByLv(int lv) {
    auto table = RequireConfig<PracticeLvConfig>();
    return ConfigQuery::First(table->Datas, [lv](const PracticeLvData& r) { return r.HighLv == lv; });
}

// Picks the cloud level by its Lv, then clamps the practice level into that cloud's names. With
// nine names, level 12 gives the last one and level -1 the first. An unknown cloud level gives an
// empty string, but a known one without names throws.
std::string ConfigDataMgr::GetPracticeLvNameByLv(int lv, int cloudLv) {
    auto table = RequireConfig<PracticeLvConfig>();
    auto* cloud =
        ConfigQuery::First(table->CloudDatas, [cloudLv](const CloudData& r) { return r.Lv == cloudLv; });
    if (!cloud) return {};
    const auto& names = cloud->PracticeLvNames;
    // Needed before the clamp: with no names, last would be -1 and level 0 would be clamped to
    // index -1.
    if (names.empty())
        throw ConfigQueryError("PracticeLvConfig: cloud level " + std::to_string(cloudLv) +
                               " has no practice-level names");
    int last = static_cast<int>(names.size()) - 1;
    int at = lv < 0 ? 0 : (lv > last ? last : lv);
    return names[static_cast<std::size_t>(at)];
}

// An unknown cloud level gets a localized substitute line, or the marked raw key when there is no
// localization component.
std::string ConfigDataMgr::GetCloudLvNameByLv(int lv) {
    using Corvane::Framework::Runtime::CoreMain;
    auto table = RequireConfig<PracticeLvConfig>();
    if (auto* cloud = ConfigQuery::First(table->CloudDatas, [lv](const CloudData& r) { return r.Lv == lv; }))
        return cloud->CloudName;
    return CoreMain::Loc ? CoreMain::Loc->GS(kNoCloudNameKey) : std::string("<NoKey>") + kNoCloudNameKey;
}

int32_t ConfigDataMgr::GetCloudLvCount() {
    return static_cast<int32_t>(RequireConfig<PracticeLvConfig>()->CloudDatas.size());
}

// The first cloud level stands for all of them; CheckPracticeLv reports those with a different
// count. The empty test must come first, since front() on an empty vector is undefined.
int32_t ConfigDataMgr::GetPracticeLvNameCount() {
    auto table = RequireConfig<PracticeLvConfig>();
    if (table->CloudDatas.empty()) throw ConfigQueryError("PracticeLvConfig has no cloud levels");
    return static_cast<int32_t>(table->CloudDatas.front().PracticeLvNames.size());
}

// Practice levels are indices into the names, so ten names give the bounds 0 and 9.
int32_t ConfigDataMgr::GetRandPracticeLv() {
    return ConfigQuery::RollInt(0, GetPracticeLvNameCount() - 1);
}

}  // namespace Halvoran
