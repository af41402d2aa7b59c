#include "config/tables/SectTables.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/model/RowChecks.h"
#include "config/tables/SectBuffConfig.h"
#include "config/tables/SectConfig.h"
#include "config/tables/SectEntryConfig.h"
#include "config/tables/SectEventConfig.h"
#include "config/tables/SectFacilityConfig.h"
#include "config/tables/SectPosTempConfig.h"

namespace Halvoran::Config {
namespace {

using EnumValues::NameOf;

using EnumValues::AllOf;

template <typename List, typename Pred>
bool AnyOf(const List& list, Pred&& pred) {
    for (const auto& e : list)
        if (pred(e)) return true;
    return false;
}

void CheckSects(ConfigTable& table, std::vector<std::string>& problems) {
    auto& sects = static_cast<SectConfig&>(table);
    RowChecks::CheckUniqueIds(sects.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < sects.SectCompensations.size(); ++i) {
        const auto& band = sects.SectCompensations[i];
        if (band.HighLv < band.LowLv)
            problems.push_back("SectCompensations[" + std::to_string(i) + "]: HighLv is below LowLv");
        // A sect of grade g takes practice level 2 g + 1 to join: the band offers sects its levels can join.
        int32_t need = 2 * static_cast<int32_t>(band.SectLv) + 1;
        if (band.LowLv < need)
            problems.push_back("SectCompensations[" + std::to_string(i) +
                               "].LowLv: " + std::to_string(band.LowLv) +
                               ", but its sects take practice level " + std::to_string(need) + " to join");
    }
}

// Sects of every grade are generated and every holder is paid.
void CheckPositions(ConfigTable& table, std::vector<std::string>& problems) {
    auto& positions = static_cast<SectPosTempConfig&>(table);
    for (SectLv lv : AllOf<SectLv>())
        if (!AnyOf(positions.SectPosTempDatas, [lv](const SectPosTempData& d) { return d.SectLv == lv; }))
            problems.push_back("SectPosTempDatas: no positions of SectLv " + NameOf(lv));
    for (SectPosition pos : AllOf<SectPosition>())
        if (!AnyOf(positions.SalaryDatas,
                   [pos](const SectPosSalaryData& d) { return d.SectPosition == pos; }))
            problems.push_back("SalaryDatas: no salary of SectPosition " + NameOf(pos));
}

void CheckBuffs(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<SectBuffConfig&>(table).BaseItemList, "BaseItemList", problems);
}

// A new sect of any grade may draw any attribute row, so each row needs an affix of every grade.
void CheckEntries(ConfigTable& table, std::vector<std::string>& problems) {
    auto& entries = static_cast<SectEntryConfig&>(table);
    for (std::size_t i = 0; i < entries.BaseItemList.size(); ++i) {
        const auto& row = entries.BaseItemList[i];
        if (!row) continue;
        for (SectLv lv : AllOf<SectLv>())
            if (!AnyOf(row->AffixDatas, [lv](const SectAffixData& a) { return a.SectLv == lv; }))
                problems.push_back("BaseItemList[" + std::to_string(i) + "].AffixDatas: no affix of SectLv " +
                                   NameOf(lv));
    }
}

// Every facility is looked up by its type, and a missing one fails the query.
void CheckFacilities(ConfigTable& table, std::vector<std::string>& problems) {
    auto& facilities = static_cast<SectFacilityConfig&>(table);
    for (SectFacilityType type : AllOf<SectFacilityType>())
        if (!AnyOf(facilities.BaseItemList, [type](const auto& f) { return f && f->Type == type; }))
            problems.push_back("BaseItemList: no facility of Type " + NameOf(type));
    // The mission hall's grade adds its missions from the next level on, so the top grade's never count.
    for (std::size_t i = 0; i < facilities.BaseItemList.size(); ++i) {
        const auto& f = facilities.BaseItemList[i];
        if (!f || f->Type != SectFacilityType::SectMissionHall || f->GradeConfigs.empty()) continue;
        std::size_t top = 0;
        for (std::size_t g = 1; g < f->GradeConfigs.size(); ++g)
            if (f->GradeConfigs[g].Level > f->GradeConfigs[top].Level) top = g;
        for (std::size_t e = 0; e < f->GradeConfigs[top].GradeEffect.size(); ++e) {
            const auto& effect = f->GradeConfigs[top].GradeEffect[e];
            if (effect.Type == GradeEffectType::AddSectMissionReserve && effect.Value != 0)
                problems.push_back("BaseItemList[" + std::to_string(i) + "].GradeConfigs[" +
                                   std::to_string(top) + "].GradeEffect[" + std::to_string(e) +
                                   "].Value: the top grade's missions would count only above the top level");
        }
    }
}

// The yearly records of an event are trimmed through its effects, so every event needs one.
void CheckEvents(ConfigTable& table, std::vector<std::string>& problems) {
    auto& events = static_cast<SectEventConfig&>(table);
    RowChecks::CheckUniqueIds(events.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < events.BaseItemList.size(); ++i)
        if (events.BaseItemList[i] && events.BaseItemList[i]->SectEffects.empty())
            problems.push_back("BaseItemList[" + std::to_string(i) +
                               "].SectEffects: none, so its records are never trimmed");
}

}  // namespace

void RegisterSectTables(ConfigSchema& schema) {
    schema.Table<SectConfig>(ConfigType::SectConfig).AddCheck(ConfigType::SectConfig, CheckSects);
    schema.Table<SectPosTempConfig>(ConfigType::SectPosTempConfig)
        .AddCheck(ConfigType::SectPosTempConfig, CheckPositions);
    schema.Table<SectBuffConfig>(ConfigType::SectBuffConfig).AddCheck(ConfigType::SectBuffConfig, CheckBuffs);
    schema.Table<SectEntryConfig>(ConfigType::SectEntryConfig)
        .AddCheck(ConfigType::SectEntryConfig, CheckEntries);
    schema.Table<SectFacilityConfig>(ConfigType::SectFacilityConfig)
        .AddCheck(ConfigType::SectFacilityConfig, CheckFacilities);
    // Event 50 is the promotion event of a sect that can rise, raised by name.
    schema.Table<SectEventConfig>(ConfigType::SectEventConfig)
        .RequireKeys(ConfigType::SectEventConfig, "BaseItemList[].Id", {50})
        .AddCheck(ConfigType::SectEventConfig, CheckEvents);
}

}  // namespace Halvoran::Config
