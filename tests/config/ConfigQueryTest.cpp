// The query words over the sample set (content/test/config). Properties relied on:
// TalentConfig rows in order have Ids 1, 2, 2, 3, 4 (the two 2s named "玄甲护体" then "玄甲护体·后"),
// Weights 0, 5, 3, -2, 4 and Kinds Blue, Purple, Purple, Orange, Blue; row 4 has two rewards.
// RewardBoxConfig rows 1, 2, 3 weigh 1, 0, 2. EnvironmentConfig's BaseItemList is empty. PetConfig has
// no table in the set.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ConfigStore.h"
#include "engine/core/Log.h"
#include "tests/config/FakeConfigQueryContext.h"
#include "tests/config/SampleSetTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Both getters look the table up on each call and keep nothing, so they give null once the store
// is cleared. Tests that dereference the result rely on the base fixture having loaded the sample
// set.
class ConfigQueryTest : public SampleSetTest {
protected:
    std::shared_ptr<SampleItemConfig> Items() {
        return ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::TalentConfig);
    }
    std::shared_ptr<SampleBoxConfig> Boxes() {
        return ConfigDataMgr::GetConfig<SampleBoxConfig>(ConfigType::RewardBoxConfig);
    }
};

TEST_F(ConfigQueryTest, TypedGetterAnswersByValueAndOneClassServesTwoValues) {
    ASSERT_NE(Items(), nullptr);
    EXPECT_EQ(Items()->BaseItemList.size(), 5u);
    auto gifts = ConfigDataMgr::GetConfig<SampleBoxConfig>(ConfigType::GiftConfig);
    ASSERT_NE(gifts, nullptr);
    // Gifts and boxes share one class but are separate tables; the differing row counts, 2 and 3,
    // show that the value asked for decides which one is returned.
    EXPECT_NE(gifts, Boxes());
    EXPECT_EQ(gifts->BaseItemList.size(), 2u);
    EXPECT_EQ(Boxes()->BaseItemList.size(), 3u);
    // A class of one value finds its table without naming it.
    EXPECT_EQ(ConfigDataMgr::GetConfig<SampleItemConfig>(), Items());
    // The unguarded getter agrees with the guarded one while the table is loaded; the next test
    // shows where they part.
    EXPECT_EQ(ConfigDataMgr::RequireConfig<SampleItemConfig>(), Items());
}

TEST_F(ConfigQueryTest, UnregisteredTableGivesNothingGuardedAndFailsUnguarded) {
    EXPECT_EQ(ConfigDataMgr::GetConfigObj(ConfigType::PetConfig), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::PetConfig), nullptr);
    // None stands for no table, and the guarded getter treats it like one that is not loaded.
    EXPECT_EQ(ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::None), nullptr);
    try {
        ConfigDataMgr::RequireConfig<SampleItemConfig>(ConfigType::PetConfig);
        // Needed because a getter that returned normally would skip the catch block, and the test
        // would pass without having checked anything.
        FAIL() << "no error";
    } catch (const ConfigQueryError& e) {
        EXPECT_STREQ(e.what(), "PetConfig is not loaded");
    }
}

TEST_F(ConfigQueryTest, TableOfAnotherClassFailsTheTypedGetter) {
    try {
        // A class mismatch throws even from the guarded getter. Returning null would make a wrong
        // type look like a table that is not loaded.
        ConfigDataMgr::GetConfig<SampleBoxConfig>(ConfigType::TalentConfig);
        FAIL() << "no error";
    } catch (const ConfigQueryError& e) {
        EXPECT_STREQ(e.what(), "TalentConfig is a SampleItemConfig, not a SampleBoxConfig");
    }
}

TEST_F(ConfigQueryTest, EveryQueryFetchesItsTableAfresh) {
    // This pointer keeps the table alive through Clear, so the same object can be registered again
    // below. A getter that remembered its first answer would fail the null check in between.
    auto before = Items();
    ConfigStore::Clear();
    EXPECT_EQ(Items(), nullptr);
    ASSERT_TRUE(ConfigStore::Register(ConfigType::TalentConfig, before));
    EXPECT_EQ(Items(), before);
}

TEST_F(ConfigQueryTest, DuplicateKeysFirstMatchTakesTheEarlierRowLastMatchTheLater) {
    auto& rows = Items()->BaseItemList;
    // Key 2 matches the rows at index 1 and 2: ById has to stop at index 1, while Last has to
    // answer with index 2.
    auto first = ConfigQuery::ById(rows, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "玄甲护体");
    EXPECT_EQ(first, rows[1]);  // the table's own shared row
    auto last = ConfigQuery::Last(rows, [](const SampleItemData& r) { return r.Id == 2; });
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Name, "玄甲护体·后");
    EXPECT_EQ(ConfigQuery::ById(rows, 9), nullptr);
    EXPECT_EQ(ConfigQuery::Last(rows, [](const SampleItemData& r) { return r.Id == 9; }), nullptr);
}

TEST_F(ConfigQueryTest, RowsHeldByValueComeBackAsPointersIntoTheTable) {
    // The pointer ById returns is gone after this line, yet the reference holds because the table
    // still owns the row. Binding by reference also matters for the address check below, which a
    // copy of the list would defeat.
    auto& rewards = ConfigQuery::ById(Items()->BaseItemList, 4)->Rewards;
    // Rewards are stored by value, so First answers with a raw pointer to the element. Such a
    // pointer is good only while the list lives and is not resized.
    const RewardData* material =
        ConfigQuery::First(rewards, [](const RewardData& r) { return r.RewardType == RewardType::Material; });
    EXPECT_EQ(material, &rewards[1]);
    EXPECT_EQ(
        ConfigQuery::First(rewards, [](const RewardData& r) { return r.RewardType == RewardType::Box; }),
        nullptr);
}

TEST_F(ConfigQueryTest, GuardedLookupsOnAnEmptyListGiveTheirDefaults) {
    auto env = ConfigDataMgr::GetConfig<SampleEnvConfig>(ConfigType::EnvironmentConfig);
    ASSERT_NE(env, nullptr);
    auto& rows = env->BaseItemList;
    ASSERT_TRUE(rows.empty());
    EXPECT_EQ(ConfigQuery::ById(rows, 1), nullptr);
    EXPECT_EQ(ConfigQuery::Last(rows, [](const SampleBoxData&) { return true; }), nullptr);
    EXPECT_TRUE(ConfigQuery::Filter(rows, [](const SampleBoxData&) { return true; }).empty());
    EXPECT_EQ(ConfigQuery::UniformPick(rows), nullptr);
    EXPECT_EQ(ConfigQuery::WeightedPick(rows, [](const SampleBoxData& r) { return r.Weight; }), nullptr);
    // Index 0 here looks the same as a hit on the first row, so a caller has to check for an empty
    // list before indexing with it. WeightedPick gives null instead and needs no such check.
    EXPECT_EQ(ConfigQuery::WeightedIndex(rows, [](const SampleBoxData& r) { return r.Weight; }), 0);
    EXPECT_TRUE(ConfigQuery::DistinctDraws(3, rows).empty());
    // Shows that the table itself is loaded with content and only its row list is empty, so the
    // defaults above do not come from a missing table.
    EXPECT_EQ(env->WeatherPowerParts.size(), 3u);
}

TEST_F(ConfigQueryTest, FailsWhenNoneThrowsWithTheCallersWords) {
    // Row 3 exists, so the message "x" goes unused; the miss on row 9 must carry the caller's
    // message unchanged.
    auto& rows = Items()->BaseItemList;
    EXPECT_EQ(ConfigQuery::FirstOrFail(
                  rows, [](const SampleItemData& r) { return r.Id == 3; }, "x")
                  ->Name,
              "逆脉");
    try {
        ConfigQuery::FirstOrFail(
            rows, [](const SampleItemData& r) { return r.Id == 9; }, "TalentConfig has no row 9");
        FAIL() << "no error";
    } catch (const ConfigQueryError& e) {
        EXPECT_STREQ(e.what(), "TalentConfig has no row 9");
    }
    auto env = ConfigDataMgr::GetConfig<SampleEnvConfig>(ConfigType::EnvironmentConfig);
    // On the same empty list UniformPick gives null; the OrFail form turns that into an exception.
    EXPECT_THROW(ConfigQuery::UniformPickOrFail(env->BaseItemList, "no weather"), ConfigQueryError);
}

TEST_F(ConfigQueryTest, AMissWritesOneRedLineAndAHitWritesNothing) {
    auto& rows = Items()->BaseItemList;
    engine::LogCapture log;
    int built = 0;
    // Counts its own calls to show that the message is built only on a miss: built stays 0 after
    // the hit and is 1 after the miss.
    auto line = [&] {
        ++built;
        return std::string("没有找到天赋 9");
    };
    EXPECT_NE(ConfigQuery::FirstOrRedLine(
                  rows, [](const SampleItemData& r) { return r.Id == 1; }, line),
              nullptr);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ConfigQuery::FirstOrRedLine(
                  rows, [](const SampleItemData& r) { return r.Id == 9; }, line),
              nullptr);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The red comes from the colour tag in the text; the line is written at Debug level, not as an
    // error.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>没有找到天赋 9</color>"));
}

TEST_F(ConfigQueryTest, FilteredListIsNewAndKeepsListOrder) {
    auto& rows = Items()->BaseItemList;
    auto blue =
        ConfigQuery::Filter(rows, [](const SampleItemData& r) { return r.Kind == ItemQuality::Blue; });
    ASSERT_EQ(blue.size(), 2u);
    // Comparing with rows[0] and rows[4] checks two things: the new list shares the table's rows
    // and does not copy them, and it keeps their order.
    EXPECT_EQ(blue[0], rows[0]);
    EXPECT_EQ(blue[1], rows[4]);
    // A filtered list feeds the other words.
    EXPECT_EQ(ConfigQuery::ById(blue, 4), rows[4]);
}

TEST_F(ConfigQueryTest, UniformPickReachesEveryRowAndNothingElse) {
    auto& rows = Items()->BaseItemList;
    std::set<SampleItemData*> seen;
    // Random but steady: with 5 rows the chance that 500 even picks miss a given one is 0.8 to the
    // power of 500, below 10^-48. A null result would show up too, as a sixth entry in the set.
    for (int i = 0; i < 500; ++i) seen.insert(ConfigQuery::UniformPick(rows).get());
    EXPECT_EQ(seen.size(), rows.size());
    for (auto& row : rows) EXPECT_TRUE(seen.count(row.get()));
}

TEST_F(ConfigQueryTest, WeightedPickTakesNoNegativeWeightAndAZeroOneOnlyOnTheTotal) {
    auto& rows = Items()->BaseItemList;  // weights 0, 5, 3, -2, 4
    // The running sums are 0, 5, 8, 6 and 10. Index 3 cannot win, because any roll below its sum
    // of 6 is also below the 8 already reached at index 2.
    std::map<int, int> picked;
    for (int i = 0; i < 2000; ++i)
        ++picked[ConfigQuery::WeightedIndex(rows, [](const SampleItemData& r) { return r.Weight; })];
    // The roll includes the total, which walks past every bound and falls back to index 0: rare, never 3.
    EXPECT_EQ(picked.count(3), 0u) << "the negative weight only lowers the running sum";
    EXPECT_GT(picked[1], 0);
    EXPECT_GT(picked[2], 0);
    EXPECT_GT(picked[4], 0);
    EXPECT_LE(picked[0], 5) << "index 0 needs a roll of exactly the total";

    auto& boxes = Boxes()->BaseItemList;  // float weights 1, 0, 2
    std::set<int> ids;
    for (int i = 0; i < 1000; ++i)
        ids.insert(ConfigQuery::WeightedPick(boxes, [](const SampleBoxData& r) { return r.Weight; })->Id);
    // The running sums are 1, 1 and 3, so the row with Id 2 adds no range of its own. A roll on
    // exactly the total falls back to index 0, which is Id 1 and already in the expected set.
    EXPECT_EQ(ids, (std::set<int>{1, 3}));
}

TEST_F(ConfigQueryTest, DistinctDrawsBeyondTheListSizeGiveEveryRowOnce) {
    auto& rows = Boxes()->BaseItemList;
    std::set<int> firsts;
    for (int i = 0; i < 200; ++i) {
        // Asking for 10 out of 3 rows is no error: the draw ends when the list is used up.
        auto drawn = ConfigQuery::DistinctDraws(10, rows);
        ASSERT_EQ(drawn.size(), 3u);
        // Collects addresses, so a row drawn twice would leave fewer than 3 entries.
        std::set<SampleBoxData*> once;
        for (auto& row : drawn) once.insert(row.get());
        EXPECT_EQ(once.size(), 3u);
        firsts.insert(drawn[0]->Id);
    }
    // Each row has to come first at least once in the 200 runs. An even shuffle misses one with a
    // chance of about 10^-35, while a fixed order would leave a single entry.
    EXPECT_EQ(firsts.size(), 3u);  // in random order
    EXPECT_EQ(ConfigQuery::DistinctDraws(2, rows).size(), 2u);
    EXPECT_TRUE(ConfigQuery::DistinctDraws(0, rows).empty());
    // A negative count is treated like 0 and gives an empty list.
    EXPECT_TRUE(ConfigQuery::DistinctDraws(-1, rows).empty());
}

TEST(ConfigRollTest, IntegerRollIncludesBothEndsFloatRollStaysInside) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(ConfigQuery::RollInt(1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(ConfigQuery::RollInt(5, 5), 5);
    // Reversed ends give the first argument back and do not throw.
    EXPECT_EQ(ConfigQuery::RollInt(7, 2), 7);
    std::set<int> top;
    // The inclusive upper end is tried at the limit of int, where a range computed with INT_MAX +
    // 1 would overflow.
    for (int i = 0; i < 100; ++i) top.insert(ConfigQuery::RollInt(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(ConfigQuery::RollFloat(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 100; ++i) {
        float f = ConfigQuery::RollFloat(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        // The upper end itself is accepted, in line with the weighted roll, which may land on the
        // total.
        EXPECT_LE(f, 3.0f);
    }
}

TEST(ConfigQueryContextTest, QueriesReachThePlayerOnlyThroughTheInstalledContext) {
    // Starts from no installed context, so one left behind by another test is noticed here and
    // does not distort the checks below.
    ASSERT_EQ(IConfigQueryContext::Current(), nullptr);
    EXPECT_THROW(IConfigQueryContext::Require(), ConfigQueryError);
    {
        // Construction alone makes the fake the current context, and the end of this block removes
        // it again, which the last check confirms.
        FakeConfigQueryContext fake;
        fake.unlockTalent = {7};
        fake.isAdLearnXinfa = true;
        IConfigQueryContext& context = IConfigQueryContext::Require();
        EXPECT_EQ(&context, &fake);
        EXPECT_EQ(context.UnlockTalent(), std::vector<int32_t>{7});
        EXPECT_EQ(context.RoleCount(), 33);
        // A write through the interface must land in the fake's own field, showing that the
        // context passes changes on and does not work on a copy.
        context.SetIsAdLearnXinfa(false);
        EXPECT_FALSE(fake.isAdLearnXinfa);
    }
    EXPECT_EQ(IConfigQueryContext::Current(), nullptr);
}

}  // namespace
}  // namespace config_tests
