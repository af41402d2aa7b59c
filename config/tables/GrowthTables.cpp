#include "config/tables/GrowthTables.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigSchema.h"
#include "config/tables/ArcherySuccessConfig.h"
#include "config/tables/BodyLvConfig.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CloudGameRewardConfig.h"
#include "config/tables/ConstitutionConfig.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/InitialAttrConfig.h"
#include "config/tables/LinggenConfig.h"
#include "config/tables/LvRankConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/PracticeLvConfig.h"
#include "config/tables/ProfessionConfig.h"

namespace Halvoran::Config {
namespace {

// A capped level names its cap by its level's name, so the level must have one.
template <typename Table, typename Row>
void CheckCapsHaveNames(const Table& table, const std::vector<std::string>& names,
                        const std::vector<Row>& rows, int32_t Row::*level, const char* list,
                        const char* nameList, std::vector<std::string>& problems) {
    (void)table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int32_t lv = rows[i].*level;
        if (rows[i].IsLvLimit && (lv < 0 || static_cast<std::size_t>(lv) >= names.size()))
            problems.push_back(std::string(list) + "[" + std::to_string(i) + "]: a capped level " +
                               std::to_string(lv) + " has no name in " + nameList);
    }
}

// The growth walk stops at the first row above the level, so rows must rise.
void CheckAscending(const std::vector<InitialAttrData>& rows, const char* list,
                    std::vector<std::string>& problems) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].HighLv < rows[i - 1].HighLv)
            problems.push_back(std::string(list) + "[" + std::to_string(i) +
                               "].HighLv: " + std::to_string(rows[i].HighLv) +
                               " is below the row before it (" + std::to_string(rows[i - 1].HighLv) + ")");
}

void CheckBodyLv(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<BodyLvConfig&>(t);
    CheckCapsHaveNames(table, table.BodyNames, table.Datas, &BodyLvData::BodyLv, "Datas", "BodyNames",
                       problems);
}

void CheckLinggen(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<LinggenConfig&>(t);
    CheckCapsHaveNames(table, table.LinggenNames, table.Datas, &LinggenData::Lv, "Datas", "LinggenNames",
                       problems);
}

void CheckInitialAttr(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<InitialAttrConfig&>(t);
    CheckAscending(table.InitialAtk, "InitialAtk", problems);
    CheckAscending(table.InitialHp, "InitialHp", problems);
    CheckAscending(table.InitialLife, "InitialLife", problems);
}

// Every cloud level is taken to have as many practice levels as the first one names.
void CheckPracticeLv(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<PracticeLvConfig&>(t);
    if (table.CloudDatas.empty()) {
        problems.push_back("CloudDatas: the ladder needs at least one cloud level");
        return;
    }
    std::size_t count = table.CloudDatas.front().PracticeLvNames.size();
    if (count == 0)
        problems.push_back("CloudDatas[0].PracticeLvNames: the first cloud level names no practice level");
    for (std::size_t i = 1; i < table.CloudDatas.size(); ++i)
        if (table.CloudDatas[i].PracticeLvNames.size() != count)
            problems.push_back("CloudDatas[" + std::to_string(i) + "].PracticeLvNames: " +
                               std::to_string(table.CloudDatas[i].PracticeLvNames.size()) +
                               " names, the first cloud level has " + std::to_string(count));
}

// The weather draw needs a starting weight for every weather a row can be.
void CheckEnvironment(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<EnvironmentConfig&>(t);
    for (std::size_t i = 0; i < table.BaseItemList.size(); ++i) {
        const auto& row = table.BaseItemList[i];
        if (!row) continue;
        bool weighed =
            std::any_of(table.WeatherPowerParts.begin(), table.WeatherPowerParts.end(),
                        [&](const WeatherPowerPart& p) { return p.WeatherType == row->WeatherType; });
        if (!weighed)
            problems.push_back(
                "BaseItemList[" + std::to_string(i) + "].WeatherType: " +
                std::string(EnumNamesOf(row->WeatherType).NameOf(static_cast<int>(row->WeatherType))) +
                " has no entry in WeatherPowerParts");
    }
}

}  // namespace

void RegisterGrowthTables(ConfigSchema& schema) {
    schema.Table<LvRankConfig>(ConfigType::LvRankConfig)
        .Table<BodyLvConfig>(ConfigType::BodyLvConfig)
        .Table<InitialAttrConfig>(ConfigType::InitialAttrConfig)
        .Table<LinggenConfig>(ConfigType::LinggenConfig)
        .Table<ProfessionConfig>(ConfigType::ProfessionConfig)
        .Table<ConstitutionConfig>(ConfigType::ConstitutionConfig)
        .Table<PracticeLvConfig>(ConfigType::PracticeLvConfig)
        .Table<CharacterTemplateConfig>(ConfigType::CharacterTemplateConfig)
        .Table<CloudGameRewardConfig>(ConfigType::CloudGameRewardConfig)
        .Table<ArcherySuccessConfig>(ConfigType::ArcherySuccessConfig)
        .Table<PayingRoleConfig>(ConfigType::PayingRoleConfig)
        .Table<EnvironmentConfig>(ConfigType::EnvironmentConfig);

    // Rows the code names: the new life's weather (1) and the lasting one (4); the friend templates
    // 0 and 1 and the duel opponent 0; the profession of the apotheosis bonus (1); the cloud games 2
    // to 10.
    schema.RequireKeys(ConfigType::EnvironmentConfig, "BaseItemList[].Id", {1, 4})
        .RequireKeys(ConfigType::CharacterTemplateConfig, "Datas[].Id", {0, 1})
        .RequireKeys(ConfigType::ProfessionConfig, "Professions[].Id", {1})
        .RequireKeys(ConfigType::CloudGameRewardConfig, "BaseItemList[].Id", {2, 3, 4, 5, 6, 7, 8, 9, 10});

    schema
        .Refers(ConfigType::PayingRoleConfig, "BaseItemList[].Talents[]", ConfigType::TalentConfig,
                "Talents[].Id")
        .Refers(ConfigType::ArcherySuccessConfig, "LvDatas[].UnlockTalent[]", ConfigType::TalentConfig,
                "Talents[].Id");

    schema.AddCheck(ConfigType::BodyLvConfig, CheckBodyLv)
        .AddCheck(ConfigType::LinggenConfig, CheckLinggen)
        .AddCheck(ConfigType::InitialAttrConfig, CheckInitialAttr)
        .AddCheck(ConfigType::PracticeLvConfig, CheckPracticeLv)
        .AddCheck(ConfigType::EnvironmentConfig, CheckEnvironment);
}

}  // namespace Halvoran::Config
