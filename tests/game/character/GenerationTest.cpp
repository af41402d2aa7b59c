/*
 * Checks how characters are generated: class, name, level, starting values, growth, portrait,
 * profession, elements and sect, and then how new relationships are linked and announced. Most
 * results are random, so the tests repeat a draw many times and check its bounds, or repeat it
 * until a rare outcome is practically certain. Spawning reads the current player's level, so a
 * player is made before any spawn. The account record, the loaded tables and the held creation
 * tips outlive a single call, so tests that change or depend on them put them into a known state
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/NameConfig.h"
#include "config/tables/ProfessionConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "game/cards/CardLogic.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/CharacterMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/character/GenerationTestFixture.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::RelationshipType;
using Config::SexType;
using Config::StandPoint;

namespace {

// Reads the flat cell of the starting-value store alone, so a check is not blurred by what other
// sources add to the attribute's total.
double InitialFlat(CharacterLogic& c, AttributeType type) {
    return AttrStoreHelp::Cell(c.InitialAttr(), type, 0);
}
// The same for the entry effects, the store in which SetEntryAttrHelp leaves its rolled speeds.
double EntryFlat(CharacterLogic& c, AttributeType type) {
    return AttrStoreHelp::Cell(c.EntryEffectAttr(), type, 0);
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// A template of the shipped set's shape with one level offset.
Config::CharacterTemplateData TemplateWithOffset(int offset, StandPoint lean = StandPoint::Rand) {
    // With a single level row the draw has only one possible outcome, so the expected level can be
    // stated exactly.
    Config::CharacterTemplateData data;
    data.Type = RelationshipType::Friend;
    data.LvDatas.push_back({1, offset});
    data.StandPoint = lean;
    return data;
}

}  // namespace

TEST_F(GenerationTest, SpawnedCharactersComeFromTheShippedTables) {
    // The bounds below follow from this player: level 5 gives 5 - 1 = 4 to 5 + 2 = 7, and the
    // second number, 3, returns as the spawned character's CloudLv.
    MakePlayer(5, 3);
    auto names = ConfigDataMgr::GetNameConfig();
    auto professions = ConfigDataMgr::GetProfessionConfig();
    ASSERT_TRUE(names && professions);
    // Levels count from 0, so the highest is one less than the number of level names.
    const int top = ConfigDataMgr::GetPracticeLvNameCount() - 1;
    for (int i = 0; i < 60; ++i) {
        auto c = CharacterMgr::SpawnCharacter(RelationshipType::Friend, 0, -1);
        ASSERT_TRUE(c);
        ASSERT_TRUE(std::dynamic_pointer_cast<PartnerLogic>(c)) << "a friend is a partner";
        EXPECT_TRUE(Contains(names->LastName, c->LastName())) << c->LastName();
        EXPECT_TRUE(Contains(names->FirstName, c->FirstName())) << c->FirstName();

        ASSERT_TRUE(c->Profession());
        const auto& rows = professions->Professions;
        // The drawn profession is not known beforehand, so its row is found by id and the name is
        // then compared with that row.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& r) { return r.Id == c->Profession()->Id(); });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(c->Profession()->Name(), row->Name);

        EXPECT_GE(c->HeadSymbol(), 0);
        EXPECT_LT(c->HeadSymbol(), GeneralInfoLogic::Instance()->RoleCount());
        EXPECT_FALSE(ConfigDataMgr::JudgeIsPayingRoleCharacter(c->HeadSymbol()));
        EXPECT_TRUE(c->CharacterSex() == SexType::Female || c->CharacterSex() == SexType::Male);

        // Template 0 puts the level within -1 and +2 of the player's.
        EXPECT_GE(c->HighLv(), 4);
        // The ladder's top also caps the level, which matters should the table have fewer than
        // eight levels.
        EXPECT_LE(c->HighLv(), std::min(7, top));
        EXPECT_EQ(c->CloudLv(), 3);
        EXPECT_EQ(c->Talents().size(), 1u);
        ASSERT_TRUE(c->SectLogic());

        // The level values come from the starting values (which a birth talent may have raised).
        double hp = InitialFlat(*c, AttributeType::HpLimit);
        double atk = InitialFlat(*c, AttributeType::Atk);
        double life = InitialFlat(*c, AttributeType::LifeTime);
        // Only the lower end is checked, 70 - 10 = 60, because a birth talent can push the value
        // above the drawn range.
        EXPECT_GE(life, 60 - 1e-3);
        EXPECT_DOUBLE_EQ(c->HpLimit(), hp);
        EXPECT_DOUBLE_EQ(c->Hp(), hp);
        EXPECT_DOUBLE_EQ(c->Atk(), atk);
        // The starting lifetime is rounded up before it is doubled once per level. A value of 70.3
        // at level 5 becomes 71, then 32 x 71 = 2272.
        EXPECT_DOUBLE_EQ(c->LifeTimeLimit(), std::ceil(std::pow(2.0, c->HighLv()) * std::ceil(life)));
        EXPECT_DOUBLE_EQ(c->LifeTime(), c->LifeTimeLimit());
        EXPECT_GT(EntryFlat(*c, AttributeType::ExpIncSpeed), 0);
        // The rank is a personal part from 5 to 14 plus the table's total increase up to the
        // level, so taking off that total leaves the personal part.
        EXPECT_GE(c->LvRank(), 5 + ConfigDataMgr::GetLvRankTotalIncByLv(c->HighLv()));
        EXPECT_LE(c->LvRank(), 14 + ConfigDataMgr::GetLvRankTotalIncByLv(c->HighLv()));
    }
}

TEST_F(GenerationTest, StartingValuesAreDrawnAroundTheTableBases) {
    // The shipped table: attack 10 and HP 100 each within 20 percent, lifetime 70 from -10 to +20.
    MakePlayer(0, 0);
    for (int i = 0; i < 200; ++i) {
        auto c = PartnerLogic::New();
        // Calling this directly on a new partner tests the draw without the rest of a spawn, so
        // both ends of each range can be checked. The -1 leaves the profession to the draw.
        CharacterMgr::SetCharacterAttr(*c, -1);
        double hp = InitialFlat(*c, AttributeType::HpLimit);
        double atk = InitialFlat(*c, AttributeType::Atk);
        double life = InitialFlat(*c, AttributeType::LifeTime);
        EXPECT_GE(hp, 80 - 1e-3);
        EXPECT_LE(hp, 120 + 1e-3);
        EXPECT_GE(atk, 8 - 1e-3);
        EXPECT_LE(atk, 12 + 1e-3);
        EXPECT_GE(life, 60 - 1e-3);
        EXPECT_LE(life, 90 + 1e-3);
        // At level 0 the factor is 2^0 = 1, so the limit is just the starting value rounded up:
        // 70.3 gives 71.
        EXPECT_DOUBLE_EQ(c->LifeTimeLimit(), std::ceil(life)) << "level 0";
    }
}

TEST_F(GenerationTest, TheKindDecidesTheClassAndUnknownTemplatesGiveNothing) {
    MakePlayer(0, 0);
    // The requested kind picks the class: Enemy makes an EnemyLogic, while None falls to
    // PartnerLogic like a friend.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<EnemyLogic>(CharacterMgr::SpawnCharacter(RelationshipType::Enemy, 11, -1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<PartnerLogic>(
        CharacterMgr::SpawnCharacter(RelationshipType::None, 16, -1)));
    engine::LogCapture log;
    // An unknown template id yields a null pointer and an error in the log, so callers have to
    // check the result before using it.
    EXPECT_FALSE(CharacterMgr::SpawnCharacter(RelationshipType::Friend, 9999, -1));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "CharacterMgr: no character template 9999"));
}

TEST_F(GenerationTest, LevelsFollowThePlayerWithinTheLadder) {
    const int top = ConfigDataMgr::GetPracticeLvNameCount() - 1;
    struct Case {
        const char* name;
        int playerLv;
        int offset;
        int high;
        int expected;
    };
    // The level is the player's plus the offset, held between 0 and the top. 0 - 3 = -3 becomes 0,
    // 5 + 50 = 55 becomes the top, and 4 + 2 = 6 stays. The third number is an explicitly given
    // level, where -1 stands for none; a given 3 wins over the computed 6.
    const Case cases[] = {
        {"below level 0 gives 0", 0, -3, -1, 0},
        {"above the top gives the top", 5, 50, -1, top},
        {"an offset within the ladder", 4, 2, -1, 6},
        {"a given level is taken as it is", 4, 2, 3, 3},
    };
    for (const auto& tc : cases) {
        // Each case makes a new player, because the spawn takes its base level from whoever is
        // current.
        MakePlayer(tc.playerLv, 0);
        auto c = CharacterMgr::SpawnCharacter(RelationshipType::Friend, TemplateWithOffset(tc.offset),
                                              tc.high, -1);
        EXPECT_EQ(c->HighLv(), tc.expected) << tc.name;
    }
    // Without level data the player's own level.
    MakePlayer(7, 0);
    // This template has no level rows, so there is no offset to add and the player's 7 comes
    // through unchanged.
    Config::CharacterTemplateData bare;
    EXPECT_EQ(CharacterMgr::SpawnCharacter(RelationshipType::Friend, bare, -1, -1)->HighLv(), 7);
}

TEST_F(GenerationTest, StandPointsLeanAsTheTemplateSays) {
    MakePlayer(0, 0);
    for (int i = 0; i < 40; ++i) {
        auto rand = CharacterMgr::SpawnCharacter(RelationshipType::Friend, TemplateWithOffset(0), -1, -1);
        auto& weights = rand->StandPointDic();
        // All three stand points are present even when their weight is 0, so the loop sees the
        // full set and can count the ones that are not 0.
        ASSERT_EQ(weights.size(), 3u);
        EXPECT_EQ(weights.begin()->first, StandPoint::Evil) << "the weights start with Evil";
        int nonZero = 0;
        for (const auto& [sp, w] : weights) {
            if (w == 0) continue;
            ++nonZero;
            EXPECT_GE(w, 10);
            EXPECT_LE(w, 19);
            EXPECT_EQ(w, std::floor(w)) << "a Rand lean is a whole number";
        }
        // Rand settles on exactly one stand point with a weight from 10 to 19; the other two stay
        // at 0.
        EXPECT_EQ(nonZero, 1);

        auto just = CharacterMgr::SpawnCharacter(RelationshipType::Friend,
                                                 TemplateWithOffset(0, StandPoint::Justice), -1, -1);
        // A named lean has its own range: here 20 is allowed too and the weight need not be whole.
        EXPECT_GE(just->StandPointDic()[StandPoint::Justice], 10);
        EXPECT_LE(just->StandPointDic()[StandPoint::Justice], 20);
        EXPECT_EQ(just->StandPointDic()[StandPoint::Evil], 0);
        EXPECT_EQ(just->StandPointDic()[StandPoint::Normal], 0);
    }
}

TEST_F(GenerationTest, PortraitsSkipReservedNumbersAndTheManForWomen) {
    const int count = GeneralInfoLogic::Instance()->RoleCount();
    // Without portrait 32 in the range, the checks that women never get it would hold trivially
    // and the last check could not succeed.
    ASSERT_GT(count, 32) << "the shipped account record has portrait 32";
    std::set<int> male;
    for (int i = 0; i < 3000; ++i) {
        int woman = CharacterMgr::GetRandomNormalCharacterNum(RelationshipType::Friend, SexType::Female);
        // The sex passed is Male, yet portrait 32 must still not come up: the Mother kind alone is
        // enough to count as a woman.
        int mother = CharacterMgr::GetRandomNormalCharacterNum(RelationshipType::Mother, SexType::Male);
        int man = CharacterMgr::GetRandomNormalCharacterNum(RelationshipType::Friend, SexType::Male);
        for (int n : {woman, mother, man}) {
            ASSERT_GE(n, 0);
            ASSERT_LT(n, count);
            ASSERT_FALSE(ConfigDataMgr::JudgeIsPayingRoleCharacter(n)) << n;
        }
        ASSERT_NE(woman, 32);
        ASSERT_NE(mother, 32);
        male.insert(man);
    }
    // This shows that 32 is withheld from women and not reserved for everybody. With 3000 draws
    // for a man, it is expected to turn up at least once.
    EXPECT_TRUE(male.count(32)) << "a man may draw portrait 32";
}

TEST_F(GenerationTest, APortraitDrawWithEveryNumberReservedEndsWithPortraitZero) {
    // The shipped tables, but the special roles take portrait 0, the only one of a one-portrait account.
    testing_support::TempDir dir;
    const std::string shipped = engine::Paths::Join(engine::Paths::ContentDir(), "config");
    // The whole folder is copied and a single file replaced, so the load still finds every other
    // table and differs only in the reserved portraits.
    std::filesystem::copy(shipped, dir.path(), std::filesystem::copy_options::recursive);
    {
        // The inner block closes the stream at its end, so the file is completely written before
        // the loader reads it.
        std::ofstream roles(dir.File("PayingRoleConfig.json"), std::ios::trunc);
        roles << R"({"BaseItemList":[{"Id":1,"Name":"a","Description":"","RoleNum":0,"RoleSex":"Female",)"
              << R"("Talents":[1,2,3,4],"StoryEventGuid":""}]})";
    }
    std::vector<std::string> errors;
    ConfigDataMgr::UnloadAll();
    ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(dir.path(), errors)) << ::testing::PrintToString(errors);
    // With one portrait the only candidate is 0, which the replaced table reserves. No draw can
    // succeed, so the search has to end by itself.
    GeneralInfoLogic::Instance()->SetRoleCount(1);

    engine::LogCapture log;
    int portrait = CharacterMgr::GetRandomNormalCharacterNum(RelationshipType::Friend, SexType::Male);
    // The shipped tables go back in before the results are checked, because the suite loads them
    // only once and later tests depend on them.
    ConfigDataMgr::UnloadAll();
    ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(shipped, errors));
    EXPECT_EQ(portrait, 0);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error,
                             "CharacterMgr: every portrait of 1 is reserved; portrait 0 is used"));
}

TEST_F(GenerationTest, ProfessionsComeFromTheRowOrAWeightedDraw) {
    MakePlayer(0, 0);
    auto c = PartnerLogic::New();
    // A row id of 1 selects that profession directly; the -1 further down asks for the weighted
    // draw.
    CharacterMgr::SetCharacterAttr(*c, 1);
    ASSERT_TRUE(c->Profession());
    EXPECT_EQ(c->Profession()->Id(), 1);
    EXPECT_EQ(c->Profession()->Name(), ConfigDataMgr::GetProfessionDataById(1)->Name);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        CharacterMgr::SetCharacterAttr(*c, -1);
        drawn.insert(c->Profession()->Id());
    }
    // The set drops repeats, so equal sizes mean that each profession came up at least once in 200
    // draws. A row added with a very small weight could make this check fail by chance.
    EXPECT_EQ(drawn.size(), ConfigDataMgr::GetProfessionConfig()->Professions.size());
}

TEST_F(GenerationTest, StartingAttributesGoToTheInitialSource) {
    MakePlayer(0, 0);
    auto c = PartnerLogic::New();
    // The level is set before the lifetime, since the lifetime limit is worked out from the level
    // at that moment.
    c->SetHighLv(2);
    // A value is passed here in place of a draw, which makes the results exact. Hp is stored under
    // HpLimit, and the current HP is filled up to the limit.
    CharacterMgr::SetInitialAttrHelp(AttributeType::Hp, *c, 150);
    EXPECT_DOUBLE_EQ(InitialFlat(*c, AttributeType::HpLimit), 150) << "HP starts under the HP limit";
    EXPECT_DOUBLE_EQ(c->Hp(), c->HpLimit());
    CharacterMgr::SetInitialAttrHelp(AttributeType::LifeTime, *c, 80);
    EXPECT_DOUBLE_EQ(c->LifeTimeLimit(), 320) << "2^2 x 80";
    EXPECT_DOUBLE_EQ(c->LifeTime(), 320);
    CharacterMgr::SetInitialAttrHelp(AttributeType::Atk, *c, 12);
    EXPECT_DOUBLE_EQ(InitialFlat(*c, AttributeType::Atk), 12);
    // Deriving the level values again at level 2 leaves HP at 150 and attack at 12: unlike the
    // lifetime, these two are not multiplied by the level.
    CharacterMgr::SetAttrByLv(*c);
    EXPECT_DOUBLE_EQ(c->HpLimit(), 150);
    EXPECT_DOUBLE_EQ(c->Hp(), 150);
    EXPECT_DOUBLE_EQ(c->Atk(), 12);
    // Another type draws nothing.
    CharacterMgr::SetInitialAttrHelp(AttributeType::Def, *c, -1);
    EXPECT_DOUBLE_EQ(InitialFlat(*c, AttributeType::Def), 0);
}

TEST_F(GenerationTest, RolledSpeedsFollowQualityAndLevel) {
    // Quality 4 at level 3: 17.2^4 x 12 times a factor from 0.8 to 1.2; lifetime speed within 3.5.
    const double base = std::pow(17.2, 4) * 12;
    for (int i = 0; i < 100; ++i) {
        // A new enemy each round means that every reading holds one roll only.
        auto enemy = EnemyLogic::New();
        enemy->SetQuality(Config::ItemQuality::Red);
        enemy->SetHighLv(3);
        CharacterMgr::SetEntryAttrHelp(AttributeType::ExpIncSpeed, *enemy, false);
        CharacterMgr::SetEntryAttrHelp(AttributeType::LifeTimeIncSpeed, *enemy, false);
        double exp = EntryFlat(*enemy, AttributeType::ExpIncSpeed);
        // The slack is relative because the numbers are large: 1e-5 of them is about 8 to 13 here,
        // room enough for single-precision rounding.
        EXPECT_GE(exp, base * 0.8 * (1 - 1e-5));
        EXPECT_LE(exp, base * 1.2 * (1 + 1e-5));
        double life = EntryFlat(*enemy, AttributeType::LifeTimeIncSpeed);
        EXPECT_GE(life, -3.5);
        EXPECT_LE(life, 3.5);
    }
    // Characters other than NPCs roll nothing.
    auto player = MakePlayer(3, 0);
    // The player goes through the same call, but the entry store must stay at 0.
    CharacterMgr::SetEntryAttrHelp(AttributeType::ExpIncSpeed, *player, false);
    EXPECT_DOUBLE_EQ(EntryFlat(*player, AttributeType::ExpIncSpeed), 0);
}

TEST_F(GenerationTest, GrowthAtHighLevelsStaysFinite) {
    // The largest single-precision value, about 3.4e38. Growth that would exceed it has to stop
    // there, so that a later conversion to float stays finite.
    const double cap = std::numeric_limits<float>::max();
    // Single precision overflows past level 30 at quality 4, double precision near level 250.
    for (int level : {20, 31, 40, 249, 250, 400, 2000}) {
        for (int q = 0; q <= 4; ++q) {
            double base = CharacterMgr::ExpSpeedBase(q, level);
            EXPECT_TRUE(std::isfinite(base)) << level << " q" << q;
            EXPECT_LE(base, cap);
        }
        EXPECT_TRUE(std::isfinite(CharacterMgr::LevelGrowth(level, 90))) << level;
    }
    EXPECT_DOUBLE_EQ(CharacterMgr::ExpSpeedBase(4, 400), cap);
    // Below the range the single-precision value itself.
    EXPECT_FLOAT_EQ(static_cast<float>(CharacterMgr::ExpSpeedBase(4, 3)), std::pow(17.2f, 4.0f) * 12.0f);

    // A whole character spawned at a level far past the ladder has only finite numbers.
    MakePlayer(0, 0);
    // A level passed in explicitly is not held to the ladder, unlike one computed from an offset,
    // so 300 arrives unchanged.
    auto enemy = CharacterMgr::SpawnCharacter(RelationshipType::Enemy, 11, 300);
    ASSERT_EQ(enemy->HighLv(), 300);
    // Walks the attribute types by number up to and including IncTenthsOfExp. A type numbered
    // above it would not be covered here.
    for (int t = 0; t <= static_cast<int>(AttributeType::IncTenthsOfExp); ++t) {
        double v = enemy->GetCurValue(static_cast<AttributeType>(t));
        EXPECT_TRUE(std::isfinite(v)) << "attribute " << t;
    }
    EXPECT_TRUE(std::isfinite(enemy->LifeTimeLimit()));
    EXPECT_TRUE(std::isfinite(enemy->GetCurExpIncSpeed()));
}

TEST_F(GenerationTest, StartingElements) {
    using Config::ElementType;
    for (int i = 0; i < 300; ++i) {
        auto values = CharacterMgr::GetInitialEleValue();
        ASSERT_EQ(values.size(), 5u);
        int main = 0;
        for (const auto& [e, v] : values) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 20);
            if (v >= 11) ++main;
        }
        // Values of 11 and up count as main. At least one is required, and the check also accepts
        // more than one.
        EXPECT_GE(main, 1) << "one main element of 11 to 20";
    }
    struct Case {
        int ele;
        AttributeType type;
    };
    // Numbers outside 0 to 4 fall back to Gold and do not wrap around: wrapping would turn -1 into
    // 4, which is Earth.
    const Case cases[] = {{0, AttributeType::GoldEle},  {1, AttributeType::WoodEle},
                          {2, AttributeType::WaterEle}, {3, AttributeType::FireEle},
                          {4, AttributeType::EarthEle}, {5, AttributeType::GoldEle},
                          {-1, AttributeType::GoldEle}};
    for (const auto& tc : cases) {
        EXPECT_EQ(CharacterMgr::GetAttrTypeByEleType(tc.ele), tc.type) << tc.ele;
        auto c = PartnerLogic::New();
        // The value has to land under the same type the mapping returned, so the two functions
        // must agree on out-of-range numbers as well.
        CharacterMgr::SetInitialEle(*c, tc.ele, 7);
        EXPECT_DOUBLE_EQ(InitialFlat(*c, tc.type), 7) << tc.ele;
    }
}

TEST_F(GenerationTest, ASectIsRolledOnlyForCharactersWithout) {
    auto c = PartnerLogic::New();
    CharacterMgr::SetSectHelp(*c);
    auto first = c->SectLogic();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsDetached()) << "the shipped sect table has rows";
    // The second call must leave the sect alone. Comparing the pointers catches a new roll even if
    // it drew the same sect row again.
    CharacterMgr::SetSectHelp(*c);
    EXPECT_EQ(c->SectLogic(), first);
}

TEST_F(GenerationTest, AddRelationshipLinksAndAnnounces) {
    auto player = MakePlayer(0, 0);
    auto friendOne = PartnerLogic::New();
    bool closed = false;
    CharacterMgr::AddRelationship(
        friendOne, player, RelationshipType::Master, true, [&closed] { closed = true; }, true);
    EXPECT_EQ(friendOne->RelationshipType(), RelationshipType::Master);
    ASSERT_TRUE(player->GetCharactersByRelationshipType(RelationshipType::Master));
    EXPECT_EQ(player->GetCharactersByRelationshipType(RelationshipType::Master)->front(), friendOne);
    EXPECT_TRUE(player->GotRelationship().contains(RelationshipType::Master));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::Relationship);
    EXPECT_EQ(toasts[0].curCharacterLogic, friendOne);
    // The closing callback may sit in either of two fields of the tip, so one of them being set is
    // enough.
    ASSERT_TRUE(toasts[0].CloseAction || toasts[0].closeAction);
    EXPECT_NE(toasts[0].info.find("CharacterMgr.3b25fbc3222cc0d9f8b26e8f7c3ca0ef"), std::string::npos);

    // Missing characters do nothing.
    CharacterMgr::AddRelationship(nullptr, player, RelationshipType::Friend, true, {}, false);
    CharacterMgr::AddRelationship(friendOne, nullptr, RelationshipType::Friend, true, {}, false);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(GenerationTest, OnlyNewFriendsOfThePlayerBringCards) {
    auto player = MakePlayer(0, 0);
    auto other = PartnerLogic::New();
    auto& cards = GeneralInfoLogic::Instance()->Cards();
    // Each of the three calls breaks exactly one condition: the first passes true as the new-save
    // flag, the second links to another character, and the third uses another kind. At a chance of
    // three in ten, 60 tries without any card would have odds of about 5 in 10 billion, so an
    // empty collection is not luck.
    for (int i = 0; i < 60; ++i) {
        CharacterMgr::AddRelationship(PartnerLogic::New(), player, RelationshipType::Friend, false, {}, true);
        CharacterMgr::AddRelationship(PartnerLogic::New(), other, RelationshipType::Friend, false, {}, false);
        CharacterMgr::AddRelationship(PartnerLogic::New(), player, RelationshipType::Master, false, {},
                                      false);
    }
    EXPECT_TRUE(cards.empty()) << "a new save, another character or another kind never brings a card";

    int friends = 0;
    // Stops at the first card, so exactly one is expected afterwards. The limit of 400 only keeps
    // the loop from running forever if no card is ever given.
    while (cards.empty() && friends < 400) {
        auto f = PartnerLogic::New();
        // A fixed portrait makes the card's picture predictable: number 7 ends up in the name
        // JueSe0_7.
        f->SetHeadSymbol(7);
        CharacterMgr::AddRelationship(f, player, RelationshipType::Friend, false, {}, false);
        ++friends;
    }
    ASSERT_EQ(cards.size(), 1u) << "three friends in ten bring their card";
    EXPECT_EQ(cards[0]->RoleIamgePath(), "JueSe0_7");
    // A whole card of the table's: a skill, a power in its level's range, a tag.
    ASSERT_TRUE(cards[0]->CardSkill());
    EXPECT_FALSE(cards[0]->RoleName().empty());
    EXPECT_GT(cards[0]->PowerValue(), 0);
    EXPECT_TRUE(Contains(ToastTexts(), "<NoKey>[CharacterMgr.7cc5ce28e197dd3c2c692ab886409b12]"));
}

// A new life's friend is made before its creation form shows: the card's tips wait for the creation's
// end, then show once each, the card itself in the collection at once.
TEST_F(GenerationTest, CardTipsOfALifeInCreationWaitForItsEnd) {
    // Held tips belong to CharacterMgr and not to a fixture, so they can outlast a test. Creation
    // is ended first, because held tips are not shown while one is running.
    CharacterMgr::EndCreation();
    CharacterMgr::ShowHeldCreationTips();
    auto player = MakePlayer(0, 0);
    CharacterMgr::BeginCreation(player);
    // Tips another test left held were shown above: only what comes after counts.
    const std::size_t before = ToastTexts().size();
    // Reads the toasts afresh on every call and skips those counted before, so each check sees
    // everything posted since the creation began.
    const auto shownSince = [&] {
        const auto all = ToastTexts();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };
    auto& cards = GeneralInfoLogic::Instance()->Cards();
    // Friends are added until one brings a card. Those without a card leave no tip behind, as
    // announcing is off, so the two held tips both come from the last friend.
    for (int friends = 0; cards.empty() && friends < 400; ++friends)
        CharacterMgr::AddRelationship(PartnerLogic::New(), player, RelationshipType::Friend, false, {},
                                      false);
    ASSERT_EQ(cards.size(), 1u);
    const auto friendTip = "<NoKey>[CharacterMgr.7cc5ce28e197dd3c2c692ab886409b12]";
    EXPECT_FALSE(Contains(shownSince(), friendTip)) << "no tip lies over the creation form";
    EXPECT_EQ(CharacterMgr::HeldCreationTipCount(), 2u) << "the card's and the friend's";
    // Asking too early must neither show the tips nor lose them, so the count is still 2
    // afterwards.
    CharacterMgr::ShowHeldCreationTips();
    EXPECT_EQ(CharacterMgr::HeldCreationTipCount(), 2u) << "nothing shows before the creation's end";
    // The order matters: the creation has to be over before the call that shows the held tips has
    // any effect.
    CharacterMgr::EndCreation();
    CharacterMgr::ShowHeldCreationTips();
    EXPECT_TRUE(Contains(shownSince(), friendTip));
    EXPECT_EQ(ToastTexts().size(), before + 2);
    EXPECT_EQ(CharacterMgr::HeldCreationTipCount(), 0u);
    // The first showing emptied the store, so a repeated call finds nothing and the total stays at
    // two more than before.
    CharacterMgr::ShowHeldCreationTips();
    EXPECT_EQ(ToastTexts().size(), before + 2) << "each shows once";
}
