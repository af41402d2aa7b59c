// The card, card level, card shop, tag, skill and battle-field queries and the card makers over small
// tables of their own, and the checks of the card tables.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RewardData.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardConfig.h"
#include "config/tables/CardLevelConfig.h"
#include "config/tables/CardShopConfig.h"
#include "config/tables/CardSkillConfig.h"
#include "config/tables/CardTagConfig.h"
#include "tests/config/tables/AchieveTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The largest set drawn evenly has six skills. Each is missed by 300 draws with a chance of
// (5/6)^300, about 10^-24, so a missing id means a wrong query and not bad luck.
constexpr int kDraws = 300;

// Writes one skill as JSON, the same for the skill table and for the lists of the schools. The
// scope and target must be names the enums know. Some check cases search a table for this exact
// text, so a change of spacing or field order has to come through this function.
std::string Skill(int id, const char* scope, const char* target, bool role = false) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": "技)" + std::to_string(id) +
           R"(", "EffectScope": ")" + scope + R"(", "EffectTarget": ")" + target + R"(", "IsRoleLimit": )" +
           (role ? "true" : "false") + "}";
}

// Skills by kind: 1 enemy one card, 2 enemy column, 3 own side all, 4 self, 5 own one card, 6 a role
// skill on the enemy.
const std::string kSkills = "[" + Skill(1, "AimCard", "Enemy") + "," + Skill(2, "Col", "Enemy") + "," +
                            Skill(3, "All", "Self") + "," + Skill(4, "Self", "Self") + "," +
                            Skill(5, "AimCard", "Self") + "," + Skill(6, "All", "Enemy", true) + "]";

// ShuXiu and TiXiu know every skill, QiXiu is left out; ShuXiu Xian is 3 to 5, TiXiu Xian 10 to 12.
// The Default pack gives only You cards, DaQianShiJie only Xian.
const std::string kLevels = R"({"CardLevelDatas": [
    {"CurCardType": "ShuXiu", "CardLevelParts": [{"Level": "Fan", "PowerValue": {"MinValue": 1, "MaxValue": 2}},
        {"Level": "You", "PowerValue": {"MinValue": 2, "MaxValue": 3}},
        {"Level": "Xian", "PowerValue": {"MinValue": 3, "MaxValue": 5}}], "SkillItemDatas": )" +
                            kSkills + R"(},
    {"CurCardType": "TiXiu", "CardLevelParts": [{"Level": "Fan", "PowerValue": {"MinValue": 4, "MaxValue": 6}},
        {"Level": "You", "PowerValue": {"MinValue": 7, "MaxValue": 9}},
        {"Level": "Xian", "PowerValue": {"MinValue": 10, "MaxValue": 12}}], "SkillItemDatas": )" +
                            kSkills + R"(}],
  "CardPackDatas": [
    {"PackType": "Default", "CardPackPowerParts": [{"Level": "Fan", "PowerValue": 0}, {"Level": "You", "PowerValue": 5}]},
    {"PackType": "DaQianShiJie", "CardPackPowerParts": [{"Level": "Xian", "PowerValue": 1}]}]})";

// Tags 1 and 2 leave IsRoleLimit out and so count as ordinary; 3 is the one role tag.
const char* kTags = R"({"CardTagItemDatas": [{"Id": 1, "Name": "剑心"}, {"Id": 2, "Name": "逍遥"},
    {"Id": 3, "IsRoleLimit": true, "Name": "天命"}]})";

// Card 7 is an authored role card of grade You with skill 6.
const char* kCards = R"({"BaseItemList": [{"Id": 7, "Name": "剑冢守墓人", "Description": "守着万剑之冢。",
    "IsRoleLimit": true, "Type": "TiXiu", "Level": "You", "CardCloudLv": 9, "CardHighLv": 9,
    "PowerValue": {"MinValue": 7, "MaxValue": 9}, "TagId": 3, "RoleImagePath": "JueSe0_1",
    "CardSkillDatas": [{"Id": 6, "Name": "技6", "EffectScope": "All", "EffectTarget": "Enemy", "IsRoleLimit": true}]}]})";

// The distinct results of kDraws calls. It takes a std::function, so the tests can hand it lambdas
// that other lambdas return.
std::set<int> IdsDrawn(const std::function<int()>& draw) {
    std::set<int> ids;
    for (int i = 0; i < kDraws; ++i) ids.insert(draw());
    return ids;
}

// Loading is a method of its own and not part of SetUp, because several tests need the tables
// absent, empty or filled with other rows.
class CardQueriesTest : public AchieveTableTest {
protected:
    void LoadCardTables() {
        Load(ConfigType::CardLevelConfig, kLevels);
        Load(ConfigType::CardTagConfig, kTags);
        Load(ConfigType::CardSkillConfig, R"({"BaseItemList": )" + kSkills + "}");
        Load(ConfigType::CardConfig, kCards);
        // A random card starts from a generated character, and that needs character templates to
        // choose from. Ids 4 and 5 are the ones the tests later expect to be passed to the maker.
        RegisterTemplates({4, 5});
    }
};

// These queries answer null, a count of 0 or a tag of -1 while no table is loaded. Callers may
// rely on that, so none of them may start to throw.
TEST_F(CardQueriesTest, GuardedQueriesGiveTheirDefaultsWithoutTables) {
    EXPECT_EQ(ConfigDataMgr::GetCardConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandCardData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAimCardDataById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAimCardLevelDataByCardType(CardType::TiXiu), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCardLevelDataByLevel(CardType::TiXiu, CardLevel::Fan), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCardPackPowerPartByType(CardPackType::Default), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCardShopItemCount(), 0);
    EXPECT_EQ(ConfigDataMgr::GetCardShopItemDataById(0), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandCardTagId(false, 1), -1);
    EXPECT_EQ(ConfigDataMgr::GetAimTagDataByTagId(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAllCardSkillItemDatas(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCardSkillItemDataById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandCardSkillItemData(false, false), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandSkillItemDataByCardType(CardType::TiXiu), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType::Primary), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAllBFLevelDatas(), nullptr);
    // No card row can be found, so the maker gives null before it needs a character.
    EXPECT_EQ(ConfigDataMgr::CreateAimCardById(7), nullptr);
}

// These queries throw ConfigQueryError when their table is absent, in contrast to the guarded ones
// above. Moving a query from one group to the other changes what its callers have to handle.
TEST_F(CardQueriesTest, UnguardedQueriesFailWithoutTheirTable) {
    EXPECT_THROW(ConfigDataMgr::GetCardPowerValueByLevel(CardType::TiXiu, CardLevel::Fan), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetCardBattleEventGuid(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetAIAimLevelXianCardCountRange(AILevelType::Easy), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::Primary, true), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType::Primary, true), ConfigQueryError);
}

TEST_F(CardQueriesTest, EmptyListsGiveTheirDefaults) {
    Load(ConfigType::CardLevelConfig, R"({"CardLevelDatas": []})");
    Load(ConfigType::CardSkillConfig, R"({"BaseItemList": []})");
    Load(ConfigType::CardTagConfig, R"({"CardTagItemDatas": []})");
    Load(ConfigType::BFLevelConfig, R"({"BfLevelItemDatas": []})");
    // An empty list of schools gives 0, though the same call throws without the table and also
    // throws when the list has entries but not the school asked for.
    EXPECT_EQ(ConfigDataMgr::GetCardPowerValueByLevel(CardType::TiXiu, CardLevel::Fan), 0);
    EXPECT_EQ(ConfigDataMgr::GetCardLevelDataByLevel(CardType::TiXiu, CardLevel::Fan), nullptr);
    // An empty list is reported as null and not as a pointer to an empty list, so a caller that
    // gets a list has at least one entry. GetAllBFLevelDatas below does the same.
    EXPECT_EQ(ConfigDataMgr::GetAllCardSkillItemDatas(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandCardSkillItemData(false, false), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandCardTagId(false, 1), -1);
    EXPECT_EQ(ConfigDataMgr::GetAllBFLevelDatas(), nullptr);
}

TEST_F(CardQueriesTest, PowerRangeOfASchoolAndGrade) {
    LoadCardTables();
    CardLevelItemData* range = ConfigDataMgr::GetCardLevelDataByLevel(CardType::ShuXiu, CardLevel::Xian);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->PowerValue.MinValue, 3);
    // Compares addresses: the result points into the table, where Xian is the third part of
    // ShuXiu. It is valid only as long as the loaded table, so it must not be kept across a
    // Reload.
    EXPECT_EQ(range, &ConfigDataMgr::GetAimCardLevelDataByCardType(CardType::ShuXiu)->CardLevelParts[2]);
    // A school without a part is missing data; QiXiu has none here.
    EXPECT_THROW(ConfigDataMgr::GetCardLevelDataByLevel(CardType::QiXiu, CardLevel::Fan), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetCardPowerValueByLevel(CardType::QiXiu, CardLevel::Fan), ConfigQueryError);
    // Looking up the school itself answers null for the missing QiXiu, while the two queries for
    // one of its grades throw.
    EXPECT_EQ(ConfigDataMgr::GetAimCardLevelDataByCardType(CardType::QiXiu), nullptr);
}

TEST_F(CardQueriesTest, PowerIsDrawnOverTheWholeRangeBothEndsIncluded) {
    LoadCardTables();
    // ShuXiu Xian has the range 3 to 5, so all of 3, 4 and 5 must occur. A draw that left out the
    // upper end would never give 5 and fail here.
    std::set<int> drawn =
        IdsDrawn([] { return ConfigDataMgr::GetCardPowerValueByLevel(CardType::ShuXiu, CardLevel::Xian); });
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));
}

TEST_F(CardQueriesTest, TagsAreDrawnOfTheAskedKind) {
    LoadCardTables();
    // The first argument chooses between role tags and ordinary ones, and neither kind may leak
    // into the other. The second must be positive: with 0 or -2 the answer is -1 even though
    // fitting tags exist.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandCardTagId(false, 1); }), (std::set<int>{1, 2}));
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandCardTagId(true, 3); }), (std::set<int>{3}));
    EXPECT_EQ(ConfigDataMgr::GetRandCardTagId(true, 0), -1);
    EXPECT_EQ(ConfigDataMgr::GetRandCardTagId(false, -2), -1);
    EXPECT_EQ(ConfigDataMgr::GetAimTagDataByTagId(3)->Name, "天命");
    EXPECT_EQ(ConfigDataMgr::GetAimTagDataByTagId(9), nullptr);

    // The list now has a tag, but none of the kind asked for. That is an error, whereas an empty
    // list gives -1.
    Reload(ConfigType::CardTagConfig, R"({"CardTagItemDatas": [{"Id": 3, "IsRoleLimit": true}]})");
    EXPECT_THROW(ConfigDataMgr::GetRandCardTagId(false, 1), ConfigQueryError);
}

TEST_F(CardQueriesTest, SkillsAreDrawnOfTheAskedKind) {
    LoadCardTables();
    // The inner lambda runs after the outer one has returned, so it must copy both flags;
    // references to them would be dangling by then.
    auto draw = [](bool isLimit, bool isSkillCard) {
        return [=] { return ConfigDataMgr::GetRandCardSkillItemData(isLimit, isSkillCard)->Id; };
    };
    EXPECT_EQ(IdsDrawn(draw(false, false)), (std::set<int>{1, 2, 3, 4, 5}));
    // With isSkillCard set, skill 4 drops out because its scope is Self. Skill 3 stays: its target
    // is its own side, but its scope is All.
    EXPECT_EQ(IdsDrawn(draw(false, true)), (std::set<int>{1, 2, 3, 5}));
    EXPECT_EQ(IdsDrawn(draw(true, true)), (std::set<int>{6}));
    EXPECT_EQ(ConfigDataMgr::GetCardSkillItemDataById(4)->EffectScope, CardEffectScope::Self);
    EXPECT_EQ(ConfigDataMgr::GetAllCardSkillItemDatas()->size(), 6u);

    // The single skill left has the scope Self, so nothing remains for a skill card and the query
    // throws instead of giving null.
    Reload(ConfigType::CardSkillConfig, R"({"BaseItemList": [)" + Skill(4, "Self", "Self") + "]}");
    EXPECT_THROW(ConfigDataMgr::GetRandCardSkillItemData(false, true), ConfigQueryError);
}

TEST_F(CardQueriesTest, EachSchoolDrawsTheSkillsOfItsKind) {
    LoadCardTables();
    auto ofType = [](CardType type) {
        // Copies the type for the same reason as above: the returned lambda outlives the
        // parameter.
        return [type] { return ConfigDataMgr::GetRandSkillItemDataByCardType(type)->Id; };
    };
    // Spell cards act on the enemy, never on themselves.
    EXPECT_EQ(IdsDrawn(ofType(CardType::ShuXiu)), (std::set<int>{1, 2, 6}));
    // Body cards may carry any skill.
    EXPECT_EQ(IdsDrawn(ofType(CardType::TiXiu)), (std::set<int>{1, 2, 3, 4, 5, 6}));
    // A type without a school entry gives null: None has none by nature, and QiXiu has none in
    // this table.
    EXPECT_EQ(ConfigDataMgr::GetRandSkillItemDataByCardType(CardType::None), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandSkillItemDataByCardType(CardType::QiXiu), nullptr);

    // Of the three QiXiu skills, 4 drops out for its scope Self and 1 for its target Enemy, which
    // leaves 3. ShuXiu gets just an own-side skill, so its entry exists but holds nothing it may
    // draw, and that throws instead of giving null.
    Reload(ConfigType::CardLevelConfig,
           R"({"CardLevelDatas": [{"CurCardType": "QiXiu", "SkillItemDatas": [)" + Skill(3, "All", "Self") +
               "," + Skill(4, "Self", "Self") + "," + Skill(1, "AimCard", "Enemy") + R"(]},
        {"CurCardType": "ShuXiu", "SkillItemDatas": [)" +
               Skill(3, "All", "Self") + "]}]}");
    // Qi cards strengthen their own side, never themselves.
    EXPECT_EQ(IdsDrawn(ofType(CardType::QiXiu)), (std::set<int>{3}));
    EXPECT_THROW(ConfigDataMgr::GetRandSkillItemDataByCardType(CardType::ShuXiu), ConfigQueryError);
}

TEST_F(CardQueriesTest, ShopEntriesAreCountedAndFoundById) {
    // Shop ids count from 0, so 0 is a real entry, and with two entries the id 2 is already past
    // the end.
    Load(ConfigType::CardShopConfig, R"({"BaseItemList": [{"Id": 0, "CurCardPackType": "DaQianShiJie"},
        {"Id": 1, "CurCardPackType": "ChaoQunJueLun"}]})");
    EXPECT_EQ(ConfigDataMgr::GetCardShopItemCount(), 2);
    EXPECT_EQ(ConfigDataMgr::GetCardShopItemDataById(1)->CurCardPackType, CardPackType::ChaoQunJueLun);
    EXPECT_EQ(ConfigDataMgr::GetCardShopItemDataById(2), nullptr);
}

// Follows a random card from the generated character to its fields. The maker hands out
// maker.next, so what is set there decides the type, the power range and the picture of the card.
TEST_F(CardQueriesTest, RandomCardOfNoSetTypeFollowsTheCharactersProfession) {
    LoadCardTables();
    maker.next.professionId = 0;
    maker.next.sex = SexType::Female;
    maker.next.headSymbol = 21;
    // The type None leaves the choice to the character: profession 0 makes a ShuXiu card. Xian is
    // passed on purpose although setCardLevel is false, to show that it has no effect.
    auto card = ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::None, false, CardLevel::Xian);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Type, CardType::ShuXiu);
    // The Default pack gives only You cards; setLevel is not used without setCardLevel.
    EXPECT_EQ(card->Level, CardLevel::You);
    // The range of ShuXiu You, 2 to 3. Had the passed Xian been used, it would be 3 to 5.
    EXPECT_EQ(card->PowerValue.MinValue, 2);
    EXPECT_EQ(card->PowerValue.MaxValue, 3);
    // The name and the two levels are not set in this test but come from the character the fixture
    // prepares, so they have to follow any change made there.
    EXPECT_EQ(card->Name, "林青");
    EXPECT_EQ(card->CardCloudLv, 2);
    EXPECT_EQ(card->CardHighLv, 7);
    // The path of a Female character is JueSe0_ followed by its headSymbol, here 21.
    EXPECT_EQ(card->RoleImagePath, "JueSe0_21");
    // A generated card gets one of the ordinary tags, 1 or 2, and not the role tag 3.
    EXPECT_TRUE(card->TagId == 1 || card->TagId == 2) << card->TagId;
    ASSERT_EQ(card->CardSkillDatas.size(), 1u);
    // Which skill comes is random, but each one a ShuXiu card may draw is aimed at the enemy, so
    // the target can be checked without fixing the id.
    EXPECT_EQ(card->CardSkillDatas[0]->EffectTarget, CardEffectTarget::Enemy);
    // Exactly one character is generated per card, from one of the two registered templates.
    ASSERT_EQ(maker.templates.size(), 1u);
    EXPECT_TRUE(maker.templates[0] == 4 || maker.templates[0] == 5);
    EXPECT_EQ(ConfigDataMgr::GetCardConfig()->BaseItemList.size(), 1u) << "a generated card is no table row";
}

// A set type changes the type of the card but not the source of its power. The Default pack has no
// odds for Xian, yet the level is kept, because setCardLevel is true.
TEST_F(CardQueriesTest, RandomCardOfASetTypeAndLevelKeepsThePowerOfTheProfession) {
    LoadCardTables();
    maker.next.professionId = 0;
    auto card = ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::TiXiu, true, CardLevel::Xian);
    EXPECT_EQ(card->Type, CardType::TiXiu);
    EXPECT_EQ(card->Level, CardLevel::Xian);
    // The power range is the ShuXiu character's, not the TiXiu card's.
    EXPECT_EQ(card->PowerValue.MinValue, 3);
    EXPECT_EQ(card->PowerValue.MaxValue, 5);
    // Every call makes a new object. The first card is still held here, so its address cannot have
    // been used again and the comparison is sound.
    EXPECT_NE(ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::TiXiu, true, CardLevel::Xian),
              card);
}

TEST_F(CardQueriesTest, CardMakersFailOnMissingData) {
    LoadCardTables();
    // Profession 1 is TiXiu, which has ranges and skills in these tables, so the next two failures
    // come from the packs alone.
    maker.next.professionId = 1;
    // No odds for this pack, even when the level is given.
    EXPECT_THROW(
        ConfigDataMgr::CreateRandCard(CardPackType::ChaoQunJueLun, CardType::None, true, CardLevel::Fan),
        ConfigQueryError);
    // A card of a given character needs the odds of its pack just as a random one does.
    EXPECT_THROW(ConfigDataMgr::CreateAimRoleCard(CardPackType::HongChenGunGun, maker.next),
                 ConfigQueryError);
    // A QiXiu character has no power range here.
    maker.next.professionId = 2;
    // The card type TiXiu does have a range, but the range is looked up by the profession, so the
    // call must still fail.
    EXPECT_THROW(ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::TiXiu, false, CardLevel::Fan),
                 ConfigQueryError);
    // A card never comes without its skill: QiXiu has no skills here.
    maker.next.professionId = 1;
    // The power range of profession 1 is found, so this call gets as far as the skill. The skill
    // query answers null for a missing school, and the maker must turn that into an error.
    EXPECT_THROW(ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::QiXiu, false, CardLevel::Fan),
                 ConfigQueryError);

    // Keeps the fake so that it can be installed again; without that the last check would fail for
    // want of a maker and prove nothing about templates.
    FakeCardMaker* installed = &maker;
    ICardMakerContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::None, false, CardLevel::Fan),
                 ConfigQueryError);
    ICardMakerContext::Install(installed);
    // Starts afresh with the level table alone. The maker is back and the pack has its odds, but
    // the templates registered by LoadCardTables are gone, and that alone must make the call fail.
    Reload(ConfigType::CardLevelConfig, kLevels);
    EXPECT_THROW(ConfigDataMgr::CreateRandCard(CardPackType::Default, CardType::None, false, CardLevel::Fan),
                 ConfigQueryError)
        << "no character templates";
}

// The character is handed in, so its name, levels and picture must appear on the card and the
// maker must stay unused.
TEST_F(CardQueriesTest, RoleCardIsMadeOfTheGivenCharacter) {
    LoadCardTables();
    FakeCardRole role;
    role.name = "苏婉";
    role.professionId = 1;
    role.sex = SexType::Female;
    role.headSymbol = 3;
    role.cloudLv = 4;
    role.highLv = 10;
    auto card = ConfigDataMgr::CreateAimRoleCard(CardPackType::DaQianShiJie, role);
    EXPECT_EQ(card->Name, "苏婉");
    EXPECT_EQ(card->Type, CardType::TiXiu);
    // The DaQianShiJie pack gives only Xian, so the grade is certain although it is drawn, and
    // profession 1 then makes the range begin at 10.
    EXPECT_EQ(card->Level, CardLevel::Xian);
    EXPECT_EQ(card->PowerValue.MinValue, 10);
    EXPECT_EQ(card->CardCloudLv, 4);
    EXPECT_EQ(card->CardHighLv, 10);
    EXPECT_EQ(card->RoleImagePath, "JueSe0_3");
    EXPECT_EQ(card->CardSkillDatas.size(), 1u);
    EXPECT_TRUE(maker.templates.empty()) << "no character is generated";
}

TEST_F(CardQueriesTest, AuthoredCardIsCompletedOnACopyAndTheTableRowStaysAsAuthored) {
    LoadCardTables();
    // The authored card is TiXiu. A character of profession 0 makes the new card ShuXiu, so a
    // field left from the row can be told from a new one.
    maker.next.professionId = 0;
    std::shared_ptr<CardItemData> row = ConfigDataMgr::GetAimCardDataById(7);
    // Remembers the skill object of the row, so that the test can later tell whether the row's
    // list still holds that very object and not merely an equal one.
    std::shared_ptr<CardSkillItemData> authoredSkill = row->CardSkillDatas[0];

    auto card = ConfigDataMgr::CreateAimCardById(7);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card, row);
    // The id, description, role mark and grade are taken over from the row; the name, type, power
    // range, picture and skill are made anew.
    EXPECT_EQ(card->Id, 7);
    EXPECT_EQ(card->Description, "守着万剑之冢。");
    EXPECT_TRUE(card->IsRoleLimit);
    EXPECT_EQ(card->Level, CardLevel::You);
    EXPECT_EQ(card->Name, "林青");
    EXPECT_EQ(card->Type, CardType::ShuXiu);
    // The kept grade You is combined with the new school: ShuXiu You starts at 2, where the row
    // says 7.
    EXPECT_EQ(card->PowerValue.MinValue, 2);
    EXPECT_EQ(card->RoleImagePath, "JueSe1_12");
    ASSERT_EQ(card->CardSkillDatas.size(), 1u);
    // The new skill is one for any card.
    EXPECT_FALSE(card->CardSkillDatas[0]->IsRoleLimit);

    // The copy must not share changeable parts with the row. If the maker wrote through to it,
    // every later card with this id would start from changed data.
    EXPECT_EQ(row->Name, "剑冢守墓人");
    EXPECT_EQ(row->Type, CardType::TiXiu);
    EXPECT_EQ(row->CardHighLv, 9);
    EXPECT_EQ(row->PowerValue.MinValue, 7);
    EXPECT_EQ(row->TagId, 3);
    EXPECT_EQ(row->RoleImagePath, "JueSe0_1");
    ASSERT_EQ(row->CardSkillDatas.size(), 1u);
    EXPECT_EQ(row->CardSkillDatas[0], authoredSkill);
    // An id without a row gives null with the table loaded, just as it does without it.
    EXPECT_EQ(ConfigDataMgr::CreateAimCardById(8), nullptr);
}

// Level Primary pays Money of 10 x wins; from 3 wins on its pools also hold a ticket; the five-win pool
// holds two tickets, the first of the HongChenGunGun pack.
std::string Pool(int wins) {
    // For example, 2 wins give Money 20 alone, and 3 wins give Money 30 and then a ticket.
    std::string pool = R"({"RewardType": "Money", "Value": )" + std::to_string(10 * wins) + "}";
    if (wins >= 3)
        pool += R"(, {"RewardType": "CardTicket", "Value": 1, "CurCardTicketType": "DaQianShiJie"})";
    // The ticket goes in front, so the five-win pool is ticket, Money 50, ticket. The five-win
    // test refers to these places by index, so the order must stay.
    if (wins == 5)
        pool = R"({"RewardType": "CardTicket", "Value": 1, "CurCardTicketType": "HongChenGunGun"}, )" + pool;
    return pool;
}

// With lastWins 4 the Primary level lacks its five-win row. High has just that row, and its pool
// holds Exp and no ticket, which serves the cases of a missing win count and a missing ticket.
std::string BattleFields(int lastWins = 5) {
    std::string rewards;
    for (int wins = 1; wins <= lastWins; ++wins)
        rewards += std::string(rewards.empty() ? "" : ",") + R"({"WinCount": )" + std::to_string(wins) +
                   R"(, "RewardPool": [)" + Pool(wins) + "]}";
    return R"({"BfLevelItemDatas": [{"BFLevel": "Primary", "Cost": 100, "BFRewards": [)" + rewards + R"(]},
        {"BFLevel": "High", "Cost": 2000, "BFRewards": [{"WinCount": 5, "RewardPool": [{"RewardType": "Exp", "Value": 1}]}]}],
      "AICardLimitDatas": [{"CurAILevelType": "Hard", "CurCardLevel": "Xian", "CardCountPart": {"MinCount": 1, "MaxCount": 2}}],
      "CardBattleEventGuid": "9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c"})";
}

TEST_F(CardQueriesTest, BattleFieldLevelsAndTheirFacts) {
    Load(ConfigType::BFLevelConfig, BattleFields());
    EXPECT_EQ(ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType::High)->Cost, 2000);
    // The table is loaded but has no Middle level, and that gives null, not an error.
    EXPECT_EQ(ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType::Middle), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAllBFLevelDatas()->size(), 2u);
    EXPECT_EQ(ConfigDataMgr::GetCardBattleEventGuid(), "9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c");
    // The pair is the smallest and largest count, in that order. A difficulty without an entry
    // throws, the same as a missing table does.
    EXPECT_EQ(ConfigDataMgr::GetAIAimLevelXianCardCountRange(AILevelType::Hard), std::make_pair(1, 2));
    EXPECT_THROW(ConfigDataMgr::GetAIAimLevelXianCardCountRange(AILevelType::Easy), ConfigQueryError);
}

TEST_F(CardQueriesTest, FiveRewardsInWinOrderWithTicketsOnlyWhenAllowed) {
    Load(ConfigType::BFLevelConfig, BattleFields());
    std::set<RewardType> kindsWithTickets;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<RewardData*> without =
            ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::Primary, false);
        // Must be an ASSERT: the loop below reads five entries and would run past the end of a
        // shorter list.
        ASSERT_EQ(without.size(), 5u);
        for (int wins = 1; wins <= 5; ++wins) {
            EXPECT_EQ(without[wins - 1]->RewardType, RewardType::Money);
            // Entry 0 is for one win, so the reward for 3 wins is at index 2 and pays 30. The
            // pools from 3 wins on also hold tickets, so Money in each place shows that the
            // tickets were left out.
            EXPECT_EQ(without[wins - 1]->Value, 10 * wins);
        }
        // With tickets allowed the choice is random, so the kinds are collected over all rounds
        // and both must have come up by the end.
        for (RewardData* r : ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::Primary, true))
            kindsWithTickets.insert(r->RewardType);
    }
    EXPECT_EQ(kindsWithTickets, (std::set<RewardType>{RewardType::Money, RewardType::CardTicket}));
    EXPECT_THROW(ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::Middle, true), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::High, true), ConfigQueryError)
        << "no rewards for one win";

    // All five win counts are needed: with the last row gone, the list of five throws as a whole,
    // and so does the query for five wins.
    Reload(ConfigType::BFLevelConfig, BattleFields(4));
    EXPECT_THROW(ConfigDataMgr::GetBFRewardDatasByBFLevelType(BFLevelType::Primary, true), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType::Primary, false), ConfigQueryError);
}

TEST_F(CardQueriesTest, FiveWinRewardIsTheTicketUntilOneWasWonToday) {
    Load(ConfigType::BFLevelConfig, BattleFields());
    // The pool inside the table itself, so that results can be compared by address. Index 4 is the
    // row of five wins. The reference holds as long as the table is not reloaded.
    auto& pool = ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType::Primary)->BFRewards[4].RewardPool;
    // Without a ticket won today nothing is random: each call must give the first ticket of the
    // pool.
    for (int i = 0; i < kDraws; ++i)
        ASSERT_EQ(ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType::Primary, false), &pool[0]);
    int tickets = 0;
    // One ticket in nine over 9 x 300 draws gives about 300, with a standard deviation of about
    // 16. The bounds of 150 and 600 are far enough away that chance does not fail the test.
    for (int i = 0; i < 9 * kDraws; ++i) {
        RewardData* r = ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType::Primary, true);
        if (r == &pool[0]) {
            ++tickets;
        } else {
            // What is not the first ticket must be the Money reward at index 1. An ASSERT stops
            // the loop at the first wrong result instead of repeating it thousands of times.
            ASSERT_EQ(r, &pool[1]) << "the other ticket is never given";
        }
    }
    // One in nine: about kDraws tickets.
    EXPECT_GT(tickets, kDraws / 2);
    EXPECT_LT(tickets, 2 * kDraws);
    // A five-win pool without a ticket has nothing to give before a ticket was won.
    EXPECT_EQ(ConfigDataMgr::GetFiveWinRewardByBFLevelType(BFLevelType::High, false), nullptr);
}

// One table text and the exact problems its check must report, in order. An empty list means that
// the table passes.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class CardTableCheckTest : public AchieveTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CardTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// The skills of the schools name rows of the skill table, which a check of one table does not load.
const char* kSkillsNotLoaded =
    "CardLevelConfig: CardLevelDatas[].SkillItemDatas[].Id: names rows of CardSkillConfig, which is not "
    "loaded";

// The text with the first `from` made `to`.
std::string Replaced(std::string json, const std::string& from, const std::string& to) {
    // Finds the first place only, so a change to a full table hits its first entry: the grade You
    // is lost by ShuXiu alone, and the four-win row by Primary alone.
    std::size_t at = json.find(from);
    // A text without `from` is no JSON any more, so the case fails on loading.
    if (at == std::string::npos) return json + " missing: " + from;
    return json.replace(at, from.size(), to);
}

// Every school with every grade and a skill of its kind, and every pack.
std::string FullLevels() {
    std::string parts;
    for (const char* type : {"ShuXiu", "TiXiu", "QiXiu"}) {
        // The skill must fit the school, or the full table would report problems of its own: QiXiu
        // needs one for its own side, the other two one against the enemy.
        std::string skill =
            std::string(type) == "QiXiu" ? Skill(3, "All", "Self") : Skill(1, "AimCard", "Enemy");
        parts += std::string(parts.empty() ? "" : ",") + R"({"CurCardType": ")" + type +
                 R"(", "CardLevelParts": [{"Level": "Fan", "PowerValue": {"MinValue": 1, "MaxValue": 2}},
                 {"Level": "You", "PowerValue": {"MinValue": 2, "MaxValue": 3}},
                 {"Level": "Xian", "PowerValue": {"MinValue": 3, "MaxValue": 4}}], "SkillItemDatas": [)" +
                 skill + "]}";
    }
    std::string packs;
    // One grade per pack is enough to pass; the check asks that each pack has odds, not that it
    // covers every grade.
    for (const char* pack : {"Default", "DaQianShiJie", "HongChenGunGun", "ChaoQunJueLun"})
        packs += std::string(packs.empty() ? "" : ",") + R"({"PackType": ")" + pack +
                 R"(", "CardPackPowerParts": [{"Level": "Fan", "PowerValue": 1}]})";
    return R"({"CardLevelDatas": [)" + parts + R"(], "CardPackDatas": [)" + packs + "]}";
}

// A battle-field table with nothing to report, from which the cases below each take or change a
// piece. All three levels need win counts 1 to 5, and the five-win pool needs both a ticket and
// some other reward.
std::string FullBattleFields() {
    std::string levels;
    for (const char* level : {"Primary", "Middle", "High"}) {
        std::string rewards;
        // Five wins pay a ticket too: the upper levels' first five-win reward of a day is the ticket.
        for (int wins = 1; wins <= 5; ++wins)
            rewards += std::string(rewards.empty() ? "" : ",") + R"({"WinCount": )" + std::to_string(wins) +
                       R"(, "RewardPool": [{"RewardType": "Money", "Value": 1})" +
                       (wins == 5 ? R"(, {"RewardType": "CardTicket", "Value": 1})" : "") + "]}";
        levels += std::string(levels.empty() ? "" : ",") + R"({"BFLevel": ")" + level +
                  R"(", "BFRewards": [)" + rewards + "]}";
    }
    // The three difficulties carry no counts and still pass, as the check asks for an entry of
    // each.
    return R"({"BfLevelItemDatas": [)" + levels + R"(], "AICardLimitDatas": [
        {"CurAILevelType": "Easy"}, {"CurAILevelType": "Middle"}, {"CurAILevelType": "Hard"}],
        "CardBattleEventGuid": "9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c"})";
}

// Most failing cases change one spot of a full table, so the expected list names just that fault.
// The changed entry is renamed, not removed, which keeps the JSON well formed: QiXiu made a second
// TiXiu reports the missing QiXiu and nothing about the double. Each CardLevelConfig case also
// lists kSkillsNotLoaded first, since one table is checked alone. The shop case with ids 0 and 2
// fails at index 1, because an id must equal its position there. The last case nests two changes
// and expects both reports, the difficulty before the event.
INSTANTIATE_TEST_SUITE_P(
    Tables, CardTableCheckTest,
    ::testing::Values(
        CheckCase{
            "every school, grade and pack", ConfigType::CardLevelConfig, FullLevels(), {kSkillsNotLoaded}},
        CheckCase{"a school is missing",
                  ConfigType::CardLevelConfig,
                  Replaced(FullLevels(), R"("CurCardType": "QiXiu")", R"("CurCardType": "TiXiu")"),
                  {kSkillsNotLoaded, "CardLevelConfig: CardLevelDatas: no entry of CurCardType QiXiu"}},
        CheckCase{
            "a grade is missing",
            ConfigType::CardLevelConfig,
            Replaced(FullLevels(), R"({"Level": "You", "PowerValue": {"MinValue": 2, "MaxValue": 3}})",
                     R"({"Level": "Fan", "PowerValue": {"MinValue": 2, "MaxValue": 3}})"),
            {kSkillsNotLoaded, "CardLevelConfig: CardLevelDatas: ShuXiu has no power range of Level You"}},
        CheckCase{
            "a range is upside down",
            ConfigType::CardLevelConfig,
            Replaced(FullLevels(), R"({"MinValue": 1, "MaxValue": 2})", R"({"MinValue": 3, "MaxValue": 2})"),
            {kSkillsNotLoaded,
             "CardLevelConfig: CardLevelDatas: ShuXiu Fan: PowerValue.MinValue is above MaxValue"}},
        CheckCase{"a spell school without an enemy skill",
                  ConfigType::CardLevelConfig,
                  Replaced(FullLevels(), Skill(1, "AimCard", "Enemy"), Skill(1, "Self", "Enemy")),
                  {kSkillsNotLoaded, "CardLevelConfig: CardLevelDatas: ShuXiu has no skill of its kind"}},
        CheckCase{"a pack without odds",
                  ConfigType::CardLevelConfig,
                  Replaced(FullLevels(),
                           R"("ChaoQunJueLun", "CardPackPowerParts": [{"Level": "Fan", "PowerValue": 1}])",
                           R"("ChaoQunJueLun", "CardPackPowerParts": [])"),
                  {kSkillsNotLoaded, "CardLevelConfig: CardPackDatas: no odds of PackType ChaoQunJueLun"}},
        CheckCase{"shop ids from 0",
                  ConfigType::CardShopConfig,
                  R"({"BaseItemList": [{"Id": 0, "CurCardPackType": "DaQianShiJie"},
                      {"Id": 1, "CurCardPackType": "HongChenGunGun"}]})",
                  {}},
        CheckCase{"a shop id the page never asks for",
                  ConfigType::CardShopConfig,
                  R"({"BaseItemList": [{"Id": 0, "CurCardPackType": "DaQianShiJie"},
                      {"Id": 2, "CurCardPackType": "HongChenGunGun"}]})",
                  {"CardShopConfig: BaseItemList[1].Id: 2 where the shop page asks for 1"}},
        CheckCase{"only role tags",
                  ConfigType::CardTagConfig,
                  R"({"CardTagItemDatas": [{"Id": 1, "IsRoleLimit": true}, {"Id": 1, "IsRoleLimit": true}]})",
                  {"CardTagConfig: CardTagItemDatas[1].Id: 1 is already the Id of CardTagItemDatas[0]",
                   "CardTagConfig: CardTagItemDatas: no tag with IsRoleLimit false"}},
        CheckCase{"only role skills",
                  ConfigType::CardSkillConfig,
                  R"({"BaseItemList": [)" + Skill(6, "All", "Enemy", true) + "]}",
                  {"CardSkillConfig: BaseItemList: no skill with IsRoleLimit false"}},
        CheckCase{"a card without its skill",
                  ConfigType::CardConfig,
                  R"({"BaseItemList": [{"Id": 1, "Type": "TiXiu", "Level": "Fan", "TagId": -1}]})",
                  {"CardConfig: BaseItemList[0].CardSkillDatas: a card needs its skill"}},
        CheckCase{
            "every battle-field level pays 1 to 5 wins", ConfigType::BFLevelConfig, FullBattleFields(), {}},
        CheckCase{"a level is missing",
                  ConfigType::BFLevelConfig,
                  Replaced(FullBattleFields(), R"("BFLevel": "Middle")", R"("BFLevel": "SBBattle")"),
                  {"BFLevelConfig: BfLevelItemDatas: no level Middle"}},
        CheckCase{"a win count is missing",
                  ConfigType::BFLevelConfig,
                  Replaced(FullBattleFields(), R"({"WinCount": 4,)", R"({"WinCount": 6,)"),
                  {"BFLevelConfig: BfLevelItemDatas: Primary has no rewards for 4 wins"}},
        CheckCase{"a pool of tickets only",
                  ConfigType::BFLevelConfig,
                  Replaced(FullBattleFields(), R"({"WinCount": 5, "RewardPool": [{"RewardType": "Money")",
                           R"({"WinCount": 5, "RewardPool": [{"RewardType": "CardTicket")"),
                  {"BFLevelConfig: BfLevelItemDatas: Primary has no reward but card tickets for 5 wins"}},
        CheckCase{"five wins without a ticket",
                  ConfigType::BFLevelConfig,
                  Replaced(FullBattleFields(), R"(, {"RewardType": "CardTicket", "Value": 1})", ""),
                  {"BFLevelConfig: BfLevelItemDatas: Primary has no card ticket for 5 wins"}},
        CheckCase{
            "an opponent strength out of its place",
            ConfigType::BFLevelConfig,
            Replaced(FullBattleFields(), R"("BFLevel": "High", "BFRewards")",
                     R"("BFLevel": "High", "AILevelDatas": [{"CurAILevelType": "Middle"},
                              {"CurAILevelType": "Hard"}], "BFRewards")"),
            {"BFLevelConfig: BfLevelItemDatas[2].AILevelDatas[0].CurAILevelType: Middle stands at position 0",
             "BFLevelConfig: BfLevelItemDatas[2].AILevelDatas[1].CurAILevelType: Hard stands at position 1"}},
        CheckCase{"a difficulty without its top-grade count and no event",
                  ConfigType::BFLevelConfig,
                  Replaced(Replaced(FullBattleFields(), R"({"CurAILevelType": "Hard"})",
                                    R"({"CurAILevelType": "Easy"})"),
                           R"("9d1de2a0-5d15-4a2f-b2ee-4e4519f9919c")", R"("")"),
                  {"BFLevelConfig: AICardLimitDatas: no entry of CurAILevelType Hard",
                   "BFLevelConfig: CardBattleEventGuid: empty"}}));

}  // namespace
}  // namespace config_tests
