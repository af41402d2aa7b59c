/*
 * Describes the roam and duel tables to the schema: the class behind each table, the kinds an
 * effect or argument entry can have, the references between tables and the checks on their rows.
 * RegisterRoamTables ties these together, and the functions before it are the checks it attaches.
 * A check returns nothing and appends its findings as text to a shared problem list, with the path
 * of the entry at fault. One-table checks cast the table to the class registered for its type;
 * two-table checks take their tables by position, in the order of the types given at registration.
 * The row loops pass over null rows.
 */
#include "config/tables/RoamTables.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/RowChecks.h"
#include "config/tables/ApoBattleArgs.h"
#include "config/tables/ApoBattleData.h"
#include "config/tables/ApoBattleNoteConfig.h"
#include "config/tables/ApoBattleRewardConfig.h"
#include "config/tables/ApoEquipConfig.h"
#include "config/tables/ApoRewardOptionData.h"
#include "config/tables/DialogOptionEffectData.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EventOptionEffectData.h"
#include "config/tables/GetRewardOptionEffectData.h"
#include "config/tables/HawkerShopOptionEffectData.h"
#include "config/tables/RoamAddFriend.h"
#include "config/tables/RoamBattle.h"
#include "config/tables/RoamBuildingConfig.h"
#include "config/tables/RoamDance.h"
#include "config/tables/RoamEventConfig.h"
#include "config/tables/RoamFish.h"
#include "config/tables/RoamInspiration.h"
#include "config/tables/RoamMonsterBat.h"
#include "config/tables/TownTicketOptionEffectData.h"

namespace Halvoran::Config {
namespace {

// Builds the path of a list entry for a message, counting from 0: the fourth row of BaseItemList
// becomes BaseItemList[3].
std::string At(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

std::string MapName(RoamType type) {
    return std::string(EnumNamesOf(type).NameOf(static_cast<int>(type)));
}

// The game reads the map of a building or event from the table it asked for, so a row of the other
// map would be shown on the wrong one.
template <RoamType Map>
void CheckBuildings(ConfigTable& table, std::vector<std::string>& problems) {
    // The cast is unchecked, so this check may be attached only to types registered with
    // RoamBuildingConfig, as both building tables are.
    auto& buildings = static_cast<RoamBuildingConfig&>(table);
    // The queries look a building up by its Id, which is ambiguous once two rows share one.
    RowChecks::CheckUniqueIds(buildings.BaseItemList, "BaseItemList", problems);
    // The table names its map once and each row names it again, so both are compared with the map
    // this check was built for.
    if (buildings.RoamType != Map)
        problems.push_back("RoamType: " + MapName(buildings.RoamType) + ", not " + MapName(Map));
    for (std::size_t i = 0; i < buildings.BaseItemList.size(); ++i) {
        const auto& b = buildings.BaseItemList[i];
        if (!b) continue;
        if (b->RoamType != Map)
            problems.push_back(At("BaseItemList", i) + ".RoamType: " + MapName(b->RoamType) + ", not " +
                               MapName(Map));
        // The shown name starts with one of them.
        if (b->FrontName.empty()) problems.push_back(At("BaseItemList", i) + ".FrontName: empty");
    }
}

// The town charges this, whatever the ticket row says (its Cost only fills the tip).
constexpr int32_t kTownTicketCost = 1500;

// A reward row grants its rows in order up to Count (0: all), so rows after Count sure ones are never
// granted; and it applies none of its Buffs.
template <typename Row>
void CheckRewardRow(const Row& row, const std::string& at, std::vector<std::string>& problems) {
    // Row can be any effect with Buffs, Count and Rewards; the reward and dialog effects both come
    // through here.
    if (!row.Buffs.empty()) problems.push_back(at + ".Buffs: a reward row applies no buffs");
    // A Count at or above the number of rewards cuts nothing off. The test for 0 or less must
    // stay: a Count of 0 would otherwise skip the loop below with sure still true and report every
    // reward as out of reach.
    if (row.Count <= 0 || static_cast<std::size_t>(row.Count) >= row.Rewards.size()) return;
    bool sure = true;
    // A Rate of 1 or more is sure. With Count 2 and three rewards, two sure ones at the front use
    // up the count and the third is reported; if the second has a Rate below 1 it may miss, the
    // third keeps its chance, and nothing is reported. The index stays in range because Count is
    // below the size here.
    for (int32_t r = 0; r < row.Count; ++r) sure = sure && row.Rewards[static_cast<std::size_t>(r)].Rate >= 1;
    if (sure)
        problems.push_back(at + ".Count: " + std::to_string(row.Count) + " sure rewards come first, so the " +
                           std::to_string(row.Rewards.size() - static_cast<std::size_t>(row.Count)) +
                           " after them are never granted");
}

// Walks each option of each event down to its single effects and applies the rules of the effect's
// actual class. Kinds not tested for below pass without a finding.
void CheckOptionEffects(const RoamEventConfig& events, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < events.BaseItemList.size(); ++i) {
        if (!events.BaseItemList[i]) continue;
        const auto& options = events.BaseItemList[i]->OptionDatas;
        for (std::size_t o = 0; o < options.size(); ++o)
            for (std::size_t e = 0; e < options[o].Options.size(); ++e) {
                // May be null; each dynamic_cast then gives null too, and the entry is passed
                // over.
                const OptionEffectData* effect = options[o].Options[e].get();
                std::string at = At("BaseItemList", i) + ".OptionDatas[" + std::to_string(o) + "].Options[" +
                                 std::to_string(e) + "]";
                if (auto* reward = dynamic_cast<const GetRewardOptionEffectData*>(effect))
                    CheckRewardRow(*reward, at, problems);
                if (auto* dialog = dynamic_cast<const DialogOptionEffectData*>(effect))
                    CheckRewardRow(*dialog, at, problems);
                // A ticket with a Cost of 1200 is reported, because the tip would show 1200 while
                // 1500 is charged.
                if (auto* ticket = dynamic_cast<const TownTicketOptionEffectData*>(effect);
                    ticket && ticket->Cost != kTownTicketCost)
                    problems.push_back(at + ".Cost: " + std::to_string(ticket->Cost) +
                                       " shown, the town charges " + std::to_string(kTownTicketCost));
            }
    }
}

// Event rows carry no map of their own, unlike buildings, so only the table's Type is compared
// with Map.
template <RoamType Map>
void CheckEvents(ConfigTable& table, std::vector<std::string>& problems) {
    auto& events = static_cast<RoamEventConfig&>(table);
    RowChecks::CheckUniqueIds(events.BaseItemList, "BaseItemList", problems);
    CheckOptionEffects(events, problems);
    if (events.Type != Map) problems.push_back("Type: " + MapName(events.Type) + ", not " + MapName(Map));
    // The great event, the event after a duel and the bow-fragment event start from these.
    if constexpr (Map == RoamType::Apotheosis) {
        // These tests look for empty ids only and do not follow a filled one. In the check for the
        // normal map the block drops out, so empty ids there raise nothing.
        if (events.TriggerGreatEventGuid.empty()) problems.push_back("TriggerGreatEventGuid: empty");
        if (events.ApoTopEventGuid.empty()) problems.push_back("ApoTopEventGuid: empty");
        if (events.BowFragSysEventGuid.empty()) problems.push_back("BowFragSysEventGuid: empty");
    }
}

// Duel items in the form the duel reads them: special effects act while an item is held (a usable item
// with nothing else would be spent for nothing), AtkByHpLimit is a percent of the victim's limit, held buffs
// stay while the item is held, and a percentage of Hp scales the hit points left rather than the limit.
void CheckApoItems(ConfigTable& table, std::vector<std::string>& problems) {
    auto& items = static_cast<ApoEquipConfig&>(table);
    RowChecks::CheckUniqueIds(items.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < items.BaseItemList.size(); ++i) {
        const auto& item = items.BaseItemList[i];
        if (!item) continue;
        std::string at = At("BaseItemList", i);
        // Reported only when using the item gives nothing: a reward, a use buff or a special buff
        // is enough to pass. BuffData is not part of the test, so a usable item with just special
        // effects and held buffs is reported too.
        if (item->EquipType == EquipType::Usable && !item->SpeEffectDatas.empty() &&
            item->RewardData.empty() && item->UseBuffData.empty() && item->ApoSpeBuffData.empty())
            problems.push_back(at + ".EquipType: Usable, but its only effect acts while it is held");
        // A value strictly between 0 and 1 looks like a fraction: 0.05 written for 5 % would act
        // as 0.05 %. Values of 1 and above pass, as does 0.
        for (std::size_t e = 0; e < item->SpeEffectDatas.size(); ++e)
            if (item->SpeEffectDatas[e].EffectType == ApoSpeEffectType::AtkByHpLimit &&
                item->SpeEffectDatas[e].Value > 0 && item->SpeEffectDatas[e].Value < 1)
                problems.push_back(at + ".SpeEffectDatas[" + std::to_string(e) +
                                   "].Value: AtkByHpLimit is a percent of the victim's limit (5 is 5 %)");
        for (std::size_t b = 0; b < item->BuffData.size(); ++b)
            if (item->BuffData[b].RemoveAfterBattle)
                problems.push_back(at + ".BuffData[" + std::to_string(b) +
                                   "].RemoveAfterBattle: a held buff lasts as long as the item is held");
        // Only the full combination is reported, so a flat Hp reward passes and so does a
        // percentage of another attribute. IsAttr is tested as well, so that the AttrType of a
        // reward that is no attribute is ignored.
        for (std::size_t r = 0; r < item->RewardData.size(); ++r)
            if (item->RewardData[r].IsAttr && item->RewardData[r].AttrType == ApoAttrType::Hp &&
                item->RewardData[r].IsPercent)
                problems.push_back(
                    at + ".RewardData[" + std::to_string(r) +
                    "].IsPercent: a percentage of Hp scales the hit points left, not the limit");
    }
}

// A note is filled from its arguments; one without any shows an empty line.
void CheckNotes(ConfigTable& table, std::vector<std::string>& problems) {
    auto& notes = static_cast<ApoBattleNoteConfig&>(table);
    RowChecks::CheckUniqueIds(notes.BaseItemList, "BaseItemList", problems);
    // Only an empty argument list is reported; what the arguments hold is not examined.
    for (std::size_t i = 0; i < notes.BaseItemList.size(); ++i)
        if (notes.BaseItemList[i] && notes.BaseItemList[i]->Args.empty())
            problems.push_back(At("BaseItemList", i) + ".Args: none, so the note shows an empty line");
}

// A duel reward of equipment draws a piece of its quality that shares one of its tags.
void CheckRewardEquipment(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    // The order is fixed by the registration: rewards first, equipment second. The casts are
    // unchecked, so changing the order there means changing the indexes here.
    const auto& rewards = static_cast<const ApoBattleRewardConfig&>(*tables[0]);
    const auto& equips = static_cast<const EquipConfig&>(*tables[1]);
    for (std::size_t i = 0; i < rewards.BaseItemList.size(); ++i) {
        if (!rewards.BaseItemList[i]) continue;
        const auto& list = rewards.BaseItemList[i]->Rewards;
        for (std::size_t r = 0; r < list.size(); ++r) {
            // Other kinds of reward need no piece of equipment, and one without tags gives this
            // check nothing to match, so both are skipped.
            if (list[r].RewardType != RewardType::Equip || list[r].Tags.empty()) continue;
            bool found = false;
            // A null piece gets an empty tag list, so the inner loop does not run and the piece is
            // never dereferenced. One shared tag is enough: a reward with two tags is met by a
            // piece of its quality that carries either. Once found is true, later pieces cannot
            // clear it.
            for (const auto& piece : equips.EquipItamDatas)
                for (EquipTag tag : piece ? piece->Tags : std::vector<EquipTag>{})
                    found = found ||
                            (piece->EquipQuality == list[r].Quality &&
                             std::find(list[r].Tags.begin(), list[r].Tags.end(), tag) != list[r].Tags.end());
            if (!found)
                problems.push_back(At("BaseItemList", i) + ".Rewards[" + std::to_string(r) +
                                   "]: no equipment of its quality carries its tags");
        }
    }
}

// A reward whose range is upside down could never be drawn.
void CheckRewards(ConfigTable& table, std::vector<std::string>& problems) {
    auto& rewards = static_cast<ApoBattleRewardConfig&>(table);
    RowChecks::CheckUniqueIds(rewards.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < rewards.BaseItemList.size(); ++i) {
        const auto& r = rewards.BaseItemList[i];
        // Equal bounds are accepted: MinWin 3 with MaxWin 3 passes, MinWin 3 with MaxWin 2 is
        // reported.
        if (r && r->MaxWin < r->MinWin) problems.push_back(At("BaseItemList", i) + ".MaxWin: below MinWin");
    }
}

// The climb draws each step's event among those not yet found in the run, and the found list starts over
// only past ten: the ordinary step needs ten events every profession may meet, the sixth step two.
void CheckApoRowsHoldEnough(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    // Buildings come first and events second, as the types are listed at registration.
    const auto& buildings = static_cast<const RoamBuildingConfig&>(*tables[0]);
    const auto& events = static_cast<const RoamEventConfig&>(*tables[1]);
    // Pairs of a building's Id and the fewest events it needs: building 0 needs ten, building 1
    // needs two.
    const std::pair<int, std::size_t> needs[] = {{0, 10}, {1, 2}};
    for (const auto& [id, need] : needs) {
        const RoamBuildingData* row = nullptr;
        // The loop does not stop at a match, so if two rows share the Id the last one is used.
        for (const auto& b : buildings.BaseItemList)
            if (b && b->Id == id) row = b.get();
        // A missing building is covered by the RequireKeys rule on ids 0 and 1, so nothing is
        // reported for it here.
        if (!row) continue;
        std::vector<const RoamEventData*> named;
        // The leading -1 stands for a profession that no event names, so its count is that of the
        // unlimited events alone.
        std::vector<int32_t> professions{-1};
        // An id without an event adds nothing to named and so lowers the count; the broken
        // reference itself falls under the Refers rule for the duel map.
        for (int32_t eventId : row->RoamEventIds)
            for (const auto& e : events.BaseItemList)
                if (e && e->Id == eventId) {
                    named.push_back(e.get());
                    if (e->IsProLimit)
                        for (int32_t pro : e->Profession) professions.push_back(pro);
                }
        // For building 0 with nine unlimited events and one limited to profession 2, the pass for
        // -1 counts 9, which is below 10, and the problem reads "9 events for any profession,
        // fewer than 10".
        for (int32_t pro : professions) {
            std::size_t count = 0;
            for (const RoamEventData* e : named)
                if (!e->IsProLimit ||
                    std::find(e->Profession.begin(), e->Profession.end(), pro) != e->Profession.end())
                    ++count;
            if (count < need) {
                problems.push_back(
                    "BaseItemList Id " + std::to_string(id) + ": " + std::to_string(count) + " events for " +
                    (pro < 0 ? std::string("any profession") : "profession " + std::to_string(pro)) +
                    ", fewer than " + std::to_string(need));
                // Leaves the professions loop, so a building adds at most one line; the next
                // building is still checked.
                break;
            }
        }
    }
}

}  // namespace

// Each kind is entered under its class name, paired with the base its list is declared with. The
// two bases are entered as kinds of themselves, so a plain base entry has a name as well.
void RegisterRoamTables(ConfigSchema& schema) {
    schema.Subtype<OptionEffectData, OptionEffectData>("OptionEffectData")
        .Subtype<OptionEffectData, DialogOptionEffectData>("DialogOptionEffectData")
        .Subtype<OptionEffectData, TownTicketOptionEffectData>("TownTicketOptionEffectData")
        .Subtype<OptionEffectData, HawkerShopOptionEffectData>("HawkerShopOptionEffectData")
        .Subtype<OptionEffectData, GetRewardOptionEffectData>("GetRewardOptionEffectData")
        .Subtype<OptionEffectData, RoamAddFriend>("RoamAddFriend")
        .Subtype<OptionEffectData, RoamFish>("RoamFish")
        .Subtype<OptionEffectData, RoamBattle>("RoamBattle")
        .Subtype<OptionEffectData, RoamMonsterBat>("RoamMonsterBat")
        .Subtype<OptionEffectData, RoamInspiration>("RoamInspiration")
        .Subtype<OptionEffectData, RoamDance>("RoamDance")
        .Subtype<OptionEffectData, EventOptionEffectData>("EventOptionEffectData")
        .Subtype<OptionEffectData, ApoBattleData>("ApoBattleData")
        .Subtype<OptionEffectData, ApoRewardOptionData>("ApoRewardOptionData")
        .Subtype<BaseArgs, BaseArgs>("BaseArgs")
        .Subtype<BaseArgs, ApoBattleArgs>("ApoBattleArgs");

    // Both maps register the same class, so the config type decides the map and the template
    // argument of the check has to agree with it: Normal for this table, Apotheosis for the duel
    // map's.
    schema.Table<RoamBuildingConfig>(ConfigType::RoamBuildingConfig)
        .AddCheck(ConfigType::RoamBuildingConfig, CheckBuildings<RoamType::Normal>);
    schema.Table<RoamBuildingConfig>(ConfigType::ApoBuildingConfig)
        .AddCheck(ConfigType::ApoBuildingConfig, CheckBuildings<RoamType::Apotheosis>)
        // The duel map opens on these two buildings.
        .RequireKeys(ConfigType::ApoBuildingConfig, "BaseItemList[].Id", {0, 1})
        .AddCheck({ConfigType::ApoBuildingConfig, ConfigType::ApoEventConfig}, CheckApoRowsHoldEnough);
    schema.Table<RoamEventConfig>(ConfigType::RoamEventConfig)
        .AddCheck(ConfigType::RoamEventConfig, CheckEvents<RoamType::Normal>);
    schema.Table<RoamEventConfig>(ConfigType::ApoEventConfig)
        .AddCheck(ConfigType::ApoEventConfig, CheckEvents<RoamType::Apotheosis>);
    // An event id without a row of the same map makes the event draws fail.
    schema.Refers(ConfigType::RoamBuildingConfig, "BaseItemList[].RoamEventIds[]",
                  ConfigType::RoamEventConfig, "BaseItemList[].Id");
    // The queries choose the building table and the event table by the same flag, so an event that
    // exists only on the normal map does not satisfy a duel building.
    schema.Refers(ConfigType::ApoBuildingConfig, "BaseItemList[].RoamEventIds[]", ConfigType::ApoEventConfig,
                  "BaseItemList[].Id");

    schema.Table<ApoEquipConfig>(ConfigType::ApoEquipConfig)
        .AddCheck(ConfigType::ApoEquipConfig, CheckApoItems);
    schema.Table<ApoBattleNoteConfig>(ConfigType::ApoBattleNoteConfig)
        .AddCheck(ConfigType::ApoBattleNoteConfig, CheckNotes);
    // The range check needs the reward table alone, while the equipment check also reads
    // EquipConfig and so is attached to both types. EquipConfig's own table is not registered in
    // this function.
    schema.Table<ApoBattleRewardConfig>(ConfigType::ApoBattleRewardConfig)
        .AddCheck(ConfigType::ApoBattleRewardConfig, CheckRewards)
        .AddCheck({ConfigType::ApoBattleRewardConfig, ConfigType::EquipConfig}, CheckRewardEquipment);
}

}  // namespace Halvoran::Config
