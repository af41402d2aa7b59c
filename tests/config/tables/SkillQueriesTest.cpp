// The skill, gongfa and enemy queries on small tables of their own, the tables' checks, and the game's
// own rows of them in both text sets.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EnemyConfig.h"
#include "config/tables/GongfaConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/SkillTables.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Fixture for this file's suites. Load registers a table under the skill group's schema alone, and
// the ConfigDataMgr queries then read it from the store. The store is cleared before and after
// each test, so a test sees only the tables it loaded itself.
class SkillQueriesTest : public TableGroupTest<&RegisterSkillTables> {
protected:
    // Every value a draw gives over many draws.
    template <typename Draw>
    static std::set<int> IdsDrawn(Draw&& draw) {
        // Draws that give no row add nothing, so a query that finds nothing ends as an empty set.
        // The level cases with an empty id list rely on that.
        std::set<int> ids;
        // With six equally likely rows, the chance that 300 draws all miss one given row is
        // (5/6)^300, about 10^-24, so a missing id means that the row cannot be drawn.
        for (int i = 0; i < 300; ++i)
            if (auto row = draw()) ids.insert(row->Id);
        return ids;
    }
};

// The part carries no BuffDatas: the table check asks only which qualities are present, and the
// tests that use it read no effects.
std::string Part(const char* quality) {
    return std::string(R"({"BuffQuality": ")") + quality + R"("})";
}
// All three qualities are needed for a skill to pass the check; leaving one out gives a "no part
// of BuffQuality" problem.
std::string AllParts() {
    return "[" + Part("Low") + "," + Part("Middle") + "," + Part("High") + "]";
}
// CanRand is written only when it is false, so drawable skills lean on the default of true.
// Skill(4, false) gives Id 4, Name "s4" and "CanRand": false.
std::string Skill(int id, bool canRand = true) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": "s)" + std::to_string(id) + "\"" +
           (canRand ? "" : R"(, "CanRand": false)") + R"(, "BuffParts": )" + AllParts() + "}";
}
// Puts a comma before each row except the first, since JSON allows no trailing comma. The order is
// kept, so the third argument is Skills[2] in a reported problem.
std::string Skills(const std::vector<std::string>& rows) {
    std::string all;
    for (const auto& r : rows) all += (all.empty() ? "" : ",") + r;
    return R"({"Skills": [)" + all + "]}";
}

// Skills 1 to 3 may be drawn, 4 may not.
const std::string kSkills = Skills({Skill(1), Skill(2), Skill(3), Skill(4, false)});

// Gongfa of levels 2 to 6, two of them at level 3.
const char* kGongfa = R"({"BaseItemList": [
    {"Id": 10, "Lv": 2}, {"Id": 11, "Lv": 3}, {"Id": 12, "Lv": 3, "NeedHighLv": 8, "SkillIds": [1, 2]},
    {"Id": 13, "Lv": 4}, {"Id": 14, "Lv": 5}, {"Id": 15, "Lv": 6}
]})";

// Only the wolf sets Atk and HpLimit; the others show that a row loads without them.
const char* kEnemies = R"({"EnemyDatas": [
    {"Id": 1, "Name": "wolf", "Atk": 12, "HpLimit": 80}, {"Id": 2, "Name": "bandit"},
    {"Id": 3, "Name": "snake"}
]})";

TEST_F(SkillQueriesTest, WithoutTablesGettersAnswerNothingAndTheOtherQueriesFail) {
    // These four answer null when their table is absent. GetRandEnemy is among them although it is
    // a draw, while the gongfa and skill draws below throw.
    EXPECT_EQ(ConfigDataMgr::GetSkillConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetGongfaConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEnemyConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandEnemy(), nullptr);
    // Each query is paired with its name because a lambda cannot tell a failure message which call
    // it holds.
    std::vector<std::pair<const char*, std::function<void()>>> unguarded{
        {"GetSkillById", [] { ConfigDataMgr::GetSkillById(1); }},
        {"GetRandSkillId", [] { ConfigDataMgr::GetRandSkillId(ItemQuality::Red); }},
        {"GetEnemyById", [] { ConfigDataMgr::GetEnemyById(1); }},
        {"GetGongfaDataById", [] { ConfigDataMgr::GetGongfaDataById(10); }},
        {"GetRandGongfaData", [] { ConfigDataMgr::GetRandGongfaData(); }},
        {"GetRandGongfaByLv", [] { ConfigDataMgr::GetRandGongfaByLv(1, 9); }},
    };
    for (const auto& [what, query] : unguarded) EXPECT_THROW(query(), ConfigQueryError) << what;
}

TEST_F(SkillQueriesTest, RowsLeftOutKeepTheirDefaults) {
    // The text names only what cannot be left out for this test. CanRand, TriRate, BuffType and
    // TriggerTime are absent, so the values expected below are the defaults.
    Load(ConfigType::SkillConfig, R"({"Skills": [{"Id": 1, "BuffParts": [{"BuffQuality": "High",
        "BuffDatas": [{"Type": "Def", "Value": 5}]}]}]})");
    auto skill = ConfigDataMgr::GetSkillById(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->CanRand);
    // The sizes are asserted, not just expected, because the next lines index into the lists.
    ASSERT_EQ(skill->BuffParts.size(), 1u);
    ASSERT_EQ(skill->BuffParts[0].BuffDatas.size(), 1u);
    const SkillBuffData& buff = skill->BuffParts[0].BuffDatas[0];
    EXPECT_EQ(buff.TriRate, 1.0f);
    EXPECT_EQ(buff.BuffType, BuffType::Initiative);
    EXPECT_EQ(buff.TriggerTime, TriggerTime::AtOnce);
    EXPECT_EQ(buff.Type, AttributeType::Def);
    EXPECT_EQ(buff.Value, 5.0f);
}

TEST_F(SkillQueriesTest, SkillLookupFindsSkillsThatAreNeverDrawn) {
    Load(ConfigType::SkillConfig, kSkills);
    // CanRand false keeps skill 4 out of the draws only; a lookup by id must still find it.
    ASSERT_NE(ConfigDataMgr::GetSkillById(4), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetSkillById(4)->Name, "s4");
    EXPECT_FALSE(ConfigDataMgr::GetSkillById(4)->CanRand);
    // An unknown id in a loaded table gives null, whereas the same call without the table throws.
    EXPECT_EQ(ConfigDataMgr::GetSkillById(9), nullptr);
}

// One quality and the number of skill ids that each draw for it must return.
struct DrawCase {
    ItemQuality quality;
    std::size_t count;
};

class SkillDrawTest : public SkillQueriesTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SkillDrawTest, DrawsDifferentDrawableSkillsByQuality) {
    // Three skills are drawable and no case asks for more than two, so the pool never limits the
    // count here; the test with fewer drawable skills covers that.
    Load(ConfigType::SkillConfig, kSkills);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<int32_t> ids = ConfigDataMgr::GetRandSkillId(GetParam().quality);
        ASSERT_EQ(ids.size(), GetParam().count);
        // A set drops repeats, so the sizes agree only when all ids of one draw differ: {2, 2}
        // would give 1 against 2.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "drawn twice";
        seen.insert(ids.begin(), ids.end());
    }
    // The union over 200 draws shows both sides of the rule: each drawable skill can come up, and
    // skill 4 never does.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// Orange gets one skill like White.
INSTANTIATE_TEST_SUITE_P(Qualities, SkillDrawTest,
                         ::testing::Values(DrawCase{ItemQuality::White, 1}, DrawCase{ItemQuality::Blue, 2},
                                           DrawCase{ItemQuality::Purple, 2}, DrawCase{ItemQuality::Orange, 1},
                                           DrawCase{ItemQuality::Red, 2}));

TEST_F(SkillQueriesTest, FewerDrawableSkillsThanDrawsGiveAShorterList) {
    Load(ConfigType::SkillConfig, Skills({Skill(1, false), Skill(2), Skill(3, false)}));
    // Red normally gives two ids, but only skill 2 is drawable. The list gets shorter instead of
    // repeating 2 or taking a skill with CanRand false.
    EXPECT_EQ(ConfigDataMgr::GetRandSkillId(ItemQuality::Red), (std::vector<int32_t>{2}));
    // Reload clears the store first; with a plain Load the table registered earlier would stay in
    // force. With nothing left to draw, the result is an empty list and not an error.
    Reload(ConfigType::SkillConfig, Skills({Skill(1, false)}));
    EXPECT_TRUE(ConfigDataMgr::GetRandSkillId(ItemQuality::Purple).empty());
}

TEST_F(SkillQueriesTest, EnemiesByIdAndDrawnUniformly) {
    Load(ConfigType::EnemyConfig, kEnemies);
    ASSERT_NE(ConfigDataMgr::GetEnemyById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEnemyById(1)->Atk, 12.0f);
    EXPECT_EQ(ConfigDataMgr::GetEnemyById(1)->HpLimit, 80.0f);
    EXPECT_EQ(ConfigDataMgr::GetEnemyById(7), nullptr);
    // All three ids must turn up, including the two rows that leave out Atk and HpLimit.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEnemy(); }), (std::set<int>{1, 2, 3}));
}

TEST_F(SkillQueriesTest, EnemyTableWithoutEnemiesDrawsNothing) {
    // A missing list and an empty one must behave alike. Each round uses Reload because the first
    // registered table would otherwise win.
    for (const char* json : {R"({})", R"({"EnemyDatas": []})"}) {
        Reload(ConfigType::EnemyConfig, json);
        EXPECT_EQ(ConfigDataMgr::GetRandEnemy(), nullptr) << json;
    }
}

TEST_F(SkillQueriesTest, GongfaByIdAndDrawnAmongAll) {
    Load(ConfigType::GongfaConfig, kGongfa);
    auto gongfa = ConfigDataMgr::GetGongfaDataById(12);
    // Stops the test here if the row is missing, since the next lines read through the pointer.
    ASSERT_NE(gongfa, nullptr);
    EXPECT_EQ(gongfa->NeedHighLv, 8);
    EXPECT_EQ(gongfa->SkillIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ConfigDataMgr::GetGongfaDataById(99), nullptr);
    // This draw looks at no level: ids from level 2 to level 6 all come up, and so does 12 with
    // its NeedHighLv of 8.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandGongfaData(); }),
              (std::set<int>{10, 11, 12, 13, 14, 15}));
}

// The ids that many draws between the two levels must give together; an empty set means that no
// draw gives a row.
struct LevelCase {
    int minLv;
    int maxLv;
    std::set<int> ids;
};

class GongfaLevelTest : public SkillQueriesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GongfaLevelTest, DrawsOnlyWithinTheLevelsBothEndsIncluded) {
    Load(ConfigType::GongfaConfig, kGongfa);
    const LevelCase& c = GetParam();
    // The set must match exactly, so a row outside the range fails the test just as a row that
    // never comes up does.
    EXPECT_EQ(IdsDrawn([&] { return ConfigDataMgr::GetRandGongfaByLv(c.minLv, c.maxLv); }), c.ids);
}

// Levels 3 to 5 take ids 11 and 12 (level 3), 13 (level 4) and 14 (level 5), leaving out 10 at
// level 2 and 15 at level 6. 6 to 6 is a range of one level. 7 to 9 lies above every row, and 5 to
// 3 is not swapped round, so it matches nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, GongfaLevelTest,
                         ::testing::Values(LevelCase{3, 5, {11, 12, 13, 14}}, LevelCase{6, 6, {15}},
                                           LevelCase{7, 9, {}}, LevelCase{5, 3, {}}));

TEST_F(SkillQueriesTest, EmptyGongfaTableDrawsNothing) {
    // The table is loaded but has no rows, so both draws answer null; without the table they would
    // throw.
    Load(ConfigType::GongfaConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandGongfaData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandGongfaByLv(0, 100), nullptr);
}

// One table text and the complete list of problems it must give, in order; an empty list means
// that the table passes. The what text appears only when a case fails.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class SkillTableCheckTest : public SkillQueriesTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SkillTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    // ProblemsOf checks the table on its own and does not register it, so a link to another table
    // is reported as naming a table that is not loaded.
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Places count from zero, and a repeated id is reported at the later row, which names the earlier
// one: enemy ids 4, 5, 4 give a problem at EnemyDatas[2] pointing to EnemyDatas[0]. A link to a
// table that is not loaded is reported with empty brackets, for the column and not for a row.
INSTANTIATE_TEST_SUITE_P(
    Tables, SkillTableCheckTest,
    ::testing::Values(
        CheckCase{"skills with every part", ConfigType::SkillConfig, kSkills, {}},
        CheckCase{
            "a skill without its high part",
            ConfigType::SkillConfig,
            Skills({Skill(1), R"({"Id": 2, "BuffParts": [)" + Part("Low") + "," + Part("Middle") + "]}"}),
            {"SkillConfig: Skills[1].BuffParts: no part of BuffQuality High"}},
        CheckCase{"two skills share an id",
                  ConfigType::SkillConfig,
                  Skills({Skill(1), Skill(2), Skill(1)}),
                  {"SkillConfig: Skills[2].Id: 1 is already the Id of Skills[0]"}},
        CheckCase{"two gongfa share an id",
                  ConfigType::GongfaConfig,
                  R"({"BaseItemList": [{"Id": 1}, {"Id": 1}]})",
                  {"GongfaConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]"}},
        CheckCase{
            "gongfa name skills of a table that is not loaded",
            ConfigType::GongfaConfig,
            R"({"BaseItemList": [{"Id": 1, "SkillIds": [3]}]})",
            {"GongfaConfig: BaseItemList[].SkillIds[]: names rows of SkillConfig, which is not loaded"}},
        CheckCase{"two enemies share an id",
                  ConfigType::EnemyConfig,
                  R"({"EnemyDatas": [{"Id": 4}, {"Id": 5}, {"Id": 4}]})",
                  {"EnemyConfig: EnemyDatas[2].Id: 4 is already the Id of EnemyDatas[0]"}}));

TEST_F(SkillQueriesTest, GongfaNamingNoSkillIsReported) {
    std::vector<std::string> errors;
    // Both tables are loaded by hand because ProblemsOf takes only one, and a link can be followed
    // only when CheckTables gets both.
    auto skills = ConfigLoader::LoadTable(Schema(), ConfigType::SkillConfig, kSkills, "SkillConfig", errors);
    auto gongfa = ConfigLoader::LoadTable(Schema(), ConfigType::GongfaConfig,
                                          R"({"BaseItemList": [{"Id": 1, "SkillIds": [4, 9]}]})",
                                          "GongfaConfig", errors);
    // A table that failed to load would be null, and the check of links would then mean nothing.
    ASSERT_TRUE(skills && gongfa) << ::testing::PrintToString(errors);
    ConfigLoader::CheckTables(Schema(),
                              {{ConfigType::SkillConfig, "SkillConfig", skills},
                               {ConfigType::GongfaConfig, "GongfaConfig", gongfa}},
                              errors);
    // Skill 4 exists, so naming it is fine although it is never drawn. Only 9, the second entry of
    // SkillIds, is reported.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "GongfaConfig: BaseItemList[0].SkillIds[1]: SkillConfig has no row with Id 9"}));
}

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealSkillTablesTest : public SkillQueriesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealSkillTablesTest, LoadWithoutErrorsAndServeEveryQuery) {
    // Uses the whole game schema instead of the group's, so links to tables of other groups are
    // checked too. A failure is noted without ending the test, so that the rows are still
    // examined.
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    auto skills = ConfigDataMgr::GetSkillConfig();
    ASSERT_NE(skills, nullptr);
    // The table checks do not ask for these: the skills in kSkills have no RandNames and no
    // BuffDatas and still pass. The shipped rows must have them, so they are tested here.
    for (const auto& skill : skills->Skills) {
        EXPECT_FALSE(skill->Name.empty()) << "skill " << skill->Id;
        EXPECT_FALSE(skill->RandNames.empty()) << "skill " << skill->Id;
        for (const auto& part : skill->BuffParts)
            EXPECT_FALSE(part.BuffDatas.empty()) << "skill " << skill->Id;
    }
    // Holds only if the shipped set has at least two drawable skills.
    EXPECT_EQ(ConfigDataMgr::GetRandSkillId(ItemQuality::Red).size(), 2u);
    EXPECT_NE(ConfigDataMgr::GetRandEnemy(), nullptr);
    EXPECT_NE(ConfigDataMgr::GetRandGongfaData(), nullptr);
    // Demands at least one gongfa of exactly level 1 in the shipped set.
    EXPECT_NE(ConfigDataMgr::GetRandGongfaByLv(1, 1), nullptr);
    for (const auto& enemy : ConfigDataMgr::GetEnemyConfig()->EnemyDatas) {
        // A row may leave out Atk and HpLimit and still load, so only this loop notices a shipped
        // enemy without them.
        EXPECT_GT(enemy->Atk, 0) << "enemy " << enemy->Id;
        EXPECT_GT(enemy->HpLimit, 0) << "enemy " << enemy->Id;
    }
}

// Each value is a folder name under the content directory, which ContentSet turns into a path.
INSTANTIATE_TEST_SUITE_P(Sets, RealSkillTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
