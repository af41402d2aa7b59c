/*
 * Registers the event, herb, elixir, idle-reward and home tables and holds the checks for their
 * contents. RegisterEventTables binds each check to a ConfigType. The four checks defined here
 * cast the table they get to its concrete class and append one message per problem, going on where
 * they can so that one run reports several.
 */
#include "config/tables/EventTables.h"

#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/EarthConfig.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EventConfig.h"
#include "config/tables/HangConfig.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeLevelConfigs.h"
#include "config/tables/LadderCheck.h"
#include "config/tables/MaterialConfig.h"

namespace Halvoran::Config {
namespace {

// A partner's death reads the first Death row, a death by revenge the first RevengeDeath row.
void CheckEvents(ConfigTable& table, std::vector<std::string>& problems) {
    // The cast relies on RegisterEventTables pairing this check with ConfigType::EventConfig; the
    // other checks here depend on their pairing likewise.
    auto& events = static_cast<EventConfig&>(table);
    RowChecks::CheckUniqueIds(events.BaseItemList, "BaseItemList", problems);
    const EventItemData* death = nullptr;
    const EventItemData* revenge = nullptr;
    for (const auto& row : events.BaseItemList) {
        if (!row) continue;
        // Keeps the first match in table order, so moving rows can change which one is examined.
        if (!death && row->Type == EventType::Death) death = row.get();
        if (!revenge && row->Type == EventType::RevengeDeath) revenge = row.get();
    }
    if (!death)
        problems.push_back("BaseItemList: no row of Type Death");
    else if (death->DeathDes.empty() || death->DeathOptions.empty())
        problems.push_back("BaseItemList: the first Death row needs DeathDes and DeathOptions");
    if (!revenge) {
        problems.push_back("BaseItemList: no row of Type RevengeDeath");
        // The relationship test below reads through revenge, so it cannot run without a row.
        return;
    }
    // Both relationships need a text, since GetRandRevengeDeathDesByRelationship filters on
    // exactly one of them.
    for (RevengeRelationShip relation : {RevengeRelationShip::Relative, RevengeRelationShip::Enemy}) {
        bool found = false;
        for (const auto& entry : revenge->RevengeDeathDes) found = found || entry.RelationShip == relation;
        if (!found)
            problems.push_back(
                std::string("BaseItemList: the first RevengeDeath row has no RevengeDeathDes of ") +
                "RelationShip " + std::string(EnumNamesOf(relation).NameOf(static_cast<int>(relation))));
    }
}

// Herb ages are read along the ladder, so it must climb in quality and in age.
void CheckHerbs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& herbs = static_cast<HerbConfig&>(table);
    RowChecks::CheckUniqueIds(herbs.BaseItemList, "BaseItemList", problems);
    if (herbs.QualityDatas.empty()) problems.push_back("QualityDatas: the herb quality ladder is empty");
    // Starting at 1 gives each step a predecessor, and a ladder of zero or one step skips the
    // loop.
    for (std::size_t i = 1; i < herbs.QualityDatas.size(); ++i) {
        const auto& before = herbs.QualityDatas[i - 1];
        const auto& step = herbs.QualityDatas[i];
        // Both values must rise strictly. Quality 2 with LvLimit 100 after quality 1 with LvLimit
        // 100 is reported, because the limit stands still.
        if (step.Quality <= before.Quality || step.LvLimit <= before.LvLimit)
            problems.push_back("QualityDatas[" + std::to_string(i) + "]: not above the step before it");
    }
}

// The furnace asks for an elixir by the first elements of two herbs, so every pair needs one.
void CheckElixirs(ConfigTable& table, std::vector<std::string>& problems) {
    auto& elixirs = static_cast<ElixirConfig&>(table);
    RowChecks::CheckUniqueIds(elixirs.BaseItemList, "BaseItemList", problems);
    // The positions in this list are compared with enum values below, so the names must stand in
    // value order from 0.
    const auto& names = EnumNamesOf(ElementType{}).Names();
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a; b < names.size(); ++b) {
            bool found = false;
            for (const auto& e : elixirs.BaseItemList) {
                if (!e) continue;
                // Tells whether the elixir lists the element with number x among its ElementTypes.
                auto has = [&](std::size_t x) {
                    for (ElementType t : e->ElementTypes)
                        if (static_cast<std::size_t>(t) == x) return true;
                    return false;
                };
                // For a pair of equal elements, an elixir listing that element once is enough.
                found = found || (has(a) && has(b));
            }
            if (!found)
                problems.push_back("BaseItemList: no elixir of the elements " + names[a] + " and " +
                                   names[b]);
        }
}

// Kinds that draw a quality pick it from QualityRates.
void CheckHang(ConfigTable& table, std::vector<std::string>& problems) {
    auto& hang = static_cast<HangConfig&>(table);
    for (std::size_t i = 0; i < hang.BaseItemList.size(); ++i) {
        const auto& row = hang.BaseItemList[i];
        if (!row) continue;
        // Only these three reward types are held to having rates; rows of another type may leave
        // QualityRates empty.
        bool drawsQuality =
            row->Type == RewardType::Xinfa || row->Type == RewardType::Herb || row->Type == RewardType::Equip;
        if (drawsQuality && row->QualityRates.empty())
            problems.push_back("BaseItemList[" + std::to_string(i) +
                               "].QualityRates: empty for a reward of Type " +
                               std::string(EnumNamesOf(row->Type).NameOf(static_cast<int>(row->Type))));
    }
    // Equal years pass, which allows a range of a single year.
    if (hang.MaxYear < hang.MinYear) problems.push_back("MaxYear: below MinYear");
}

}  // namespace

// Enters each table under its ConfigType and attaches its checks. The ladder check is listed with
// six types because it compares upgrade materials with the tables that pay them out.
void RegisterEventTables(ConfigSchema& schema) {
    schema.Table<EventConfig>(ConfigType::EventConfig).AddCheck(ConfigType::EventConfig, CheckEvents);
    schema.Table<HerbConfig>(ConfigType::HerbConfig).AddCheck(ConfigType::HerbConfig, CheckHerbs);
    schema.Table<ElixirConfig>(ConfigType::ElixirConfig).AddCheck(ConfigType::ElixirConfig, CheckElixirs);
    schema.Table<HangConfig>(ConfigType::HangConfig).AddCheck(ConfigType::HangConfig, CheckHang);
    // This table and the three after it are registered without a check of their own.
    schema.Table<EarthConfig>(ConfigType::EarthConfig);
    schema.Table<ReikiLvConfig>(ConfigType::ReikiLvConfig);
    schema.Table<FurnaceConfig>(ConfigType::FurnaceConfig);
    schema.Table<MaterialConfig>(ConfigType::MaterialConfig);
    // Every practice level 0 to 11 advances by its own row.
    schema.Table<UpgradeConfig>(ConfigType::UpgradeConfig)
        .RequireKeys(ConfigType::UpgradeConfig, "BaseItemList[].Lv", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        // Each advance's materials are paid out at its level or below.
        .AddCheck({ConfigType::UpgradeConfig, ConfigType::MaterialConfig, ConfigType::NormalMissionConfig,
                   ConfigType::SectMissionConfig, ConfigType::HangConfig, ConfigType::RewardBoxConfig},
                  LadderCheck::Check);
}

}  // namespace Halvoran::Config
