#include "config/tables/PetTables.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PetMoodConfig.h"
#include "config/tables/PetPersonalityConfig.h"
#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeEventConfig.h"

namespace Halvoran::Config {
namespace {

void CheckPets(ConfigTable& table, std::vector<std::string>& problems) {
    auto& pets = static_cast<PetConfig&>(table);
    RowChecks::CheckUniqueIds(pets.PetDatas, "PetDatas", problems);
    for (std::size_t i = 0; i < pets.PetDatas.size(); ++i) {
        const auto& pet = pets.PetDatas[i];
        // Such a pet could never be found.
        if (pet && pet->FindMinLv > pet->FindMaxLv)
            problems.push_back("PetDatas[" + std::to_string(i) +
                               "].FindMinLv: " + std::to_string(pet->FindMinLv) + " is above FindMaxLv " +
                               std::to_string(pet->FindMaxLv));
    }
}

// A mood's effects as the home reads them: the mood speed is added to the base 0, so only a standing flat
// value moves a mood; a chance growth grows the herbs by its value in years, which must not be negative
// (a herb at its growth cap rolls its quality rise on any growth); nothing reads a herb upgrade speed.
void CheckPetMoods(ConfigTable& table, std::vector<std::string>& problems) {
    auto& moods = static_cast<PetMoodConfig&>(table);
    RowChecks::CheckUniqueIds(moods.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < moods.BaseItemList.size(); ++i) {
        if (!moods.BaseItemList[i]) continue;
        const auto& effects = moods.BaseItemList[i]->BuffDatas;
        for (std::size_t j = 0; j < effects.size(); ++j) {
            const HomeBuffData& e = effects[j];
            const std::string at =
                "BaseItemList[" + std::to_string(i) + "].BuffDatas[" + std::to_string(j) + "]";
            const bool standing = e.Rate >= 1;
            if (e.BuffType == HomeBuffType::HerbUpgradeSpeed)
                problems.push_back(at +
                                   ".BuffType: no rule reads HerbUpgradeSpeed, so the effect gives nothing");
            if (e.BuffType == HomeBuffType::ChangeMoodSpeed) {
                if (!standing)
                    problems.push_back(at + ".Rate: a mood speed works only as a standing effect (Rate 1)");
                if (e.isPercent)
                    problems.push_back(at + ".isPercent: a mood speed is a percent of 0 and changes nothing");
            } else if (e.BuffType == HomeBuffType::HerbGrowSpeed && !standing) {
                if (e.isPercent)
                    problems.push_back(at + ".isPercent: a chance growth grows herbs by its value in years");
                const float least = e.IsRange ? std::min(e.Min, e.Max) : e.Value;
                if (least < 0)
                    problems.push_back(at + (e.IsRange ? ".Min" : ".Value") +
                                       ": a chance growth below 0 still raises herbs at their cap; make it a "
                                       "standing percent");
            }
        }
    }
}

template <typename T>
void CheckRowIds(ConfigTable& table, std::vector<std::string>& problems) {
    RowChecks::CheckUniqueIds(static_cast<T&>(table).BaseItemList, "BaseItemList", problems);
}

// The level limit is the last rung, so the ladder must climb. Pests and drought stand while their flags
// are set: a countdown would drop the state and keep the flags, so it could never come back.
void CheckTrees(ConfigTable& table, std::vector<std::string>& problems) {
    auto& trees = static_cast<TreeConfig&>(table);
    RowChecks::CheckUniqueIds(trees.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < trees.BaseItemList.size(); ++i)
        for (std::size_t k = 0; trees.BaseItemList[i] && k < trees.BaseItemList[i]->StateDatas.size(); ++k) {
            const auto& state = trees.BaseItemList[i]->StateDatas[k];
            if (state.Type == TreeStateType::PestOrDry && state.IsDuration)
                problems.push_back(
                    "BaseItemList[" + std::to_string(i) + "].StateDatas[" + std::to_string(k) +
                    "].IsDuration: pests and drought end by watering and pest removal, not by time");
        }
    for (std::size_t i = 1; i < trees.TreeLvDatas.size(); ++i)
        if (trees.TreeLvDatas[i].Lv <= trees.TreeLvDatas[i - 1].Lv)
            problems.push_back("TreeLvDatas[" + std::to_string(i) + "].Lv: " +
                               std::to_string(trees.TreeLvDatas[i].Lv) + " is not above the Lv before it");
}

// Tree and reunion events in the form the tree reads them: only RandAdd reads Rewards, and it buries herbs,
// elixirs, equipment and arts (other reward types bury nothing); an upgrade buff upgrades once, whatever its
// value.
template <typename T>
void CheckTreeEvents(ConfigTable& table, std::vector<std::string>& problems) {
    auto& events = static_cast<T&>(table);
    RowChecks::CheckUniqueIds(events.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < events.BaseItemList.size(); ++i) {
        const auto& event = events.BaseItemList[i];
        if (!event) continue;
        for (std::size_t b = 0; b < event->BuffDatas.size(); ++b) {
            const auto& buff = event->BuffDatas[b];
            std::string at = "BaseItemList[" + std::to_string(i) + "].BuffDatas[" + std::to_string(b) + "]";
            if (buff.Type != TreeBuffType::RandAdd && !buff.Rewards.empty())
                problems.push_back(at + ".Rewards: only a RandAdd buff reads rewards");
            if (buff.Type == TreeBuffType::RandAdd)
                for (std::size_t r = 0; r < buff.Rewards.size(); ++r) {
                    RewardType type = buff.Rewards[r].RewardType;
                    if (type != RewardType::Xinfa && type != RewardType::Herb && type != RewardType::Elixir &&
                        type != RewardType::Equip)
                        problems.push_back(
                            at + ".Rewards[" + std::to_string(r) +
                            "].RewardType: a tree buries herbs, elixirs, equipment and arts only");
                }
            if (buff.Type == TreeBuffType::EquipUpgrade && buff.Value != 1)
                problems.push_back(at + ".Value: an upgrade buff upgrades once, whatever its value");
        }
    }
}

}  // namespace

void RegisterPetTables(ConfigSchema& schema) {
    // The archery game's sun birds are these pets.
    schema.Table<PetConfig>(ConfigType::PetConfig)
        .RequireKeys(ConfigType::PetConfig, "PetDatas[].Id", {6, 9, 11, 14, 15, 17, 24, 27, 28, 29, 30})
        .AddCheck(ConfigType::PetConfig, CheckPets);
    schema.Table<PetMoodConfig>(ConfigType::PetMoodConfig).AddCheck(ConfigType::PetMoodConfig, CheckPetMoods);
    schema.Table<PetPersonalityConfig>(ConfigType::PetPersonalityConfig)
        .AddCheck(ConfigType::PetPersonalityConfig, CheckRowIds<PetPersonalityConfig>);
    for (const char* mood : {"HighestMood", "HighMood", "LowMood", "LowestMood"})
        schema.Refers(ConfigType::PetPersonalityConfig, std::string("BaseItemList[].") + mood,
                      ConfigType::PetMoodConfig, "BaseItemList[].Id");

    schema.Table<TreeConfig>(ConfigType::TreeConfig).AddCheck(ConfigType::TreeConfig, CheckTrees);
    schema.Table<TreeEventConfig>(ConfigType::TreeEventConfig)
        .AddCheck(ConfigType::TreeEventConfig, CheckTreeEvents<TreeEventConfig>);
    for (const char* list : {"NormalEvent", "HasTabuEvent", "WithoutTabuEvent", "HealthEvent", "WeakEvent",
                             "DeadEvent", "NonePreEvent", "HasHerbEvent", "HasElixirEvent", "HasEquipEvent",
                             "HasEmptySlotEvent", "IsFullEvent"})
        schema.Refers(ConfigType::TreeEventConfig, std::string(list) + "[]", ConfigType::TreeEventConfig,
                      "BaseItemList[].Id");
    schema.Table<ReunionTreeConfig>(ConfigType::ReunionTreeConfig)
        .AddCheck(ConfigType::ReunionTreeConfig, CheckTreeEvents<ReunionTreeConfig>);
}

}  // namespace Halvoran::Config
