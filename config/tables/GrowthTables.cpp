#include "config/tables/GrowthTables.h"

#include <algorithm>
#include <functional>
#include <string>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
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
#include "engine/core/Log.h"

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

// Roam battles spawn template 3 or 4 as the enemy.
void CheckTemplates(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<CharacterTemplateConfig&>(t);
    for (std::size_t i = 0; i < table.Datas.size(); ++i)
        if ((table.Datas[i].Id == 3 || table.Datas[i].Id == 4) && table.Datas[i].Role != RoleType::Enemy)
            problems.push_back("Datas[" + std::to_string(i) + "].Role: template " +
                               std::to_string(table.Datas[i].Id) +
                               " is a roam battle's enemy, so its Role is Enemy");
}

// A special role comes up when creation draws its portrait: creation draws 0 to 32 but never 28 to 30,
// and portrait 32 is always male.
void CheckPayingRoles(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<PayingRoleConfig&>(t);
    for (std::size_t i = 0; i < table.BaseItemList.size(); ++i) {
        const auto& role = table.BaseItemList[i];
        if (!role) continue;
        int32_t num = role->RoleNum;
        if (num < 0 || num > 32 || (num >= 28 && num <= 30) || (num == 32 && role->RoleSex != SexType::Male))
            problems.push_back("BaseItemList[" + std::to_string(i) + "].RoleNum: " + std::to_string(num) +
                               " is a portrait creation never draws for this sex");
    }
}

// The weather draw needs a starting weight for every weather a row can be; its buffs act on the player like
// any other, so lifetime is flat.
void CheckEnvironment(ConfigTable& t, std::vector<std::string>& problems) {
    auto& table = static_cast<EnvironmentConfig&>(t);
    for (std::size_t i = 0; i < table.BaseItemList.size(); ++i) {
        const auto& row = table.BaseItemList[i];
        if (!row) continue;
        for (std::size_t b = 0; b < row->Buffs.size(); ++b)
            RowChecks::CheckFlatLifetime(
                row->Buffs[b],
                "BaseItemList[" + std::to_string(i) + "].Buffs[" + std::to_string(b) + "].Type", problems);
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

// One ladder (body or spiritual root) as the practice window climbs it.
struct Ladder {
    const char* name;
    std::size_t levels;                              // the top level is levels - 1
    std::function<bool(int32_t, int32_t)> cappedAt;  // (level, practice level)
    std::function<double(int32_t)> need;
};

// A breakthrough needs both ladders at their cap of the practice level, and exp never rises above the
// practice level's limit: every raise up to a cap must cost no more than the limit of the practice level
// of that cap, and the caps must climb with the practice levels (a level passed is never the cap again).
void WalkLadder(const Ladder& ladder, const std::vector<double>& limits, std::vector<std::string>& problems) {
    int32_t level = 0;
    for (std::size_t p = 0; p < limits.size(); ++p) {
        const auto practice = static_cast<int32_t>(p);
        int32_t cap = -1;
        for (int32_t l = 0; l < static_cast<int32_t>(ladder.levels) && cap < 0; ++l)
            if (ladder.cappedAt(l, practice)) cap = l;
        std::string at = "practice level " + std::to_string(p) + ": ";
        // The breakthrough waits for both caps: without one a life stays at this practice level for good.
        if (cap < 0) {
            engine::Log::Warning("PracticeLvConfig: " + at + "the " + ladder.name +
                                 " has no cap row, so no breakthrough is offered");
            continue;
        }
        if (cap < level) {
            problems.push_back(at + "the " + ladder.name + " cap " + std::to_string(cap) +
                               " lies below level " + std::to_string(level) + ", reached before it");
            return;
        }
        for (; level < cap; ++level) {
            double need = ladder.need(level);
            if (need > limits[p])
                problems.push_back(
                    at + "raising the " + ladder.name + " from level " + std::to_string(level) + " costs " +
                    std::to_string(static_cast<long long>(need)) + ", above the experience limit " +
                    std::to_string(static_cast<long long>(limits[p])));
        }
    }
}

void CheckLadders(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    const auto& practice = static_cast<const PracticeLvConfig&>(*tables[0]);
    const auto& body = static_cast<const BodyLvConfig&>(*tables[1]);
    const auto& linggen = static_cast<const LinggenConfig&>(*tables[2]);
    if (practice.CloudDatas.empty()) return;
    std::vector<double> limits;
    for (std::size_t p = 0; p < practice.CloudDatas.front().PracticeLvNames.size(); ++p) {
        auto row = std::find_if(practice.Datas.begin(), practice.Datas.end(),
                                [&](const PracticeLvData& d) { return d.HighLv == static_cast<int32_t>(p); });
        limits.push_back(std::max(1.0, row == practice.Datas.end() ? 0.0 : row->UpgradeNeed));
    }
    auto bodyRow = [&](int32_t lv) -> const BodyLvData* {
        for (const auto& d : body.Datas)
            if (d.BodyLv == lv) return &d;
        return nullptr;
    };
    auto linggenRow = [&](int32_t lv) -> const LinggenData* {
        for (const auto& d : linggen.Datas)
            if (d.Lv == lv) return &d;
        return nullptr;
    };
    WalkLadder({"body", body.BodyNames.size(),
                [&](int32_t lv, int32_t p) {
                    const BodyLvData* d = bodyRow(lv);
                    return d && d->IsLvLimit && d->PracticeLv == p;
                },
                [&](int32_t lv) {
                    const BodyLvData* d = bodyRow(lv);
                    return d ? d->UpgradeNeed : 1.0;
                }},
               limits, problems);
    WalkLadder({"spiritual root", linggen.LinggenNames.size(),
                [&](int32_t lv, int32_t p) {
                    const LinggenData* d = linggenRow(lv);
                    return d && d->IsLvLimit && d->PracticeLv == p;
                },
                [&](int32_t lv) {
                    const LinggenData* d = linggenRow(lv);
                    return d ? d->UpgradeNeed : 1.0;
                }},
               limits, problems);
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
    // 0 and 1, the roam enemies 3 and 4 and the duel opponent 0; the profession of the apotheosis bonus (1);
    // the cloud games 2 to 10.
    schema.RequireKeys(ConfigType::EnvironmentConfig, "BaseItemList[].Id", {1, 4})
        .RequireKeys(ConfigType::CharacterTemplateConfig, "Datas[].Id", {0, 1, 3, 4})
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
        .AddCheck(ConfigType::CharacterTemplateConfig, CheckTemplates)
        .AddCheck(ConfigType::PayingRoleConfig, CheckPayingRoles)
        .AddCheck(ConfigType::EnvironmentConfig, CheckEnvironment)
        .AddCheck({ConfigType::PracticeLvConfig, ConfigType::BodyLvConfig, ConfigType::LinggenConfig},
                  CheckLadders);
}

}  // namespace Halvoran::Config
