// The growth queries over the growth test set (content/test/config-growth). Properties relied on:
// LvRankConfig rows (CurrentLv, increase) in order (0, 1), (2, 5), (1, 3), (2, 7). BodyLvConfig names
// 凡胎 铜皮 铁骨 金身, rows 0 (1.5, need 10), 1 (2, 20, capped at practice 3), 2 (3, 40, capped at 5),
// no row for 3. LinggenConfig names 杂灵根 双灵根 单灵根, rows 0 (learn 2, need 100), 1 (learn 3, 300,
// capped at 2). InitialAttrConfig: attack 10 ±20 %, HP 100 ±5, life 70; attack x1.1 from level 1; HP
// +10 from level 1 and x1.1 from level 3; life x2 from level 2. Professions 0, 1, 2 weigh 0, 3, 1.
// Three constitutions. Two cloud levels (0, 1) with three practice names each. The player's cloud
// factor is 1.2.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/model/ConfigQueryError.h"
#include "config/tables/BodyLvConfig.h"
#include "config/tables/ConstitutionConfig.h"
#include "config/tables/InitialAttrConfig.h"
#include "config/tables/LinggenConfig.h"
#include "config/tables/LvRankConfig.h"
#include "config/tables/PracticeLvConfig.h"
#include "config/tables/ProfessionConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "tests/config/tables/GrowthSetTest.h"

namespace growth_tests {
namespace {

// Gives these tests a suite name of their own. The growth set, the fake player and helpers such as
// OnlyTable come from GrowthSetTest.
class GrowthQueriesTest : public GrowthSetTest {};

// The sizes and the life value are those of the test set, so each getter is shown to return its
// own table.
TEST_F(GrowthQueriesTest, TypedGettersAnswerWithTheLoadedTables) {
    ASSERT_NE(ConfigDataMgr::GetLvRankConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetBodyLvConfig()->BodyNames.size(), 4u);
    EXPECT_EQ(ConfigDataMgr::GetLinggenConfig()->Datas.size(), 2u);
    EXPECT_EQ(ConfigDataMgr::GetInitialAttrConfig()->LifeAttr.BaseValue, 70);
    EXPECT_EQ(ConfigDataMgr::GetProfessionConfig()->Professions.size(), 3u);
    EXPECT_EQ(ConfigDataMgr::GetConstitutionConfig()->Datas.size(), 3u);
    EXPECT_EQ(ConfigDataMgr::GetPracticeLvConfig()->CloudDatas.size(), 2u);
    // Once the store is cleared a typed getter answers null, and it is left to the queries built
    // on it to decide whether that is an error.
    ConfigStore::Clear();
    EXPECT_EQ(ConfigDataMgr::GetPracticeLvConfig(), nullptr);
}

TEST_F(GrowthQueriesTest, LevelRankIncreaseFirstMatchAndTotalOverEveryRowUpToTheLevel) {
    struct Case {
        int lv;
        int inc;
        int total;
    };
    // Level 2 has two rows: the single increase takes the first, 5, while the total adds 1 + 5 + 3
    // + 7 = 16. Level 1 totals 1 + 3 = 4 although the level 2 row stands between them, so the sum
    // may not stop at the first higher row. Level 9 has no row of its own but still totals 16.
    const Case cases[] = {{-1, 0, 0}, {0, 1, 1}, {1, 3, 4}, {2, 5, 16}, {9, 0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(ConfigDataMgr::GetLvRankIncByLv(c.lv), c.inc);
        EXPECT_EQ(ConfigDataMgr::GetLvRankTotalIncByLv(c.lv), c.total);
    }
}

TEST_F(GrowthQueriesTest, BodyLadder) {
    struct Case {
        int lv;
        double increase;
        double need;
        bool limited;
        std::string name;
    };
    // A level without a row costs the cloud factor itself.
    const Case cases[] = {{0, 1.5, 12, false, "凡胎"},
                          {1, 2, 24, false, "铜皮"},
                          {2, 3, 48, false, "铁骨"},
                          {3, 1, 1.2, true, "金身"},
                          {4, 1, 1.2, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_DOUBLE_EQ(ConfigDataMgr::GetBodyLvIncrease(c.lv), c.increase);
        EXPECT_DOUBLE_EQ(ConfigDataMgr::GetBodyLvUpgradeNeed(c.lv), c.need);
        EXPECT_EQ(ConfigDataMgr::JudgeBodyIsLimited(c.lv), c.limited);
        EXPECT_EQ(ConfigDataMgr::GetBodyLvName(c.lv), c.name);
    }
    // A level above the names gives an empty text, but a negative one is an error.
    EXPECT_THROW(ConfigDataMgr::GetBodyLvName(-1), ConfigQueryError);
}

TEST_F(GrowthQueriesTest, BodyCapsHoldOnlyAtTheirPracticeLevel) {
    EXPECT_TRUE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(1, 3));
    EXPECT_TRUE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(2, 5));
    // The cap compares for equality: body level 1 is held at practice level 3 and free again at 4.
    EXPECT_FALSE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(1, 4));
    // Row 0 has no cap, so a practice level of 0 must not be taken for one.
    EXPECT_FALSE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(0, 0));  // not capped
    EXPECT_FALSE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(3, 3));  // no row
    // The reverse lookup: given a practice level, it names the body level capped there. Row 1 is
    // capped at 3, and no row is capped at 4.
    EXPECT_EQ(ConfigDataMgr::GetLimitBodyLvByLv(3), "铜皮");
    EXPECT_EQ(ConfigDataMgr::GetLimitBodyLvByLv(5), "铁骨");
    EXPECT_EQ(ConfigDataMgr::GetLimitBodyLvByLv(4), "");
}

TEST_F(GrowthQueriesTest, SpiritRootLadder) {
    struct Case {
        int lv;
        int canLearn;
        double need;
        bool limited;
        std::string name;
    };
    // Unlike the body, a level without a row costs a plain 1.
    const Case cases[] = {{0, 2, 120, false, "杂灵根"},
                          {1, 3, 360, false, "双灵根"},
                          {2, 1, 1, true, "单灵根"},
                          {3, 1, 1, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(ConfigDataMgr::GetCanLearnCountByLv(c.lv), c.canLearn);
        EXPECT_DOUBLE_EQ(ConfigDataMgr::GetLinggenUpgradeNeed(c.lv), c.need);
        EXPECT_EQ(ConfigDataMgr::JudgeLinggenIsLimited(c.lv), c.limited);
        EXPECT_EQ(ConfigDataMgr::GetLinggenLvName(c.lv), c.name);
    }
    // Negative levels throw here as they do for the body names.
    EXPECT_THROW(ConfigDataMgr::GetLinggenLvName(-2), ConfigQueryError);
    EXPECT_TRUE(ConfigDataMgr::JudgeLinggenIsUpgradeLimit(1, 2));
    EXPECT_FALSE(ConfigDataMgr::JudgeLinggenIsUpgradeLimit(1, 1));
    // Row 0 is uncapped, so neither this check nor the name lookup for practice level 0 below may
    // match it.
    EXPECT_FALSE(ConfigDataMgr::JudgeLinggenIsUpgradeLimit(0, 0));
    EXPECT_EQ(ConfigDataMgr::GetLimitLinggenLvByLv(2), "双灵根");
    EXPECT_EQ(ConfigDataMgr::GetLimitLinggenLvByLv(0), "");
}

TEST_F(GrowthQueriesTest, CostsFailWithoutAPlayerToReadTheCloudFactorOf) {
    // Removes the fake player that the cloud factor is read from, while the tables stay loaded.
    // The exceptions therefore come from the context and not from a missing row.
    IGrowthQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetBodyLvUpgradeNeed(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetLinggenUpgradeNeed(0), ConfigQueryError);
    // A spirit-root level without a row needs no factor.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetLinggenUpgradeNeed(5), 1);
}

TEST_F(GrowthQueriesTest, UnguardedGrowthQueriesFailWithoutTheirTable) {
    // Clears the tables and leaves the player in place, the reverse of the test before. One query
    // from each growth table is tried.
    ConfigStore::Clear();
    EXPECT_THROW(ConfigDataMgr::GetLvRankIncByLv(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::JudgeBodyIsLimited(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetCanLearnCountByLv(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetInitialAttrValue(AttributeType::Atk), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetProfessionDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetPracticeLvNameCount(), ConfigQueryError);
    // The weighted profession draw is guarded.
    EXPECT_EQ(ConfigDataMgr::GetRandProfessionData(), nullptr);
}

TEST_F(GrowthQueriesTest, StartingValuesAreDrawnWithinTheirSpread) {
    // The values are random, so the bounds are checked over many draws. Attack 10 with 20 percent
    // lies between 8 and 12, and HP 100 with an amount of 5 between 95 and 105.
    for (int i = 0; i < 200; ++i) {
        double atk = ConfigDataMgr::GetInitialAttrValue(AttributeType::Atk);
        double hp = ConfigDataMgr::GetInitialAttrValue(AttributeType::Hp);
        // The small slack allows for rounding in the percentage arithmetic. The bounds for HP need
        // none, as whole amounts are added.
        EXPECT_GE(atk, 8 - 1e-4);
        EXPECT_LE(atk, 12 + 1e-4);
        EXPECT_GE(hp, 95);
        EXPECT_LE(hp, 105);
    }
    // Life has no spread, so it comes out exact. HpLimit and Exp start at 0, so a character's HP
    // limit cannot be taken from this query.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetInitialAttrValue(AttributeType::LifeTime), 70);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetInitialAttrValue(AttributeType::HpLimit), 0);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetInitialAttrValue(AttributeType::Exp), 0);
}

TEST_F(GrowthQueriesTest, GetRandBaseSpreadsByPercentOrByAmount) {
    // BaseForRoll takes the roll as an argument, which lets the arithmetic be checked without
    // chance: 10 less 20 percent is 8, and 10 plus 30 percent is 13. The two sides of the spread
    // may differ.
    InitialAttr percent{AttributeType::Atk, 10, true, 20, 30, 0, false};
    EXPECT_FLOAT_EQ(percent.BaseForRoll(-20), 8);
    EXPECT_FLOAT_EQ(percent.BaseForRoll(30), 13);
    // Without the percent flag the roll is added as it is: 100 - 5 = 95.
    InitialAttr amount{AttributeType::Hp, 100, false, 5, 5, 0, false};
    EXPECT_FLOAT_EQ(amount.BaseForRoll(-5), 95);
    EXPECT_FLOAT_EQ(amount.BaseForRoll(5), 105);
    // With a spread of 0 on both sides even the random form gives the base value.
    InitialAttr fixed{AttributeType::LifeTime, 70, false, 0, 0, 0, false};
    EXPECT_FLOAT_EQ(fixed.GetRandBase(), 70);
}

TEST_F(GrowthQueriesTest, StartingValueGrownToAPracticeLevel) {
    struct Case {
        const char* what;
        AttributeType type;
        int high;
        bool hasStart;
        double expected;
    };
    // Growth rows up to the given level apply in turn. HP at level 3 first adds 10 to 15 and then
    // takes 1.1 times 25, and the 27.5 is rounded down to 27. Multiplying first would give 16.5 +
    // 10 = 26.5 and so 26.
    const Case cases[] = {
        {"multiply rounds down: 15 x 1.1 = 16.5", AttributeType::Atk, 1, true, 16},
        {"below the first row: unchanged", AttributeType::Atk, 0, true, 15},
        {"add", AttributeType::Hp, 1, true, 25},
        {"HP limit grows by the HP rows", AttributeType::HpLimit, 2, true, 25},
        {"add then multiply: 25 x 1.1 = 27.5", AttributeType::Hp, 3, true, 27},
        {"life doubles from level 2", AttributeType::LifeTime, 2, true, 30},
        {"no growth list: the starting value", AttributeType::Exp, 9, true, 15},
        {"no starting value: grown from 0", AttributeType::Hp, 1, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new character for each case, so a starting value set by one case cannot reach the case
        // that has none.
        FakeInitialAttrs character;
        // The expected results all grow from 15. The 99 beside it would show up in them if the
        // wrong one of the two values were read.
        if (c.hasStart) character.initialAttr[c.type] = {15, 99};
        EXPECT_DOUBLE_EQ(ConfigDataMgr::GetInitialAttrIncValue(c.type, c.high, character), c.expected);
    }
}

TEST_F(GrowthQueriesTest, GrowthFactorIsComputedInSinglePrecision) {
    // OnlyTable leaves a single table of this type in the store and returns it, so the test can
    // fill its rows directly without writing JSON.
    auto table = OnlyTable<InitialAttrConfig>();
    table->InitialAtk = {{1, 30, CalculateType::Multiply}};
    FakeInitialAttrs character;
    character.initialAttr[AttributeType::Atk] = {10};
    // 1.3 in single precision is just below 1.3, so 10 grows to 12, not 13.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetInitialAttrIncValue(AttributeType::Atk, 1, character), 12);
}

TEST_F(GrowthQueriesTest, AttrValueByLevelKeepsTheBaseValue) {
    // Neither the level nor the attribute changes the value, and the 7.5 below shows that it is
    // not rounded either.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetAttrValueByLv(5, AttributeType::Atk, 42), 42);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetAttrValueByLv(5, AttributeType::HpLimit, 7.5), 7.5);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetAttrValueByLv(5, AttributeType::Exp, 3), 3);
}

TEST_F(GrowthQueriesTest, ProfessionByIdOrDrawnByWeight) {
    // Id 0 has weight 0 and can still be fetched by Id, because the weight matters only for draws.
    EXPECT_EQ(ConfigDataMgr::GetProfessionDataById(0)->Name, "术修");
    EXPECT_EQ(ConfigDataMgr::GetProfessionDataById(2)->Name, "气修");
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        // An unknown id draws a profession instead of giving nothing; weight 0 is never drawn.
        ProfessionData* p = ConfigDataMgr::GetProfessionDataById(77);
        ASSERT_NE(p, nullptr);
        // Collects the Ids that stand in for the unknown one. With weights 3 and 1 profession 2
        // comes up in a quarter of the draws, so missing it 300 times is practically impossible.
        drawn.insert(p->Id);
        EXPECT_NE(ConfigDataMgr::GetRandProfessionData()->Id, 0);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
    // An empty table gives null just as an absent one does, so callers of the draw have one case
    // to test for.
    OnlyTable<ProfessionConfig>();
    EXPECT_EQ(ConfigDataMgr::GetRandProfessionData(), nullptr);
}

TEST_F(GrowthQueriesTest, DistinctDrawsOfProfessionsAndConstitutions) {
    struct Case {
        int count;
        std::size_t professions;
        std::size_t constitutions;
    };
    // A count of zero or less gives an empty list, and one above the three rows is cut to three,
    // since no row may be drawn twice.
    const Case cases[] = {{0, 0, 0}, {-1, 0, 0}, {2, 2, 2}, {3, 3, 3}, {10, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto pros = ConfigDataMgr::GetRandProDatasList(c.count);
        auto cons = ConfigDataMgr::GetRandConstitutions(c.count);
        EXPECT_EQ(pros.size(), c.professions);
        EXPECT_EQ(cons.size(), c.constitutions);
        // The pointers are put in a set, which drops repeats, so equal sizes mean that each row
        // was drawn once.
        EXPECT_EQ(std::set<ProfessionData*>(pros.begin(), pros.end()).size(), pros.size());
        EXPECT_EQ(std::set<ConstitutionData*>(cons.begin(), cons.end()).size(), cons.size());
    }
    // The rows drawn are the table's own.
    auto all = ConfigDataMgr::GetRandConstitutions(3);
    // The reference matters: a copy of the rows would have other addresses, and the range test
    // below would fail.
    auto& rows = ConfigDataMgr::GetConstitutionConfig()->Datas;
    for (ConstitutionData* row : all) EXPECT_TRUE(row >= &rows.front() && row <= &rows.back());
}

TEST_F(GrowthQueriesTest, PracticeLevelNamesClampToTheCloudLevelsList) {
    struct Case {
        int lv;
        int cloud;
        std::string name;
    };
    // Practice levels are clamped to the list of names: -3 gives the first and 9 the last. Cloud
    // level 1 puts its own prefix before the name, cloud level 0 adds nothing, and an unknown
    // cloud level gives an empty text.
    const Case cases[] = {
        {1, 1, "青霄·筑基"}, {-3, 1, "青霄·引气"}, {9, 0, "结丹"}, {0, 0, "引气"}, {0, 5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.cloud));
        EXPECT_EQ(ConfigDataMgr::GetPracticeLvNameByLv(c.lv, c.cloud), c.name);
    }
    auto table = OnlyTable<PracticeLvConfig>();
    // A cloud level that exists but lists no names leaves nothing to clamp to, so the query
    // throws. An unknown cloud level only gives an empty text.
    table->CloudDatas.push_back({2, "空", {}, ""});
    EXPECT_THROW(ConfigDataMgr::GetPracticeLvNameByLv(0, 2), ConfigQueryError);
}

TEST_F(GrowthQueriesTest, PracticeLevelRowsAndCounts) {
    // These are the figures of the rows themselves, without the cloud factor that the body and
    // spirit-root costs include.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetPracticeLvDataByLv(1)->UpgradeNeed, 250);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetPracticeLvDataByLv(2)->UpgradeNeed, 600);
    EXPECT_EQ(ConfigDataMgr::GetPracticeLvDataByLv(3), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCloudLvCount(), 2);
    EXPECT_EQ(ConfigDataMgr::GetPracticeLvNameCount(), 3);
    std::set<int> levels;
    // The three practice names stand for the levels 0 to 2, so the draw must reach 2 and never
    // give 3.
    for (int i = 0; i < 200; ++i) levels.insert(ConfigDataMgr::GetRandPracticeLv());
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2}));
    OnlyTable<PracticeLvConfig>();
    // An empty table counts 0 cloud levels, but the number of names is an error, as there is no
    // cloud level to read it from.
    EXPECT_EQ(ConfigDataMgr::GetCloudLvCount(), 0);
    EXPECT_THROW(ConfigDataMgr::GetPracticeLvNameCount(), ConfigQueryError);
}

TEST_F(GrowthQueriesTest, CloudLevelNameFallsBackToTheLocalizedText) {
    using Corvane::Framework::Runtime::CoreMain;
    using Corvane::Framework::Runtime::Localization::LocalizationComponent;
    // Cloud level 1 has a row with a name, so this works before any localization component is set.
    EXPECT_EQ(ConfigDataMgr::GetCloudLvNameByLv(1), "青霄天");
    // Level 7 has no row, so the query turns to the localized text and needs a component to ask.
    CoreMain::Loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    // No dictionary is loaded, so the lookup shows the missing key.
    EXPECT_EQ(ConfigDataMgr::GetCloudLvNameByLv(7),
              "<NoKey>[ConfigDataMgr.Character.77e9a9d0f91678397bc0ff02d26a40be]");
    // The pointer is static and would outlast this test, so it is reset to keep later tests from
    // seeing this component.
    CoreMain::Loc = nullptr;
}

}  // namespace
}  // namespace growth_tests
