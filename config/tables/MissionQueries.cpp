// The mission, mission-level, monster-fight and rush-job queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/MissionLvConfig.h"
#include "config/tables/MonsterFightConfig.h"
#include "config/tables/RushJobConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ConfigQueryError;
using Config::ConfigType;
using Config::IConfigQueryContext;
using Config::IMissionQueryContext;
using Config::MissionConfig;
using Config::MissionData;
using Config::MissionLvConfig;
using Config::MissionLvData;
using Config::MissionType;
using Config::MonsterFightConfig;
using Config::MonsterFightData;
using Config::RewardBoxLv;
using Config::RewardData;
using Config::RushJobConfig;
using Config::RushJobData;
using Config::RushJobReward;
using Config::RushJobType;
using Config::StandPoint;
using Config::ThreeQuality;

// Text key for an inspiration score that lies above no tier.
constexpr const char* kNoInspirationLevelKey = "[ConfigDataMgr.Mission.88106da6bcc8977d654ed609c1764294]";

std::string Localized(const char* key) {
    using Corvane::Framework::Runtime::CoreMain;
    // Without a localization component the marked key itself is returned, so callers still get a
    // string.
    if (!CoreMain::Loc) return std::string("<NoKey>") + key;
    return CoreMain::Loc->GS(key);
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The rush job that the monster-fight and inspiration queries cannot do without.
std::shared_ptr<RushJobData> RequireRushJob(RushJobType type, const char* name) {
    std::shared_ptr<RushJobData> job = ConfigDataMgr::GetRushJobDataByType(type);
    // Turns a missing row into an error that names the type, so callers can use the result without
    // a null check.
    if (!job) throw ConfigQueryError(std::string("RushJobConfig has no rush job of Type ") + name);
    return job;
}

// The tier of the monster fight drawn by Rate; null when the rush job has no tiers.
RushJobReward* RandMonsterFightTier() {
    auto job = RequireRushJob(RushJobType::MonsterFight, "MonsterFight");
    // The result points into the rush job's own tier list, and the local reference to the job ends
    // here; it is valid only while the table keeps that row.
    return ConfigQuery::WeightedPick(job->RJRewards, [](const RushJobReward& t) { return t.Rate; });
}

}  // namespace

std::shared_ptr<MissionConfig> ConfigDataMgr::GetMissionConfig(MissionType type) {
    switch (type) {
        case MissionType::Normal:
            return GetConfig<MissionConfig>(ConfigType::NormalMissionConfig);
        case MissionType::Sect:
            return GetConfig<MissionConfig>(ConfigType::SectMissionConfig);
        default:
            // Rush jobs have a table class of their own, so they give null here.
            return nullptr;
    }
}

std::shared_ptr<MissionData> ConfigDataMgr::GetRandMissionData(MissionType type) {
    auto table = GetMissionConfig(type);
    // Null covers both a type without a mission table and a table that GetConfig does not supply;
    // GetMissionDataById fails in the second case instead.
    if (!table) return nullptr;
    return ConfigQuery::UniformPick(table->BaseItemList);
}

std::shared_ptr<MissionData> ConfigDataMgr::GetMissionDataById(int id, MissionType type) {
    // With other types ruled out first, a null table below can only mean that it is not loaded.
    if (type != MissionType::Normal && type != MissionType::Sect) return nullptr;
    auto table = GetMissionConfig(type);
    if (!table)
        FailNotLoaded(type == MissionType::Normal ? ConfigType::NormalMissionConfig
                                                  : ConfigType::SectMissionConfig);
    return ConfigQuery::ById(table->BaseItemList, id);
}

std::shared_ptr<MissionData> ConfigDataMgr::GetRandMissionDataByPlayer(MissionType type, StandPoint sp,
                                                                       int cloudLv) {
    // This comes before the Require calls, so an unsupported type gives null even with no context
    // installed.
    if (type != MissionType::Normal && type != MissionType::Sect) return nullptr;
    const IMissionQueryContext& player = IMissionQueryContext::Require();
    IConfigQueryContext& record = IConfigQueryContext::Require();
    auto table = RequireConfig<MissionConfig>(type == MissionType::Normal ? ConfigType::NormalMissionConfig
                                                                          : ConfigType::SectMissionConfig);
    const std::vector<StandPoint> allowed = GetMissionSPHelp(sp);
    const int lv = player.HighLv();

    // Missions already on offer or under way are left out of the draw, each type by its own pair
    // of lists.
    std::vector<int32_t> offered;
    std::vector<int32_t> doing;
    bool bySectRank = false;
    if (type == MissionType::Normal) {
        offered = record.CurNormalMissionIds();
        doing = record.DoingMissionIds();
    } else if (player.HasSect()) {
        offered = record.CurSectMissionIds();
        doing = record.DoingSectMissionIds();
        bySectRank = true;
    }
    // SectRank is asked only of a player with a sect; Five is a filler that the filter does not
    // read otherwise.
    const Config::SectLv rank = bySectRank ? player.SectRank() : Config::SectLv::Five;

    auto kept = ConfigQuery::Filter(table->BaseItemList, [&](const MissionData& m) {
        // Both ends count: a mission of levels 3 to 5 is kept at practice levels 3, 4 and 5.
        if (m.MinLv > lv || lv > m.MaxLv) return false;
        if (std::find(allowed.begin(), allowed.end(), m.MissionStandPoint) == allowed.end()) return false;
        // The cloud level is an upper bound, so missions of lower cloud levels stay in the draw.
        if (m.CloudLv > cloudLv) return false;
        // Ranks compare by their enum numbers, and a mission whose number is above the sect's is
        // dropped. Reordering SectLv would change who is offered what.
        if (bySectRank && static_cast<int>(m.SectLv) > static_cast<int>(rank)) return false;
        return !Contains(offered, m.Id) && !Contains(doing, m.Id);
    });
    return ConfigQuery::UniformPick(kept);
}

// Normal missions suit everyone. Justice adds its own and Evil its own, while every other stand
// point, Normal included, gets all three.
std::vector<StandPoint> ConfigDataMgr::GetMissionSPHelp(StandPoint sp) {
    std::vector<StandPoint> allowed{StandPoint::Normal};
    switch (sp) {
        case StandPoint::Justice:
            allowed.push_back(StandPoint::Justice);
            break;
        case StandPoint::Evil:
            allowed.push_back(StandPoint::Evil);
            break;
        default:
            allowed.push_back(StandPoint::Evil);
            allowed.push_back(StandPoint::Justice);
            break;
    }
    return allowed;
}

std::shared_ptr<MissionLvConfig> ConfigDataMgr::GetMissionLvConfig() {
    return GetConfig<MissionLvConfig>();
}

MissionLvData* ConfigDataMgr::GetMissionLvDataById(int id) {
    // The row is returned as a pointer into the table's vector, so it must not be kept beyond the
    // table or a change of that vector.
    return ConfigQuery::ById(RequireConfig<MissionLvConfig>()->MissionLvs, id);
}

RewardBoxLv ConfigDataMgr::GetRandBoxLvByLvData(const MissionLvData& data) {
    // An empty list has no entry to index, so it falls back to the first-listed default level.
    if (data.BoxRate.empty()) return RewardBoxLv::Primary;
    int at = ConfigQuery::WeightedIndex(data.BoxRate, [](const Config::MissionBoxData& b) { return b.Rate; });
    return data.BoxRate[static_cast<std::size_t>(at)].Lv;
}

std::shared_ptr<MonsterFightConfig> ConfigDataMgr::GetMonsterFightConfig() {
    return GetConfig<MonsterFightConfig>();
}

std::shared_ptr<MonsterFightData> ConfigDataMgr::GetMonsterFightDataById(int id) {
    return ConfigQuery::ById(RequireConfig<MonsterFightConfig>()->BaseItemList, id);
}

std::shared_ptr<MonsterFightData> ConfigDataMgr::GetRandMonsterFightData() {
    return ConfigQuery::UniformPick(RequireConfig<MonsterFightConfig>()->BaseItemList);
}

std::shared_ptr<RushJobConfig> ConfigDataMgr::GetRushJobConfig() {
    return GetConfig<RushJobConfig>();
}

std::shared_ptr<RushJobData> ConfigDataMgr::GetRushJobDataByType(RushJobType type) {
    // If several rows share a Type, the first one in table order is used.
    return ConfigQuery::First(RequireConfig<RushJobConfig>()->BaseItemList,
                              [type](const RushJobData& job) { return job.Type == type; });
}

float ConfigDataMgr::GetRandRushJobCd() {
    auto table = RequireConfig<RushJobConfig>();
    // The cooldown is rolled anew on each call, between the table's MinCD and MaxCD.
    return ConfigQuery::RollFloat(table->MinCD, table->MaxCD);
}

std::string ConfigDataMgr::GetInspirationScoreLevelDes(int score) {
    auto job = RequireRushJob(RushJobType::Inspiration, "Inspiration");
    // The comparison is strict: with tiers at 0, 50 and 100, a score of 50 still gets the text of
    // tier 0, and 51 gets that of tier 50. A score of 0 reaches none.
    const RushJobReward* reached =
        ConfigQuery::Last(job->RJRewards, [score](const RushJobReward& t) { return t.Score < score; });
    return reached ? reached->Des : Localized(kNoInspirationLevelKey);
}

RushJobReward* ConfigDataMgr::GetInspirationReward(int score) {
    auto job = GetRushJobDataByType(RushJobType::Inspiration);
    // Unlike the level text above, a missing inspiration job gives null here and no error.
    if (!job || job->RJRewards.empty()) return nullptr;
    auto& tiers = job->RJRewards;
    // Finds the first tier not yet passed and returns the one before it, which needs tiers in
    // ascending Score. With 0, 50 and 100, a score of 50 gives tier 0, a score of 0 gives null,
    // and 120 runs through to the last tier.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].Score >= score) return i == 0 ? nullptr : &tiers[i - 1];
    return &tiers.back();
}

ThreeQuality ConfigDataMgr::GetRandMonsterFightLv() {
    // Each call draws again, so this level and the rewards of GetRandMonsterFightRewards may come
    // from different tiers. For the rewards of a level already drawn, pass it to
    // GetMonsterFightRewardsByQua.
    RushJobReward* tier = RandMonsterFightTier();
    return tier ? tier->Quality : ThreeQuality::Low;
}

std::vector<RewardData>* ConfigDataMgr::GetRandMonsterFightRewards() {
    RushJobReward* tier = RandMonsterFightTier();
    // The list belongs to the table's tier and is not a copy, so changing it changes the
    // configuration for later callers.
    return tier ? &tier->Rewards : nullptr;
}

std::vector<RewardData>* ConfigDataMgr::GetMonsterFightRewardsByQua(ThreeQuality qua) {
    auto job = RequireRushJob(RushJobType::MonsterFight, "MonsterFight");
    // No draw takes place here: the first tier of that quality is used, and its Rate plays no
    // part. A quality without a tier gives null.
    RushJobReward* tier =
        ConfigQuery::First(job->RJRewards, [qua](const RushJobReward& t) { return t.Quality == qua; });
    return tier ? &tier->Rewards : nullptr;
}

}  // namespace Halvoran
