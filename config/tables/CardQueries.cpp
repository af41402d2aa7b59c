// The card, card level, card shop, card tag, card skill and battle-field queries of ConfigDataMgr, and
// the card makers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RewardData.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardConfig.h"
#include "config/tables/CardLevelConfig.h"
#include "config/tables/CardShopConfig.h"
#include "config/tables/CardSkillConfig.h"
#include "config/tables/CardTagConfig.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/ICardMakerContext.h"
#include "config/tables/ICardRole.h"

namespace Halvoran {
namespace {

using Config::AILevelType;
using Config::BFLevelConfig;
using Config::BFLevelItemData;
using Config::BFLevelType;
using Config::BFRewardDataPart;
using Config::CardConfig;
using Config::CardEffectScope;
using Config::CardEffectTarget;
using Config::CardItemData;
using Config::CardLevel;
using Config::CardLevelConfig;
using Config::CardLevelItemData;
using Config::CardLevelPart;
using Config::CardPackPowerPart;
using Config::CardPackType;
using Config::CardSkillConfig;
using Config::CardSkillItemData;
using Config::CardTagConfig;
using Config::CardTagItemData;
using Config::CardType;
using Config::ConfigQuery;
using Config::ConfigQueryError;
using Config::ICardRole;
using Config::RewardData;
using Config::RewardType;

// Gives an enum value as text for the error messages below. A value whose name comes back empty is
// shown as its number, so a profession id cast to a CardType without a name can still be told from
// the message.
template <typename E>
std::string NameOf(E value) {
    std::string_view name = EnumNamesOf(value).NameOf(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// An absent table and a pack without an entry both come back as null from the lookup and end in
// the same error here. The reference leads into the table, so the table must stay loaded while it
// is used.
CardPackPowerPart& RequirePack(CardPackType packType) {
    CardPackPowerPart* pack = ConfigDataMgr::GetCardPackPowerPartByType(packType);
    if (!pack)
        throw ConfigQueryError("CardLevelConfig: no CardPackDatas entry of PackType " + NameOf(packType));
    return *pack;
}

// The grade drawn by the pack's weights.
CardLevel DrawLevel(const CardPackPowerPart& pack) {
    // A draw needs at least one entry, so an empty list is reported with the pack's name before
    // the weights are used.
    if (pack.CardPackPowerParts.empty())
        throw ConfigQueryError("CardLevelConfig: the pack " + NameOf(pack.PackType) +
                               " has no CardPackPowerParts");
    // The result is a position in the list and not a CardLevel, so the grade is read from the
    // entry found there. With weights 70, 25 and 5, the first entry comes up in about 70 of 100
    // draws, whichever grade it holds.
    int at = ConfigQuery::WeightedIndex(pack.CardPackPowerParts,
                                        [](const Config::CardPackItemPowerPart& p) { return p.PowerValue; });
    return pack.CardPackPowerParts[static_cast<std::size_t>(at)].Level;
}

// A character of a uniformly picked template, through the game's character manager.
std::unique_ptr<ICardRole> SpawnRandomRole() {
    auto& templates = ConfigDataMgr::RequireConfig<Config::CharacterTemplateConfig>()->Datas;
    Config::CharacterTemplateData* data = ConfigQuery::UniformPickOrFail(
        templates, "CharacterTemplateConfig: no template to make a card character of");
    std::unique_ptr<ICardRole> role = Config::ICardMakerContext::Require().SpawnCharacter(*data);
    // The card makers dereference the role without a check of their own, so a null one has to stop
    // here.
    if (!role) throw ConfigQueryError("the character manager made no character for a card");
    return role;
}

// The profession id serves directly as the card type: 0 is ShuXiu, 1 is TiXiu and 2 is QiXiu. A
// filled table without that type already throws inside the lookup; the null check here covers an
// absent or empty table and a missing grade.
Config::PowerValuePart PowerRangeOf(int professionId, CardLevel level) {
    auto type = static_cast<CardType>(professionId);
    CardLevelItemData* range = ConfigDataMgr::GetCardLevelDataByLevel(type, level);
    if (!range)
        throw ConfigQueryError("CardLevelConfig: no power range of card type " + NameOf(type) + " at level " +
                               NameOf(level));
    return range->PowerValue;
}

std::vector<std::shared_ptr<CardSkillItemData>> OneSkill(std::shared_ptr<CardSkillItemData> skill,
                                                         const std::string& of) {
    // A card without its skill cannot be played.
    if (!skill) throw ConfigQueryError("no card skill for " + of);
    // The card holds the same skill object it was given, not a copy, so a change made through the
    // card reaches every other holder.
    return {std::move(skill)};
}

// What every card maker takes of the character.
void FillFromRole(CardItemData& card, const ICardRole& role) {
    // Level, Type, PowerValue and CardSkillDatas are not touched here; each maker sets or keeps
    // them itself.
    card.Name = role.Name();
    card.CardCloudLv = role.CloudLv();
    card.CardHighLv = role.HighLv();
    // Asks for a tag that is not role-limited. Without a tag table, or with an empty one, the card
    // gets the tag id -1.
    card.TagId = ConfigDataMgr::GetRandCardTagId(false, 1);
    // The image name joins the sex and the head symbol as numbers: sex 1 with head symbol 12 gives
    // JueSe1_12.
    card.RoleImagePath =
        "JueSe" + std::to_string(static_cast<int>(role.Sex())) + "_" + std::to_string(role.HeadSymbol());
}

// The result points at the rows of the given pool, so the pool must not be resized or destroyed
// while the pointers are in use.
std::vector<RewardData*> PoolWithoutTickets(std::vector<RewardData>& pool) {
    return ConfigQuery::Filter(pool,
                               [](const RewardData& r) { return r.RewardType != RewardType::CardTicket; });
}

// The win count must match exactly. A level with rewards for 1 and 3 wins fails for 2 and does not
// fall back to the lower row.
BFRewardDataPart* WinPart(BFLevelItemData& level, int winCount) {
    return ConfigQuery::FirstOrFail(
        level.BFRewards, [winCount](const BFRewardDataPart& p) { return p.WinCount == winCount; },
        "BFLevelConfig: the level " + NameOf(level.BFLevel) + " has no rewards for " +
            std::to_string(winCount) + " wins");
}

// Reports an absent table and a missing level with the same error, since the lookup returns null
// for both.
BFLevelItemData& RequireLevel(BFLevelType type) {
    BFLevelItemData* level = ConfigDataMgr::GetBfLevelItemDataByLevel(type);
    if (!level) throw ConfigQueryError("BFLevelConfig: no battle-field level " + NameOf(type));
    return *level;
}

}  // namespace

// Cards.

std::shared_ptr<CardConfig> ConfigDataMgr::GetCardConfig() {
    return GetConfig<CardConfig>();
}

std::shared_ptr<CardItemData> ConfigDataMgr::GetRandCardData() {
    auto table = GetCardConfig();
    if (!table) return nullptr;
    return ConfigQuery::UniformPick(table->BaseItemList);
}

std::shared_ptr<CardItemData> ConfigDataMgr::GetAimCardDataById(int aimCardId) {
    auto table = GetCardConfig();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->BaseItemList, aimCardId);
}

std::shared_ptr<CardLevelConfig> ConfigDataMgr::GetCardLevelConfig() {
    return GetConfig<CardLevelConfig>();
}

CardLevelPart* ConfigDataMgr::GetAimCardLevelDataByCardType(CardType type) {
    auto table = GetCardLevelConfig();
    if (!table) return nullptr;
    return ConfigQuery::First(table->CardLevelDatas,
                              [type](const CardLevelPart& p) { return p.CurCardType == type; });
}

// A missing grade, an absent table or an empty CardLevelDatas gives null, but a filled table
// without the card type throws. Callers that test for null must still expect the exception.
CardLevelItemData* ConfigDataMgr::GetCardLevelDataByLevel(CardType cardType, CardLevel level) {
    auto table = GetCardLevelConfig();
    if (!table || table->CardLevelDatas.empty()) return nullptr;
    CardLevelPart* part = ConfigQuery::FirstOrFail(
        table->CardLevelDatas, [cardType](const CardLevelPart& p) { return p.CurCardType == cardType; },
        "CardLevelConfig: no CardLevelDatas entry of card type " + NameOf(cardType));
    return ConfigQuery::First(part->CardLevelParts,
                              [level](const CardLevelItemData& d) { return d.Level == level; });
}

int32_t ConfigDataMgr::GetCardPowerValueByLevel(CardType cardType, CardLevel cardLevel) {
    // This test has to come first: for an empty table the lookup below returns null, which would
    // end in the error instead of 0.
    if (RequireConfig<CardLevelConfig>()->CardLevelDatas.empty()) return 0;
    CardLevelItemData* range = GetCardLevelDataByLevel(cardType, cardLevel);
    if (!range)
        throw ConfigQueryError("CardLevelConfig: card type " + NameOf(cardType) +
                               " has no power range at level " + NameOf(cardLevel));
    return ConfigQuery::RollInt(range->PowerValue.MinValue, range->PowerValue.MaxValue);
}

std::shared_ptr<Config::CardShopConfig> ConfigDataMgr::GetCardShopConfig() {
    return GetConfig<Config::CardShopConfig>();
}

int32_t ConfigDataMgr::GetCardShopItemCount() {
    auto table = GetCardShopConfig();
    return table ? static_cast<int32_t>(table->BaseItemList.size()) : 0;
}

std::shared_ptr<Config::CardShopItemData> ConfigDataMgr::GetCardShopItemDataById(int id) {
    auto table = GetCardShopConfig();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->BaseItemList, id);
}

// Null means either no table or no entry for the pack; RequirePack turns both into an error for
// the card makers.
CardPackPowerPart* ConfigDataMgr::GetCardPackPowerPartByType(CardPackType packType) {
    auto table = GetCardLevelConfig();
    if (!table) return nullptr;
    return ConfigQuery::First(table->CardPackDatas,
                              [packType](const CardPackPowerPart& p) { return p.PackType == packType; });
}

// Builds a card for a freshly spawned character. The grade is settled before the power range and
// the type before the skill, because each later step reads the earlier field.
std::shared_ptr<CardItemData> ConfigDataMgr::CreateRandCard(CardPackType packType, CardType setType,
                                                            bool setCardLevel, CardLevel setLevel) {
    // The pack is looked up even when setCardLevel is true, so an unknown pack type fails although
    // its weights are then not drawn from.
    CardPackPowerPart& pack = RequirePack(packType);
    auto card = std::make_shared<CardItemData>();
    // setLevel counts only when setCardLevel is true; otherwise the pack's weights decide.
    card->Level = setCardLevel ? setLevel : DrawLevel(pack);
    // The character belongs to this call alone and is destroyed on return, so what the card needs
    // of it is taken before then.
    std::unique_ptr<ICardRole> role = SpawnRandomRole();
    FillFromRole(*card, *role);
    // None means that the character's profession decides the type, so a role of profession 2
    // becomes a QiXiu card.
    card->Type = setType == CardType::None ? static_cast<CardType>(role->ProfessionId()) : setType;
    card->PowerValue = PowerRangeOf(role->ProfessionId(), card->Level);
    card->CardSkillDatas =
        OneSkill(GetRandSkillItemDataByCardType(card->Type), "card type " + NameOf(card->Type));
    return card;
}

// Makes a card of the caller's character, so no template is picked and nothing is spawned. The
// grade comes from the pack's weights and the type from the character's profession; neither can be
// set by the caller.
std::shared_ptr<CardItemData> ConfigDataMgr::CreateAimRoleCard(CardPackType packType,
                                                               const ICardRole& tmpCharacterLogic) {
    auto card = std::make_shared<CardItemData>();
    card->Level = DrawLevel(RequirePack(packType));
    FillFromRole(*card, tmpCharacterLogic);
    card->Type = static_cast<CardType>(tmpCharacterLogic.ProfessionId());
    card->PowerValue = PowerRangeOf(tmpCharacterLogic.ProfessionId(), card->Level);
    card->CardSkillDatas =
        OneSkill(GetRandSkillItemDataByCardType(card->Type), "card type " + NameOf(card->Type));
    return card;
}

// Keeps the authored row's Level and any field not assigned below, while the name, cloud and high
// levels, tag, image, type, power range and skill are replaced for a random character. An unknown
// id gives null before anything is spawned.
std::shared_ptr<CardItemData> ConfigDataMgr::CreateAimCardById(int tmpId) {
    std::shared_ptr<CardItemData> authored = GetAimCardDataById(tmpId);
    if (!authored) return nullptr;
    // The authored row is shared by every caller: the new card is a copy of it.
    auto card = std::make_shared<CardItemData>(*authored);
    std::unique_ptr<ICardRole> role = SpawnRandomRole();
    FillFromRole(*card, *role);
    card->Type = static_cast<CardType>(role->ProfessionId());
    // The grade is the one copied from the authored row, but the range is looked up under the new
    // character's profession.
    card->PowerValue = PowerRangeOf(role->ProfessionId(), card->Level);
    // The skill comes from the general skill table and not from the school's own list, so it need
    // not fit the card's type. Passing false for isSkillCard leaves skills of scope Self in the
    // draw.
    card->CardSkillDatas =
        OneSkill(GetRandCardSkillItemData(false, false), "the card " + std::to_string(tmpId));
    return card;
}

// Tags and skills.

std::shared_ptr<CardTagConfig> ConfigDataMgr::GetCardTagConfig() {
    return GetConfig<CardTagConfig>();
}

int32_t ConfigDataMgr::GetRandCardTagId(bool isLimit, int counts) {
    auto table = GetCardTagConfig();
    // counts only has to be positive: 1 and 5 both lead to a single id, while 0 or less gives -1.
    if (!table || table->CardTagItemDatas.empty() || counts <= 0) return -1;
    auto ofKind = ConfigQuery::Filter(
        table->CardTagItemDatas, [isLimit](const CardTagItemData& t) { return t.IsRoleLimit == isLimit; });
    // Tags exist at this point, so having none of the wanted kind throws instead of giving -1.
    return ConfigQuery::UniformPickOrFail(
               ofKind, std::string("CardTagConfig: no tag with IsRoleLimit ") + (isLimit ? "true" : "false"))
        ->Id;
}

CardTagItemData* ConfigDataMgr::GetAimTagDataByTagId(int id) {
    auto table = GetCardTagConfig();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->CardTagItemDatas, id);
}

std::shared_ptr<CardSkillConfig> ConfigDataMgr::GetCardSkillConfig() {
    return GetConfig<CardSkillConfig>();
}

std::vector<std::shared_ptr<CardSkillItemData>>* ConfigDataMgr::GetAllCardSkillItemDatas() {
    auto table = GetCardSkillConfig();
    // An empty list is reported as null like an absent table, so a caller that gets a pointer has
    // at least one skill.
    if (!table || table->BaseItemList.empty()) return nullptr;
    return &table->BaseItemList;
}

std::shared_ptr<CardSkillItemData> ConfigDataMgr::GetCardSkillItemDataById(int tmpid) {
    auto table = GetCardSkillConfig();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->BaseItemList, tmpid);
}

// Null stands for no skills at all; a filled table without a skill of the wanted kind throws
// instead.
std::shared_ptr<CardSkillItemData> ConfigDataMgr::GetRandCardSkillItemData(bool isLimit, bool isSkillCard) {
    auto table = GetCardSkillConfig();
    if (!table || table->BaseItemList.empty()) return nullptr;
    auto ofKind =
        ConfigQuery::Filter(table->BaseItemList, [isLimit, isSkillCard](const CardSkillItemData& s) {
            // isLimit must match exactly, but isSkillCard only ever narrows the choice: true drops
            // skills of scope Self, and false lets every scope through.
            return s.IsRoleLimit == isLimit && (!isSkillCard || s.EffectScope != CardEffectScope::Self);
        });
    return ConfigQuery::UniformPickOrFail(ofKind, "CardSkillConfig: no skill of the kind asked for");
}

// Draws from the school's own skill list. None and a type without a row give null, which the card
// makers turn into an error through OneSkill, while a row without a fitting skill throws here.
std::shared_ptr<CardSkillItemData> ConfigDataMgr::GetRandSkillItemDataByCardType(CardType type) {
    if (type == CardType::None) return nullptr;
    CardLevelPart* part = GetAimCardLevelDataByCardType(type);
    if (!part) return nullptr;
    auto fits = ConfigQuery::Filter(part->SkillItemDatas, [type](const CardSkillItemData& s) {
        // ShuXiu takes skills aimed at the enemy and QiXiu those aimed at its own side, both
        // without scope Self. TiXiu falls to the default and can draw any skill in its list.
        switch (type) {
            case CardType::ShuXiu:
                return s.EffectScope != CardEffectScope::Self && s.EffectTarget == CardEffectTarget::Enemy;
            case CardType::QiXiu:
                return s.EffectScope != CardEffectScope::Self && s.EffectTarget == CardEffectTarget::Self;
            default:
                return true;
        }
    });
    return ConfigQuery::UniformPickOrFail(
        fits, "CardLevelConfig: card type " + NameOf(type) + " has no skill of its kind in SkillItemDatas");
}

// Battle fields.

std::shared_ptr<BFLevelConfig> ConfigDataMgr::GetBFLevelConfig() {
    return GetConfig<BFLevelConfig>();
}

BFLevelItemData* ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType levelType) {
    auto table = GetBFLevelConfig();
    if (!table) return nullptr;
    return ConfigQuery::First(table->BfLevelItemDatas,
                              [levelType](const BFLevelItemData& l) { return l.BFLevel == levelType; });
}

std::vector<BFLevelItemData>* ConfigDataMgr::GetAllBFLevelDatas() {
    auto table = GetBFLevelConfig();
    // As with the skill list, an empty table counts as no table, so a returned list has at least
    // one level.
    if (!table || table->BfLevelItemDatas.empty()) return nullptr;
    return &table->BfLevelItemDatas;
}

// Picks one reward for each of 1 to 5 wins, in that order, so the reward for 3 wins is at index 2.
// The pointers lead to the table's rows and must be neither deleted nor used after the table is
// gone.
std::vector<RewardData*> ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType type, bool canGetTicet) {
    BFLevelItemData& level = RequireLevel(type);
    std::vector<RewardData*> rewards;
    for (int wins = 1; wins <= 5; ++wins) {
        // Every count from 1 to 5 needs its row; a single missing one makes the whole call throw,
        // and no partial list is returned.
        BFRewardDataPart* part = WinPart(level, wins);
        std::string what =
            "BFLevelConfig: nothing to pay for " + std::to_string(wins) + " wins at level " + NameOf(type);
        if (canGetTicet) {
            rewards.push_back(ConfigQuery::UniformPickOrFail(part->RewardPool, what));
        } else {
            auto pool = PoolWithoutTickets(part->RewardPool);
            // Only the list of pointers ends with this block; the picked reward itself lives in
            // the table. A pool that holds nothing but tickets fails here.
            rewards.push_back(ConfigQuery::UniformPickOrFail(pool, what));
        }
    }
    return rewards;
}

// Pays the ticket for certain while hasGetTicketDaily is false. After that a roll of 0 still pays
// it, and any other roll picks evenly among the rewards that are not tickets.
RewardData* ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType levelType, bool hasGetTicketDaily) {
    BFRewardDataPart* part = WinPart(RequireLevel(levelType), 5);
    auto ticket = [part] {
        // Takes the first ticket row in pool order, or null when the pool has none. Both ticket
        // paths can therefore return null, whereas the last path throws when it has nothing to
        // pay.
        return ConfigQuery::First(part->RewardPool,
                                  [](const RewardData& r) { return r.RewardType == RewardType::CardTicket; });
    };
    if (!hasGetTicketDaily) return ticket();
    if (ConfigQuery::RollInt(0, 8) == 0) return ticket();
    auto pool = PoolWithoutTickets(part->RewardPool);
    return ConfigQuery::UniformPickOrFail(
        pool, "BFLevelConfig: nothing but card tickets for five wins at level " + NameOf(levelType));
}

std::string ConfigDataMgr::GetCardBattleEventGuid() {
    return RequireConfig<BFLevelConfig>()->CardBattleEventGuid;
}

// Returns the authored ends as they stand, the lower one first. Both ends count, so 1 and 3 mean
// one, two or three cards; a difficulty without an entry throws.
std::pair<int32_t, int32_t> ConfigDataMgr::GetAIAimLevelXianCardCountRange(AILevelType levelType) {
    Config::AICardItemData* limit = ConfigQuery::FirstOrFail(
        RequireConfig<BFLevelConfig>()->AICardLimitDatas,
        [levelType](const Config::AICardItemData& d) { return d.CurAILevelType == levelType; },
        "BFLevelConfig: no AICardLimitDatas entry of difficulty " + NameOf(levelType));
    return {limit->CardCountPart.MinCount, limit->CardCountPart.MaxCount};
}

}  // namespace Halvoran
