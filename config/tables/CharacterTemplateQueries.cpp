// The queries of the character-template, cloud-game, archery, special-role and weather tables.
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/ArcherySuccessConfig.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CloudGameRewardConfig.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "engine/core/Log.h"

namespace Halvoran {
namespace {

using namespace Config;

// Builds the role part of an error message: number 7 gives "7 (" followed by the enum name of the
// sex and ")".
std::string RoleText(int num, SexType sex) {
    return std::to_string(num) + " (" + std::string(EnumNamesOf(sex).NameOf(static_cast<int>(sex))) + ")";
}

}  // namespace

std::shared_ptr<CharacterTemplateConfig> ConfigDataMgr::GetCharacterTemplateConfig() {
    return GetConfig<CharacterTemplateConfig>();
}

// The result points at the table's own row, so callers must not delete it, and any change made
// through it changes the table.
CharacterTemplateData* ConfigDataMgr::GetCharacterDataById(int id) {
    return ConfigQuery::ById(RequireConfig<CharacterTemplateConfig>()->Datas, id);
}

// Narrows the templates to those of the wanted type first, then draws uniformly, so each matching
// row has the same chance whatever its place in the table.
CharacterTemplateData* ConfigDataMgr::GetRandCharacterDataByType(RelationshipType type) {
    auto table = RequireConfig<CharacterTemplateConfig>();
    auto ofType =
        ConfigQuery::Filter(table->Datas, [type](const CharacterTemplateData& r) { return r.Type == type; });
    return ConfigQuery::UniformPick(ofType);
}

CharacterTemplateData* ConfigDataMgr::GetTemplateByRelationshipType(RelationshipType type) {
    return GetRandCharacterDataByType(type);
}

// Draws one of the template's level rows, with Rate as its weight, and returns that row's Value. A
// null template or an empty list gives 0.
int32_t ConfigDataMgr::GetLvDiffer(const CharacterTemplateData* data) {
    // This has to come before the draw, since indexing an empty list would be out of range.
    if (!data || data->LvDatas.empty()) return 0;
    const auto& lvs = data->LvDatas;
    int at = ConfigQuery::WeightedIndex(lvs, [](const LvTemplateData& r) { return r.Rate; });
    return lvs[static_cast<std::size_t>(at)].Value;
}

std::shared_ptr<CloudGameRewardConfig> ConfigDataMgr::GetCloudRewardConfig() {
    return GetConfig<CloudGameRewardConfig>();
}

// The number is matched against the row's Id, not against its CloudLv field.
std::shared_ptr<CloudGameRewardData> ConfigDataMgr::GetCloudRewardConfigByCloudLv(int cloudLv) {
    return ConfigQuery::ById(RequireConfig<CloudGameRewardConfig>()->BaseItemList, cloudLv);
}

// Picks the last band in list order that the score qualifies for, so the order of the bands
// matters. Normally a band qualifies when the score reaches MinCount: with bands 0, 10, 20, a
// score of 25 passes both 10 and 20 and gets 20. With isRevert a band qualifies when MinCount is
// at least the score, so bands 20, 10 give a score of 5 the 10 band.
CloudGameRewardPart* ConfigDataMgr::GetCloudGameRewardPartByScore(int lv, int score, bool isRevert) {
    std::shared_ptr<CloudGameRewardData> row = GetCloudRewardConfigByCloudLv(lv);
    // A missing row is only logged here, and the caller gets null; GetCloudGameRewardMinScore
    // throws in the same case.
    if (!row) {
        engine::Log::Debug("获取奖励配置为空，检查配置表和当前重天等级");
        return nullptr;
    }
    auto& bands = row->RJRewards;
    CloudGameRewardPart* base =
        ConfigQuery::First(bands, [](const CloudGameRewardPart& p) { return p.MinCount == 0; });
    // The MinCount 0 band is left out of the match, because any score from 0 up would reach it
    // and, if listed last, it would hide the better bands.
    CloudGameRewardPart* match = ConfigQuery::Last(bands, [score, isRevert](const CloudGameRewardPart& p) {
        return p.MinCount != 0 && (isRevert ? p.MinCount >= score : score >= p.MinCount);
    });
    // The result is still null when no band matches and the row has no MinCount 0 band.
    return match ? match : base;
}

float ConfigDataMgr::GetCloudGameRewardMinScore(int cloudLv) {
    std::shared_ptr<CloudGameRewardData> row = GetCloudRewardConfigByCloudLv(cloudLv);
    if (!row)
        throw ConfigQueryError("CloudGameRewardConfig has no row for cloud game " + std::to_string(cloudLv));
    return row->MinWinScore;
}

// The row is always that of cloud game 2; the argument only selects the ending within it. An
// ending that is not listed gives null, while a missing row throws.
CloudGameRewardPart2* ConfigDataMgr::GetCloudGameRewardPart2(GameEndType type) {
    std::shared_ptr<CloudGameRewardData> row = GetCloudRewardConfigByCloudLv(2);
    if (!row) throw ConfigQueryError("CloudGameRewardConfig has no row for cloud game 2");
    return ConfigQuery::First(row->Rewards2,
                              [type](const CloudGameRewardPart2& p) { return p.EndType == type; });
}

// Looks one level ahead: cloudLv 0 finds the entry whose CloudLv is 1. Null means there is no
// entry for that next level.
CloudGameEventData* ConfigDataMgr::GetCloudGameEventDataByCloudLv(int cloudLv) {
    auto table = RequireConfig<CloudGameRewardConfig>();
    return ConfigQuery::First(table->CloudGameEventGuid,
                              [cloudLv](const CloudGameEventData& e) { return e.CloudLv == cloudLv + 1; });
}

// Copies the strings in table order, so callers may change the list without touching the table.
std::vector<std::string> ConfigDataMgr::GetAimEventGuidList() {
    std::vector<std::string> guids;
    for (const CloudGameEventData& e : RequireConfig<CloudGameRewardConfig>()->AimEventGuid)
        guids.push_back(e.CloudGameEventGuid);
    return guids;
}

std::shared_ptr<ArcherySuccessConfig> ConfigDataMgr::GetArcherySuccessConfig() {
    return GetConfig<ArcherySuccessConfig>();
}

// This is the table's own list, not a copy, so edits are seen by every later reader.
std::vector<ArcheryUnlockPart>& ConfigDataMgr::GetArcheryUnlockData() {
    // The store keeps the table for the life of the process, so the list outlives this call.
    return RequireConfig<ArcherySuccessConfig>()->LvDatas;
}

std::shared_ptr<PayingRoleConfig> ConfigDataMgr::GetPayingRoleConfig() {
    return GetConfig<PayingRoleConfig>();
}

// Number and sex must both match; the same number with the other sex does not count, and no match
// gives null.
std::shared_ptr<PayingRoleData> ConfigDataMgr::GetPayingRoleDataByNum(int num, SexType sexType) {
    return ConfigQuery::First(
        RequireConfig<PayingRoleConfig>()->BaseItemList,
        [num, sexType](const PayingRoleData& r) { return r.RoleNum == num && r.RoleSex == sexType; });
}

// Every role has the same chance. An empty table is treated as a failure with the message below.
std::shared_ptr<PayingRoleData> ConfigDataMgr::GetRandPayingRoleData() {
    return ConfigQuery::UniformPickOrFail(RequireConfig<PayingRoleConfig>()->BaseItemList,
                                          "PayingRoleConfig has no roles to draw from");
}

// Unlike GetPayingRoleDataByNum, which returns null for an unknown role, this throws, because
// there is no row to take the event from.
std::string ConfigDataMgr::GetPayingRoleStoryEventGuidById(int num, SexType sexType) {
    std::shared_ptr<PayingRoleData> row = GetPayingRoleDataByNum(num, sexType);
    if (!row) throw ConfigQueryError("PayingRoleConfig has no role " + RoleText(num, sexType));
    return row->StoryEventGuid;
}

// Compares the number alone, so a number listed for either sex is enough.
bool ConfigDataMgr::JudgeIsPayingRoleCharacter(int tmpNum) {
    auto table = RequireConfig<PayingRoleConfig>();
    return ConfigQuery::First(table->BaseItemList,
                              [tmpNum](const PayingRoleData& r) { return r.RoleNum == tmpNum; }) != nullptr;
}

// Collects the allowed numbers first and draws once from them. With a count of 32 the candidates
// are 0 to 27 and 31, which makes 29; a count of 0 leaves the list empty.
int32_t ConfigDataMgr::GetRandRoleNum() {
    // Portraits 28 to 30 are kept out of the draw for new characters.
    std::vector<int32_t> nums;
    int32_t count = IConfigQueryContext::Require().RoleCount();
    for (int32_t n = 0; n < count; ++n)
        if (n < 28 || n > 30) nums.push_back(n);
    return RandomHelp::GetRandData(nums);
}

std::shared_ptr<EnvironmentConfig> ConfigDataMgr::GetEnvironmentConfig() {
    return GetConfig<EnvironmentConfig>();
}

std::shared_ptr<EnvironmentData> ConfigDataMgr::GetEnvironmentDataById(int id) {
    return ConfigQuery::ById(RequireConfig<EnvironmentConfig>()->BaseItemList, id);
}

// Draws an environment weighted by the player's power for its weather; isDif excludes the current
// environment. Each environment carries the full power of its weather: with powers 3 and 1, two
// environments of the first weather and one of the second weigh 3, 3 and 1.
std::shared_ptr<EnvironmentData> ConfigDataMgr::GetRandEnvironment(bool isDif) {
    auto table = RequireConfig<EnvironmentConfig>();
    IConfigQueryContext& player = IConfigQueryContext::Require();
    // The 0 is only a filler: without isDif the filter below accepts every row before it looks at
    // current.
    int32_t current = isDif ? player.EnvironmentId() : 0;
    auto candidates = ConfigQuery::Filter(table->BaseItemList, [isDif, current](const EnvironmentData& r) {
        return !isDif || r.Id != current;
    });
    // Happens when the table is empty, or when isDif is set and the current environment is the
    // only one.
    if (candidates.empty()) return nullptr;
    const std::vector<WeatherPowerPart>& powers = player.EnvPowerList();
    std::vector<int32_t> weights;
    for (const auto& candidate : candidates) {
        Config::WeatherType weather = candidate->WeatherType;
        auto* power = ConfigQuery::First(
            powers, [weather](const WeatherPowerPart& p) { return p.WeatherType == weather; });
        // Skipping the candidate instead would shift the later weights, and the drawn index would
        // then name the wrong environment.
        if (!power)
            throw ConfigQueryError("the player has no weather weight for " +
                                   std::string(EnumNamesOf(weather).NameOf(static_cast<int>(weather))) +
                                   " (environment " + std::to_string(candidate->Id) + ")");
        weights.push_back(power->Power);
    }
    // The draw yields a position in weights, which fits candidates because the loop added exactly
    // one weight per candidate, in the same order.
    return candidates[static_cast<std::size_t>(RandomHelp::RandValueBaseWeightHelp(weights))];
}

}  // namespace Halvoran
