/*
 * Ties the skill, gongfa and enemy classes to their ConfigTypes, each with a check that appends
 * its findings to a list of problems. All three checks look for repeated Ids, since the queries
 * find rows by Id. The skill check goes further and walks the variants of each skill. The link
 * from gongfa to skills is declared at registration and not tested in the checks here.
 */
#include "config/tables/SkillTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/EnemyConfig.h"
#include "config/tables/GongfaConfig.h"
#include "config/tables/SkillConfig.h"

namespace Halvoran::Config {
namespace {

// A gongfa's parts take any buff quality, so every skill needs a variant of each, with one buff.
void CheckSkills(ConfigTable& table, std::vector<std::string>& problems) {
    auto& skills = static_cast<SkillConfig&>(table);
    RowChecks::CheckUniqueIds(skills.Skills, "Skills", problems);
    // The position of a name serves as the enum value below, so this relies on BuffQuality
    // counting up from 0 without gaps.
    const auto& qualities = EnumNamesOf(BuffQuality{}).Names();
    for (std::size_t i = 0; i < skills.Skills.size(); ++i) {
        const auto& skill = skills.Skills[i];
        // Null rows are skipped but still counted, so the index in a message is the row's true
        // position in the list.
        if (!skill) continue;
        for (std::size_t q = 0; q < qualities.size(); ++q) {
            bool found = false;
            for (const auto& part : skill->BuffParts)
                found = found || part.BuffQuality == static_cast<BuffQuality>(q);
            if (!found)
                problems.push_back("Skills[" + std::to_string(i) + "].BuffParts: no part of BuffQuality " +
                                   qualities[q]);
        }
        // A skill makes its buff from the first buff of a part; a second never acts.
        for (std::size_t p = 0; p < skill->BuffParts.size(); ++p)
            if (skill->BuffParts[p].BuffDatas.size() > 1)
                problems.push_back("Skills[" + std::to_string(i) + "].BuffParts[" + std::to_string(p) +
                                   "].BuffDatas: " + std::to_string(skill->BuffParts[p].BuffDatas.size()) +
                                   " buffs, but only the first acts");
    }
}

void CheckGongfa(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<GongfaConfig&>(table).BaseItemList, "BaseItemList", problems);
}

void CheckEnemies(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<EnemyConfig&>(table).EnemyDatas, "EnemyDatas", problems);
}

}  // namespace

void RegisterSkillTables(ConfigSchema& schema) {
    schema.Table<SkillConfig>(ConfigType::SkillConfig).AddCheck(ConfigType::SkillConfig, CheckSkills);
    // Declares that each entry of SkillIds must be the Id of a row in Skills: a gongfa naming
    // skill 7 needs a skill row with Id 7.
    schema.Table<GongfaConfig>(ConfigType::GongfaConfig)
        .Refers(ConfigType::GongfaConfig, "BaseItemList[].SkillIds[]", ConfigType::SkillConfig, "Skills[].Id")
        .AddCheck(ConfigType::GongfaConfig, CheckGongfa);
    schema.Table<EnemyConfig>(ConfigType::EnemyConfig).AddCheck(ConfigType::EnemyConfig, CheckEnemies);
}

}  // namespace Halvoran::Config
