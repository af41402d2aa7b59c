// The skill, gongfa and enemy queries of ConfigDataMgr.
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/RandomHelp.h"
#include "config/tables/EnemyConfig.h"
#include "config/tables/GongfaConfig.h"
#include "config/tables/SkillConfig.h"

namespace Halvoran {

using Config::ConfigQuery;
using Config::EnemyConfig;
using Config::EnemyItemData;
using Config::GongfaConfig;
using Config::GongfaData;
using Config::ItemQuality;
using Config::SkillConfig;
using Config::SkillData;

// Like the two getters below it may return null; the lookups by id go through RequireConfig
// instead.
std::shared_ptr<SkillConfig> ConfigDataMgr::GetSkillConfig() {
    return GetConfig<SkillConfig>();
}

std::shared_ptr<GongfaConfig> ConfigDataMgr::GetGongfaConfig() {
    return GetConfig<GongfaConfig>();
}

std::shared_ptr<EnemyConfig> ConfigDataMgr::GetEnemyConfig() {
    return GetConfig<EnemyConfig>();
}

// Searches by the row's Id, not by its position; CheckSkills reports Ids that occur twice.
std::shared_ptr<SkillData> ConfigDataMgr::GetSkillById(int id) {
    return ConfigQuery::ById(RequireConfig<SkillConfig>()->Skills, id);
}

// Gathers the Ids of the skills with CanRand and draws from that pool. The quality sets only how
// many are drawn: two for Blue, Purple and Red, one otherwise. It does not narrow the pool.
std::vector<int32_t> ConfigDataMgr::GetRandSkillId(ItemQuality qua) {
    std::vector<int32_t> pool;
    for (const auto& skill : RequireConfig<SkillConfig>()->Skills)
        if (skill && skill->CanRand) pool.push_back(skill->Id);
    // Orange books get a single skill like White ones; the authored rule, not a slip.
    int draws = (qua == ItemQuality::Blue || qua == ItemQuality::Purple || qua == ItemQuality::Red) ? 2 : 1;
    return Config::RandomHelp::GetRandDatasList(draws, pool);
}

std::shared_ptr<EnemyItemData> ConfigDataMgr::GetEnemyById(int id) {
    return ConfigQuery::ById(RequireConfig<EnemyConfig>()->EnemyDatas, id);
}

std::shared_ptr<EnemyItemData> ConfigDataMgr::GetRandEnemy() {
    auto table = GetConfig<EnemyConfig>();
    // Here a missing enemy table is answered with null, unlike GetEnemyById, which uses the table
    // without a test.
    if (!table) return nullptr;
    return ConfigQuery::UniformPick(table->EnemyDatas);
}

std::shared_ptr<GongfaData> ConfigDataMgr::GetGongfaDataById(int id) {
    return ConfigQuery::ById(RequireConfig<GongfaConfig>()->BaseItemList, id);
}

// Draws from the whole list whatever the level; GetRandGongfaByLv narrows it first.
std::shared_ptr<GongfaData> ConfigDataMgr::GetRandGongfaData() {
    return ConfigQuery::UniformPick(RequireConfig<GongfaConfig>()->BaseItemList);
}

// Both ends belong to the range: 2 to 4 admits levels 2, 3 and 4, and a minLv above maxLv admits
// none. The pick is made among the matches alone, so rows outside the range do not affect the
// odds.
std::shared_ptr<GongfaData> ConfigDataMgr::GetRandGongfaByLv(int minLv, int maxLv) {
    auto inRange = ConfigQuery::Filter(RequireConfig<GongfaConfig>()->BaseItemList,
                                       [&](const GongfaData& g) { return minLv <= g.Lv && g.Lv <= maxLv; });
    return ConfigQuery::UniformPick(inRange);
}

}  // namespace Halvoran
