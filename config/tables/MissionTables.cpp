#include "config/tables/MissionTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/MissionLvConfig.h"
#include "config/tables/MonsterFightConfig.h"
#include "config/tables/RushJobConfig.h"

namespace Halvoran::Config {
namespace {

// A mission whose level range is empty is never offered, and one taking no place would never fill them.
void CheckMissions(ConfigTable& table, std::vector<std::string>& problems) {
    auto& missions = static_cast<MissionConfig&>(table);
    RowChecks::CheckUniqueIds(missions.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < missions.BaseItemList.size(); ++i) {
        const auto& m = missions.BaseItemList[i];
        if (!m) continue;
        std::string at = "BaseItemList[" + std::to_string(i) + "]";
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

// Every game is found by its type; the inspiration tiers are read as a ladder of rising scores.
void CheckRushJobs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& jobs = static_cast<RushJobConfig&>(table);
    const auto& names = EnumNamesOf(RushJobType{}).Names();
    for (std::size_t t = 0; t < names.size(); ++t) {
        bool found = false;
        for (const auto& job : jobs.BaseItemList)
            found = found || (job && static_cast<std::size_t>(job->Type) == t);
        if (!found) problems.push_back("BaseItemList: no rush job of Type " + names[t]);
    }
    if (jobs.MaxCD < jobs.MinCD) problems.push_back("MaxCD: below MinCD");
    for (std::size_t i = 0; i < jobs.BaseItemList.size(); ++i) {
        const auto& job = jobs.BaseItemList[i];
        if (!job || job->Type != RushJobType::Inspiration) continue;
        for (std::size_t k = 1; k < job->RJRewards.size(); ++k)
            if (job->RJRewards[k].Score <= job->RJRewards[k - 1].Score)
                problems.push_back("BaseItemList[" + std::to_string(i) + "].RJRewards[" + std::to_string(k) +
                                   "].Score: not above the tier before it");
    }
}

}  // namespace

void RegisterMissionTables(ConfigSchema& schema) {
    schema.Table<MissionConfig>(ConfigType::NormalMissionConfig)
        .AddCheck(ConfigType::NormalMissionConfig, CheckMissions);
    schema.Table<MissionConfig>(ConfigType::SectMissionConfig)
        .AddCheck(ConfigType::SectMissionConfig, CheckMissions);
    schema.Table<MissionLvConfig>(ConfigType::MissionLvConfig)
        .AddCheck(ConfigType::MissionLvConfig, CheckMissionLvs);
    schema.Table<MonsterFightConfig>(ConfigType::MonsterFightConfig)
        .AddCheck(ConfigType::MonsterFightConfig, CheckMonsters);
    schema.Table<RushJobConfig>(ConfigType::RushJobConfig).AddCheck(ConfigType::RushJobConfig, CheckRushJobs);
}

}  // namespace Halvoran::Config
