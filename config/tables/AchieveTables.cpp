/*
 * Declares the achievement, card, battle-field and festival tables to the schema and attaches to
 * each a check of its own contents. A check receives the table as a ConfigTable reference, casts
 * it to the class it was registered with, and appends one text per broken rule to problems, so a
 * single run can report several faults. Each check reads one table alone; Ids that must exist in
 * another table are declared as references during registration. The checks keep no state between
 * calls. Most of what they guard are assumptions of code that draws or looks up rows, such as a
 * shop entry's Id being its position.
 */
#include "config/tables/AchieveTables.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/model/RowChecks.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardConfig.h"
#include "config/tables/CardLevelConfig.h"
#include "config/tables/CardShopConfig.h"
#include "config/tables/CardSkillConfig.h"
#include "config/tables/CardTagConfig.h"
#include "config/tables/DragonBoatFesMissionConfig.h"

namespace Halvoran::Config {
namespace {

// Builds the position shown in a problem text, counted from zero: list "LvDatas" and i 3 give
// "LvDatas[3]".
std::string At(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

template <typename Row>
const Row* RowOf(const std::shared_ptr<Row>& row) {
    return row.get();
}
template <typename Row>
const Row* RowOf(const Row& row) {
    return &row;
}

using EnumValues::NameOf;

using EnumValues::AllOf;

// Levels and tiers are walked as a ladder: each needs more than the one before it.
template <typename List, typename Need>
void CheckAscending(const List& rows, const std::string& list, const char* field, Need need,
                    std::vector<std::string>& problems) {
    // Starts at 1 because the first row has nothing to be compared with, so lists of no rows or
    // one row pass. Equal values are reported too. Each row is measured against its direct
    // neighbour, not the highest so far: for 10, 30, 20, 25 only the 20 is reported.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (need(rows[i]) <= need(rows[i - 1]))
            problems.push_back(At(list, i) + "." + field + ": " + std::to_string(need(rows[i])) +
                               " is not above the one before it");
}

// Works in two passes: the first indexes the rows by Id and collects the Ids named as successors,
// the second tests each row against both. The index must be complete before the second pass, since
// a row may name a successor that stands later in the list.
void CheckAchieves(ConfigTable& table, std::vector<std::string>& problems) {
    auto& achieves = static_cast<AchieveConfig&>(table);
    RowChecks::CheckUniqueIds(achieves.BaseItemList, "BaseItemList", problems);
    RowChecks::CheckUniqueIds(achieves.LvDatas, "LvDatas", problems);
    CheckAscending(
        achieves.LvDatas, "LvDatas", "TrophyCount", [](const AchieveLvData& lv) { return lv.TrophyCount; },
        problems);
    std::map<int32_t, const AchieveData*> byId;
    std::set<int32_t> successors;
    for (const auto& row : achieves.BaseItemList)
        if (row) {
            // emplace keeps the first row of a repeated Id, so chains are followed through that
            // one; the repeat itself is left to CheckUniqueIds. The pointers are borrowed from
            // BaseItemList and are used only within this call.
            byId.emplace(row->Id, row.get());
            if (row->HasNext) successors.insert(row->NextAchieveId);
        }
    for (std::size_t i = 0; i < achieves.BaseItemList.size(); ++i) {
        const auto& row = achieves.BaseItemList[i];
        if (!row) continue;
        if (row->HasNext && !byId.count(row->NextAchieveId))
            problems.push_back(At("BaseItemList", i) + ".NextAchieveId: no achievement has Id " +
                               std::to_string(row->NextAchieveId));
        // A row on a loop of successors has no chain head, so it is never offered.
        if (!successors.count(row->Id)) continue;
        // Holds the Ids met on this walk, the starting one included. With 1 to 2, 2 to 3 and 3 to
        // 2, row 1 is skipped because nothing leads to it, while the walks from 2 and from 3 each
        // return to their start and are reported.
        std::set<int32_t> seen{row->Id};
        const AchieveData* step = row.get();
        // A successor without a row ends the walk, as it was reported above. The count test must
        // also come before byId[...], which would otherwise insert a null row under the unknown
        // Id.
        while (step && step->HasNext && byId.count(step->NextAchieveId)) {
            step = byId[step->NextAchieveId];
            // A failed insert means the Id was already visited. That ends the walk even when the
            // loop does not include the starting row, so no chain can run forever.
            if (!seen.insert(step->Id).second) {
                problems.push_back(At("BaseItemList", i) + ".NextAchieveId: the chain of Id " +
                                   std::to_string(row->Id) + " comes back to Id " + std::to_string(step->Id));
                break;
            }
        }
    }
}

void CheckFesMissions(ConfigTable& table, std::vector<std::string>& problems) {
    auto& fes = static_cast<DragonBoatFesMissionConfig&>(table);
    RowChecks::CheckUniqueIds(fes.BaseItemList, "BaseItemList", problems);
    RowChecks::CheckUniqueIds(fes.Rewards, "Rewards", problems);
    CheckAscending(
        fes.Rewards, "Rewards", "CountLimit",
        [](const DragonBoatFesMissionRewardPart& tier) { return tier.CountLimit; }, problems);
    // Splits the rows by tokens granted: a RewardMakeCount of 1 or less is small, 2 or more is
    // big. Null rows count for neither, so small + big is the number of usable rows.
    int small = 0, big = 0;
    for (const auto& row : fes.BaseItemList)
        if (row) ++(row->RewardMakeCount > 1 ? big : small);
    // A day needs at least one mission and cannot hold more than there are rows. The return keeps
    // the draw rule below from being worked out with a MissionCount already known to be out of
    // range.
    if (fes.MissionCount < 1 || fes.MissionCount > small + big) {
        problems.push_back("MissionCount: " + std::to_string(fes.MissionCount) + " missions a day from " +
                           std::to_string(small + big) + " rows");
        return;
    }
    // The day's draw swaps every mission of more than one token after the first for an unused mission of
    // at most one; in the worst draw that needs 2 * MissionCount - 3 of them.
    if (big >= 2 && small < 2 * fes.MissionCount - 3)
        problems.push_back("BaseItemList: " + std::to_string(small) +
                           " missions of at most one token cannot fill a day of " +
                           std::to_string(fes.MissionCount));
}

// Every character's profession is a school with every grade, every pack has odds, and every school can
// give a skill of its kind.
void CheckCardLevels(ConfigTable& table, std::vector<std::string>& problems) {
    // The searches below take the first matching entry, so a second entry of the same type, grade
    // or pack is neither read nor reported.
    auto& levels = static_cast<CardLevelConfig&>(table);
    for (CardType type : {CardType::ShuXiu, CardType::TiXiu, CardType::QiXiu}) {
        const CardLevelPart* part = nullptr;
        for (const auto& p : levels.CardLevelDatas)
            if (!part && p.CurCardType == type) part = &p;
        if (!part) {
            problems.push_back("CardLevelDatas: no entry of CurCardType " + NameOf(type));
            // Without an entry there are no grades or skills to look at, and the rest of the loop
            // body dereferences part.
            continue;
        }
        // Walks the enum rather than the rows, so a grade added to CardLevel is required of each
        // profession at once. A range whose two ends are equal passes.
        for (CardLevel level : AllOf<CardLevel>()) {
            const CardLevelItemData* found = nullptr;
            for (const auto& d : part->CardLevelParts)
                if (!found && d.Level == level) found = &d;
            if (!found)
                problems.push_back("CardLevelDatas: " + NameOf(type) + " has no power range of Level " +
                                   NameOf(level));
            else if (found->PowerValue.MinValue > found->PowerValue.MaxValue)
                problems.push_back("CardLevelDatas: " + NameOf(type) + " " + NameOf(level) +
                                   ": PowerValue.MinValue is above MaxValue");
        }
        // Looks for one skill that fits the profession. ShuXiu needs one aimed at the Enemy and
        // QiXiu one aimed at Self, both with a scope other than Self; for TiXiu any non-null skill
        // will do. A skill with both scope and target Self therefore counts for TiXiu alone.
        bool hasSkill = false;
        for (const auto& s : part->SkillItemDatas) {
            if (!s) continue;
            bool notSelf = s->EffectScope != CardEffectScope::Self;
            hasSkill =
                hasSkill || (type == CardType::ShuXiu  ? notSelf && s->EffectTarget == CardEffectTarget::Enemy
                             : type == CardType::QiXiu ? notSelf && s->EffectTarget == CardEffectTarget::Self
                                                       : true);
        }
        if (!hasSkill) problems.push_back("CardLevelDatas: " + NameOf(type) + " has no skill of its kind");
    }
    for (CardPackType pack : AllOf<CardPackType>()) {
        const CardPackPowerPart* found = nullptr;
        for (const auto& p : levels.CardPackDatas)
            if (!found && p.PackType == pack) found = &p;
        // The null test has to come first, since the second half reads through found. A pack entry
        // with an empty list of parts is treated like a missing one.
        if (!found || found->CardPackPowerParts.empty())
            problems.push_back("CardPackDatas: no odds of PackType " + NameOf(pack));
    }
}

// The shop page asks for its entries by the ids 0 to count - 1.
void CheckCardShop(ConfigTable& table, std::vector<std::string>& problems) {
    auto& shop = static_cast<CardShopConfig&>(table);
    // Comparing each Id with its position also rules out repeats among the rows present, so no
    // separate uniqueness check is made. Ids 0, 2, 1 give two problems, at positions 1 and 2. Null
    // rows are passed over but still take up a position.
    for (std::size_t i = 0; i < shop.BaseItemList.size(); ++i)
        if (shop.BaseItemList[i] && shop.BaseItemList[i]->Id != static_cast<int32_t>(i))
            problems.push_back(At("BaseItemList", i) + ".Id: " + std::to_string(shop.BaseItemList[i]->Id) +
                               " where the shop page asks for " + std::to_string(i));
}

// The card makers draw a tag meant for any card.
void CheckCardTags(ConfigTable& table, std::vector<std::string>& problems) {
    auto& tags = static_cast<CardTagConfig&>(table);
    RowChecks::CheckUniqueIds(tags.CardTagItemDatas, "CardTagItemDatas", problems);
    bool common = false;
    // One unrestricted tag is enough. An empty list leaves common false and is reported as well.
    for (const auto& tag : tags.CardTagItemDatas) common = common || !tag.IsRoleLimit;
    if (!common) problems.push_back("CardTagItemDatas: no tag with IsRoleLimit false");
}

void CheckCardSkills(ConfigTable& table, std::vector<std::string>& problems) {
    auto& skills = static_cast<CardSkillConfig&>(table);
    RowChecks::CheckUniqueIds(skills.BaseItemList, "BaseItemList", problems);
    // An authored card gets a skill for any card, drawn among those without the role limit.
    bool common = false;
    // The null test guards the read of IsRoleLimit, so a list of nothing but null rows is reported
    // like an empty one.
    for (const auto& skill : skills.BaseItemList) common = common || (skill && !skill->IsRoleLimit);
    if (!common) problems.push_back("BaseItemList: no skill with IsRoleLimit false");
}

void CheckCards(ConfigTable& table, std::vector<std::string>& problems) {
    auto& cards = static_cast<CardConfig&>(table);
    RowChecks::CheckUniqueIds(cards.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < cards.BaseItemList.size(); ++i) {
        const auto& card = cards.BaseItemList[i];
        // Only the presence of a skill is tested here; that its Id exists is declared as a
        // reference in RegisterAchieveTables.
        if (card && card->CardSkillDatas.empty())
            problems.push_back(At("BaseItemList", i) + ".CardSkillDatas: a card needs its skill");
    }
}

// Each level of the battle-field window pays for 1 to 5 wins, with tickets or without.
void CheckBattleFields(ConfigTable& table, std::vector<std::string>& problems) {
    auto& fields = static_cast<BFLevelConfig&>(table);
    for (BFLevelType type : {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High}) {
        const BFLevelItemData* level = nullptr;
        for (const auto& l : fields.BfLevelItemDatas)
            if (!level && l.BFLevel == type) level = &l;
        if (!level) {
            problems.push_back("BfLevelItemDatas: no level " + NameOf(type));
            continue;
        }
        // Zero wins needs no entry, as the count starts at 1. For each count the first part with
        // that WinCount is the one examined.
        for (int wins = 1; wins <= 5; ++wins) {
            const BFRewardDataPart* part = nullptr;
            for (const auto& p : level->BFRewards)
                if (!part && p.WinCount == wins) part = &p;
            if (!part) {
                problems.push_back("BfLevelItemDatas: " + NameOf(type) + " has no rewards for " +
                                   std::to_string(wins) + " wins");
                // The remaining tests read the reward pool through part, which is null here.
                continue;
            }
            bool other = false;
            bool ticket = false;
            // One pass notes whether the pool holds a card ticket and whether it holds anything
            // else. An empty pool leaves both false, so at 5 wins it yields two problems.
            for (const auto& r : part->RewardPool) {
                other = other || r.RewardType != RewardType::CardTicket;
                ticket = ticket || r.RewardType == RewardType::CardTicket;
            }
            if (!other)
                problems.push_back("BfLevelItemDatas: " + NameOf(type) +
                                   " has no reward but card tickets for " + std::to_string(wins) + " wins");
            // The five-win reward of the upper levels is the pool's ticket on the first streak of a day.
            if (wins == 5 && !ticket)
                problems.push_back("BfLevelItemDatas: " + NameOf(type) + " has no card ticket for 5 wins");
        }
    }
    // The opponent's strength is the picked row's position, so each row's type must be its position.
    auto checkStrengths = [&problems](const std::vector<Config::AILevelItemData>& rows,
                                      const std::string& where) {
        // Two swapped rows give two problems, one for each position. An empty list passes, and a
        // list shorter than the enum is not reported.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<std::size_t>(rows[i].CurAILevelType) != i)
                problems.push_back(where + "[" + std::to_string(i) +
                                   "].CurAILevelType: " + NameOf(rows[i].CurAILevelType) +
                                   " stands at position " + std::to_string(i));
    };
    // Covers each entry of the list, including any that the search by level above did not pick.
    for (std::size_t i = 0; i < fields.BfLevelItemDatas.size(); ++i)
        checkStrengths(fields.BfLevelItemDatas[i].AILevelDatas, At("BfLevelItemDatas", i) + ".AILevelDatas");
    checkStrengths(fields.SBLevelDatas, "SBLevelDatas");
    // These entries are looked up by type, so their order is free, unlike that of the strength
    // rows above.
    for (AILevelType type : AllOf<AILevelType>()) {
        bool found = false;
        for (const auto& d : fields.AICardLimitDatas) found = found || d.CurAILevelType == type;
        if (!found) problems.push_back("AICardLimitDatas: no entry of CurAILevelType " + NameOf(type));
    }
    if (fields.CardBattleEventGuid.empty()) problems.push_back("CardBattleEventGuid: empty");
}

// The unlocks of a level or tier name rows of the talent, equipment and super-equipment tables.
void RefersToUnlocks(ConfigSchema& schema, ConfigType table, const std::string& list) {
    // The list name is joined into the paths, so "LvDatas" gives "LvDatas[].UnlockTalent[]". Paths
    // are plain strings that the compiler does not compare with the struct members, so renaming a
    // field means changing them here too.
    schema.Refers(table, list + "[].UnlockTalent[]", ConfigType::TalentConfig, "Talents[].Id")
        .Refers(table, list + "[].UnlockEquip[]", ConfigType::EquipConfig, "EquipItamDatas[].Id")
        .Refers(table, list + "[].UnlockSuperEquip[]", ConfigType::SuperEquipConfig, "BaseItemList[].Id");
}

}  // namespace

void RegisterAchieveTables(ConfigSchema& schema) {
    // The class given to Table must be the one the check casts to. The static_cast inside the
    // check is not verified at run time, so a mismatched pair would compile and then read the
    // wrong type.
    schema.Table<AchieveConfig>(ConfigType::AchieveConfig).AddCheck(ConfigType::AchieveConfig, CheckAchieves);
    RefersToUnlocks(schema, ConfigType::AchieveConfig, "LvDatas");

    schema.Table<CardConfig>(ConfigType::CardConfig)
        .AddCheck(ConfigType::CardConfig, CheckCards)
        .Refers(ConfigType::CardConfig, "BaseItemList[].TagId", ConfigType::CardTagConfig,
                "CardTagItemDatas[].Id", {-1})
        .Refers(ConfigType::CardConfig, "BaseItemList[].CardSkillDatas[].Id", ConfigType::CardSkillConfig,
                "BaseItemList[].Id");
    schema.Table<CardShopConfig>(ConfigType::CardShopConfig)
        .AddCheck(ConfigType::CardShopConfig, CheckCardShop);
    // Both this table and CardConfig refer to skill rows by Id, so removing or renumbering a row
    // of CardSkillConfig affects the two of them.
    schema.Table<CardLevelConfig>(ConfigType::CardLevelConfig)
        .AddCheck(ConfigType::CardLevelConfig, CheckCardLevels)
        .Refers(ConfigType::CardLevelConfig, "CardLevelDatas[].SkillItemDatas[].Id",
                ConfigType::CardSkillConfig, "BaseItemList[].Id");
    schema.Table<CardTagConfig>(ConfigType::CardTagConfig).AddCheck(ConfigType::CardTagConfig, CheckCardTags);
    schema.Table<CardSkillConfig>(ConfigType::CardSkillConfig)
        .AddCheck(ConfigType::CardSkillConfig, CheckCardSkills);
    schema.Table<BFLevelConfig>(ConfigType::BFLevelConfig)
        .AddCheck(ConfigType::BFLevelConfig, CheckBattleFields);

    schema.Table<DragonBoatFesMissionConfig>(ConfigType::DragonBoatFesMissionConfig)
        .AddCheck(ConfigType::DragonBoatFesMissionConfig, CheckFesMissions);
    // Festival reward tiers carry the same three unlock lists as achievement levels, so they share
    // the helper under a different list name.
    RefersToUnlocks(schema, ConfigType::DragonBoatFesMissionConfig, "Rewards");
}

}  // namespace Halvoran::Config
