/*
 * Ties the mission, monster-fight and rush-job tables to the schema and tests their rows for
 * values the games could not use. RegisterMissionTables is the way in: it binds each ConfigType to
 * a class and attaches the check functions. A check receives the base ConfigTable, casts it
 * without a runtime test to the class registered for that type, and appends a text to the shared
 * problems list instead of stopping, so one run can report several rows. The texts carry the row's
 * path, such as BaseItemList[3].MaxLv.
 */
#include "config/tables/MissionTables.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/MissionLvConfig.h"
#include "config/tables/MonsterFightConfig.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PetItemData.h"
#include "config/tables/RushJobConfig.h"

namespace Halvoran::Config {
namespace {

// A mission whose level range is empty is never offered, and one taking no place would never fill them.
void CheckMissions(ConfigTable& table, std::vector<std::string>& problems) {
    auto& missions = static_cast<MissionConfig&>(table);
    RowChecks::CheckUniqueIds(missions.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < missions.BaseItemList.size(); ++i) {
        const auto& m = missions.BaseItemList[i];
        // A null row is passed over but keeps its index, so the position in a message still
        // matches the list.
        if (!m) continue;
        std::string at = "BaseItemList[" + std::to_string(i) + "]";
        // Equal bounds pass: MinLv 5 with MaxLv 5 is a range of one level.
        if (m->MaxLv < m->MinLv) problems.push_back(at + ".MaxLv: below MinLv");
        if (m->NeedHarmonicCount < 1) problems.push_back(at + ".NeedHarmonicCount: below 1");
    }
}

void CheckMissionLvs(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<MissionLvConfig&>(table).MissionLvs, "MissionLvs", problems);
}

void CheckMonsters(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<MonsterFightConfig&>(table).BaseItemList, "BaseItemList", problems);
}

// What the games can score: an inspiration tap scores 40 or 80 over at most 14 batches; the archery game
// flies eight targets.
constexpr int kInspirationStep = 40;
// Comes to 1120, which ends both the scan in TierReachable and the range of the last tier.
constexpr int kInspirationMaxScore = 14 * 80;
constexpr int kArcheryTargets = 8;

// A tier pays for scores above its own up to the next tier's: some score the game gives must fall there.
bool TierReachable(float score, float next) {
    // The lower end is open and the upper end closed. A tier at 100 with the next at 120 is
    // reached by 120, while one at 80 with the next at 119 is reached by nothing, as 80 is
    // excluded and 120 lies beyond.
    for (int s = kInspirationStep; s <= kInspirationMaxScore; s += kInspirationStep)
        if (s > score && s <= next) return true;
    return false;
}

// Compares each tier with its neighbours: the one before must score lower, the one after closes
// the range given to TierReachable. For tiers at 0, 200 and 200, index 1 is reported as
// unreachable and index 2 as not above the tier before it.
void CheckInspiration(const RushJobData& job, const std::string& at, std::vector<std::string>& problems) {
    for (std::size_t k = 0; k < job.RJRewards.size(); ++k) {
        const auto& tier = job.RJRewards[k];
        std::string place = at + ".RJRewards[" + std::to_string(k) + "]";
        // The k > 0 test must come first, since k is unsigned and k - 1 would wrap on the first
        // tier.
        if (k > 0 && tier.Score <= job.RJRewards[k - 1].Score)
            problems.push_back(place + ".Score: not above the tier before it");
        // The last tier has no successor, so the highest score closes its range; a last tier at
        // 1120 or more is therefore reported.
        float next = k + 1 < job.RJRewards.size() ? job.RJRewards[k + 1].Score
                                                  : static_cast<float>(kInspirationMaxScore);
        if (!TierReachable(tier.Score, next))
            problems.push_back(place + ".Score: no score of the game (multiples of " +
                               std::to_string(kInspirationStep) + " up to " +
                               std::to_string(kInspirationMaxScore) + ") reaches this tier");
        // The limit holds for ExpIncSpeed alone; a value of exactly 1, meaning 100 %, still
        // passes.
        for (std::size_t r = 0; r < tier.Rewards.size(); ++r)
            if (tier.Rewards[r].RewardType == RewardType::ExpIncSpeed && tier.Rewards[r].Value > 1)
                problems.push_back(place + ".Rewards[" + std::to_string(r) +
                                   "].Value: an experience speed is a fraction (0.1 is 10 %)");
    }
}

// Every game is found by its type; the inspiration tiers are read as a ladder of rising scores, the fight
// and dance tiers are drawn by weight, and the archery birds fill the targets in order.
void CheckRushJobs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& jobs = static_cast<RushJobConfig&>(table);
    const auto& names = EnumNamesOf(RushJobType{}).Names();
    // t is both a position in the name list and an enum value, which relies on RushJobType
    // counting up from zero in the order of its names. Several rows of one type are accepted.
    for (std::size_t t = 0; t < names.size(); ++t) {
        bool found = false;
        for (const auto& job : jobs.BaseItemList)
            found = found || (job && static_cast<std::size_t>(job->Type) == t);
        if (!found) problems.push_back("BaseItemList: no rush job of Type " + names[t]);
    }
    if (jobs.MaxCD < jobs.MinCD) problems.push_back("MaxCD: below MinCD");
    for (std::size_t i = 0; i < jobs.BaseItemList.size(); ++i) {
        const auto& job = jobs.BaseItemList[i];
        if (!job) continue;
        std::string at = "BaseItemList[" + std::to_string(i) + "]";
        if (job->Type == RushJobType::Inspiration) CheckInspiration(*job, at, problems);
        if (job->Type == RushJobType::MonsterFight || job->Type == RushJobType::Dance) {
            float total = 0;
            for (const auto& tier : job->RJRewards) total += tier.Rate;
            // An empty ladder also sums to 0 but has no tier to draw, so it is left out. Rates of
            // 0 and 0.5 pass.
            if (!job->RJRewards.empty() && total <= 0)
                problems.push_back(at + ".RJRewards: every Rate is 0, so the lowest tier always pays");
        }
        if (job->Type == RushJobType::Archery) {
            int birds = 0;
            // Counts are summed over the entries, so two entries of 5 and 4 make 9 birds and
            // exceed the eight targets.
            for (const auto& part : job->archeryMisData.Birds) birds += part.Count;
            if (birds > kArcheryTargets)
                problems.push_back(at + ".archeryMisData.Birds: " + std::to_string(birds) +
                                   " birds, the game flies " + std::to_string(kArcheryTargets) +
                                   ", so the later ones never appear");
        }
    }
}

// Every grade of the archery job's birds needs a sun-bird pet to show; a grade without one would fly a
// target with no picture and no collider.
void CheckSunBirdGrades(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    // The positions follow the type list given to AddCheck in RegisterMissionTables; changing the
    // order there alone would cast both tables to the wrong class.
    const auto& jobs = static_cast<const RushJobConfig&>(*tables[0]);
    const auto& pets = static_cast<const PetConfig&>(*tables[1]);
    for (std::size_t i = 0; i < jobs.BaseItemList.size(); ++i) {
        const auto& job = jobs.BaseItemList[i];
        if (!job || job->Type != RushJobType::Archery) continue;
        for (std::size_t k = 0; k < job->archeryMisData.Birds.size(); ++k) {
            const auto& part = job->archeryMisData.Birds[k];
            // Grade and sun-bird test must hold for the same pet, and the null test comes first
            // because the other two use the pointer.
            const bool found =
                std::any_of(pets.PetDatas.begin(), pets.PetDatas.end(), [&part](const auto& pet) {
                    return pet && pet->PetLv == part.BirdQuality && ConfigDataMgr::JudgeIsSunBird(pet.get());
                });
            if (!found)
                problems.push_back(
                    "BaseItemList[" + std::to_string(i) + "].archeryMisData.Birds[" + std::to_string(k) +
                    "]: no sun-bird pet of the grade " +
                    std::string(EnumNamesOf(part.BirdQuality).NameOf(static_cast<int>(part.BirdQuality))));
        }
    }
}

}  // namespace

void RegisterMissionTables(ConfigSchema& schema) {
    // Both mission types share one class and one check, but a check is attached per type, so each
    // needs its own registration.
    schema.Table<MissionConfig>(ConfigType::NormalMissionConfig)
        .AddCheck(ConfigType::NormalMissionConfig, CheckMissions);
    schema.Table<MissionConfig>(ConfigType::SectMissionConfig)
        .AddCheck(ConfigType::SectMissionConfig, CheckMissions);
    schema.Table<MissionLvConfig>(ConfigType::MissionLvConfig)
        .AddCheck(ConfigType::MissionLvConfig, CheckMissionLvs);
    schema.Table<MonsterFightConfig>(ConfigType::MonsterFightConfig)
        .AddCheck(ConfigType::MonsterFightConfig, CheckMonsters);
    // The second check spans two tables and therefore names both types, rush jobs first.
    schema.Table<RushJobConfig>(ConfigType::RushJobConfig)
        .AddCheck(ConfigType::RushJobConfig, CheckRushJobs)
        .AddCheck({ConfigType::RushJobConfig, ConfigType::PetConfig}, CheckSunBirdGrades);
}

}  // namespace Halvoran::Config
