// Strict loading: every table text that does not fit its class fails with the place named, and one
// pass reports every problem of a table.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigStore.h"
#include "engine/core/Log.h"
#include "tests/config/SampleTables.h"
#include "tests/config/tables/TableGroupTest.h"
#include "tests/support/TestSupport.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// One faulty text for one table, with the full list of messages it must produce, in order.
struct BadCase {
    const char* what;
    ConfigType table;
    const char* json;
    std::vector<std::string> errors;  // without the "source: " in front
};

// The test framework finds this by the argument's type, so it must stay in the namespace of
// BadCase. Without it a failing case would be printed as raw bytes and not by its description.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

// The cases give text straight to LoadTable and compare what it returns, so no folder or table
// store is needed.
class StrictLoadingTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(StrictLoadingTest, FailsWithTheExactMessages) {
    const BadCase& c = GetParam();
    // The source only labels the messages. Nothing is read from that path, since the text is
    // passed in.
    std::string source = ConfigLoader::SourceOf("content/config/", c.table);
    std::vector<std::string> errors;
    // A table with any error must come back as null, so a half-filled one can't reach a caller by
    // mistake.
    EXPECT_EQ(ConfigLoader::LoadTable(SampleSchema(), c.table, c.json, source, errors), nullptr);
    std::vector<std::string> expected;
    // Every message starts with the source, so the cases leave it out and it is added here once.
    for (const auto& e : c.errors) expected.push_back(source + ": " + e);
    EXPECT_EQ(errors, expected);
}

// For faults inside rows: the places start with BaseItemList and the row's position.
constexpr ConfigType kItems = ConfigType::TalentConfig;
// For faults in fields at the top and in the shared rows. Version is required there, so the cases
// for other faults include "Version": 1 to avoid a second message.
constexpr ConfigType kShared = ConfigType::ShopConfig;

// In a list of plain values a wrong type is reported for the whole list, as in "Rates", while an
// unknown member name is reported with its position, as in "Qualities[1]". 3000000000 is whole but
// above 2147483647, so it fails as an int32_t. The last case fixes the order: inside an object,
// problems of the declared fields come first and unknown fields after them. So the missing
// RewardType comes before Rat, and Count, unknown at the top, comes after everything in the rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictLoadingTest,
    ::testing::Values(
        BadCase{"top is not an object", kItems, "[]", {"expected an object"}},
        BadCase{"unknown field at the top",
                kItems,
                R"({"BaseItemList": [], "Extra": 1})",
                {"Extra: unknown field"}},
        BadCase{"unknown field in a row",
                kItems,
                R"({"BaseItemList": [{"Id": 1}, {"Id": 2, "Wieght": 3}]})",
                {"BaseItemList[1].Wieght: unknown field"}},
        BadCase{"missing required field",
                kItems,
                R"({"BaseItemList": [{"Name": "x"}]})",
                {"BaseItemList[0].Id: missing required field"}},
        BadCase{"missing required field at the top", kShared, "{}", {"Version: missing required field"}},
        BadCase{"text for a whole number",
                kItems,
                R"({"BaseItemList": [{"Id": "1"}]})",
                {"BaseItemList[0].Id: expected a whole number"}},
        BadCase{"fraction for a whole number",
                kItems,
                R"({"BaseItemList": [{"Id": 1.5}]})",
                {"BaseItemList[0].Id: expected a whole number"}},
        BadCase{"whole number beyond 32 bits",
                kItems,
                R"({"BaseItemList": [{"Id": 3000000000}]})",
                {"BaseItemList[0].Id: expected a whole number"}},
        BadCase{"text for a number",
                kItems,
                R"({"BaseItemList": [{"Id": 1, "Rate": "0.5"}]})",
                {"BaseItemList[0].Rate: expected a number"}},
        BadCase{"number for a flag",
                kShared,
                R"({"Version": 1, "Enabled": 1})",
                {"Enabled: expected true or false"}},
        BadCase{"number for a text", kShared, R"({"Version": 1, "Motto": 5})", {"Motto: expected a text"}},
        BadCase{"one number for a pair",
                kShared,
                R"({"Version": 1, "Span": [1]})",
                {"Span: expected a pair of numbers"}},
        BadCase{"a text in a list of numbers",
                kShared,
                R"({"Version": 1, "Rates": [1, "a"]})",
                {"Rates: expected a list of numbers"}},
        BadCase{"a number for a list of numbers",
                kShared,
                R"({"Version": 1, "Rates": 1})",
                {"Rates: expected a list of numbers"}},
        BadCase{"a fraction in a list of whole numbers",
                kItems,
                R"({"BaseItemList": [{"Id": 1, "UnlockIds": [1, 2.5]}]})",
                {"BaseItemList[0].UnlockIds: expected a list of whole numbers"}},
        BadCase{"a number in a list of texts",
                kShared,
                R"({"Version": 1, "Words": ["a", 2]})",
                {"Words: expected a list of texts"}},
        BadCase{"a number in a list of flags",
                kShared,
                R"({"Version": 1, "Flags": [true, 0]})",
                {"Flags: expected a list of true or false values"}},
        BadCase{"unknown member name",
                kItems,
                R"({"BaseItemList": [{"Id": 1, "Kind": "Gold"}]})",
                {"BaseItemList[0].Kind: unknown ItemQuality \"Gold\""}},
        BadCase{"member number instead of its name",
                kItems,
                R"({"BaseItemList": [{"Id": 1, "Kind": 2}]})",
                {"BaseItemList[0].Kind: expected a name of ItemQuality"}},
        BadCase{"member names are case sensitive",
                kShared,
                R"({"Version": 1, "Qualities": ["White", "red"]})",
                {"Qualities[1]: unknown ItemQuality \"red\""}},
        BadCase{"a number in a list of member names",
                kShared,
                R"({"Version": 1, "Qualities": [1]})",
                {"Qualities: expected a list of ItemQuality names"}},
        BadCase{"a number for a nested row",
                kShared,
                R"({"Version": 1, "Buffs": [{"SpecialReward": 3}]})",
                {"Buffs[0].SpecialReward: expected an object"}},
        BadCase{"an object for a list of rows",
                kShared,
                R"({"Version": 1, "Buffs": {}})",
                {"Buffs: expected a list of objects"}},
        BadCase{"deep wrong type",
                kShared,
                R"({"Version": 1, "Offers": [{"ShopItemType": "Box", "ItemQualities": [{"Quality": "Blue"},
                     {"Quality": "Red", "Rate": "x"}]}]})",
                {"Offers[0].ItemQualities[1].Rate: expected a number"}},
        BadCase{"deep unknown field",
                kShared,
                R"({"Version": 1, "Buffs": [{"BuffEffect": {"EffectPrefab": "a", "Colour": "red"}}]})",
                {"Buffs[0].BuffEffect.Colour: unknown field"}},
        BadCase{"deep missing required field",
                kShared,
                R"({"Version": 1, "Offers": [{"Count": 2}]})",
                {"Offers[0].ShopItemType: missing required field"}},
        BadCase{"null in a list of shared rows",
                kShared,
                R"({"Version": 1, "Templates": [null]})",
                {"Templates[0]: expected an object"}},
        BadCase{"subclass row without its tag",
                kShared,
                R"({"Version": 1, "Events": [{"Id": 1}]})",
                {"Events[0]: missing type tag \"$type\""}},
        BadCase{"unknown subclass",
                kShared,
                R"({"Version": 1, "Events": [{"$type": "Other", "Id": 1}]})",
                {"Events[0].$type: unknown row type \"Other\" (known: SampleEvent, SampleTimedEvent)"}},
        BadCase{"a tag that is no text",
                kShared,
                R"({"Version": 1, "Events": [{"$type": 3}]})",
                {"Events[0].$type: expected a text"}},
        BadCase{"a field of another subclass",
                kShared,
                R"({"Version": 1, "Events": [{"$type": "SampleEvent", "Id": 1, "Years": 3}]})",
                {"Events[0].Years: unknown field"}},
        BadCase{
            "every problem of the table in one pass",
            kItems,
            R"({"BaseItemList": [{"Id": 1, "Kind": "Gold", "Rewards": [{"Value": 1, "Rat": 2}]},
                                     {"Name": 5}], "Count": 2})",
            {"BaseItemList[0].Kind: unknown ItemQuality \"Gold\"",
             "BaseItemList[0].Rewards[0].RewardType: missing required field",
             "BaseItemList[0].Rewards[0].Rat: unknown field", "BaseItemList[1].Id: missing required field",
             "BaseItemList[1].Name: expected a text", "Count: unknown field"}}));

TEST(StrictLoadingBasicsTest, TextThatIsNoJsonNamesWhereItBreaks) {
    std::vector<std::string> errors;
    EXPECT_EQ(ConfigLoader::LoadTable(SampleSchema(), kItems, "{\n  \"BaseItemList\": [\n}",
                                      "content/config/TalentConfig.json", errors),
              nullptr);
    // A text that can't be parsed gives exactly one message, as there are no fields to look at.
    // The assertion also protects the errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message. What follows is the parser's own wording and is left open.
    EXPECT_EQ(errors[0].rfind(
                  "content/config/TalentConfig.json: not valid JSON: parse error at line 3, column 1", 0),
              0u)
        << errors[0];
}

// PetConfig is a valid ConfigType, but the sample schema gives it no class. The error is the
// missing class and not the text, which is a valid empty object.
TEST(StrictLoadingBasicsTest, AValueWithoutATableClassIsAnError) {
    std::vector<std::string> errors;
    EXPECT_EQ(ConfigLoader::LoadTable(SampleSchema(), ConfigType::PetConfig, "{}",
                                      "content/config/PetConfig.json", errors),
              nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "content/config/PetConfig.json: no table class is registered for PetConfig"});
}

// Null and an empty object mean different things for an optional row held by pointer: null leaves
// the pointer empty, while {} makes a row with its defaults. Inside a list of shared rows null is
// an error instead, as the cases above show.
TEST(StrictLoadingBasicsTest, NullLeavesAnOptionalSharedRowEmpty) {
    std::vector<std::string> errors;
    auto table = ConfigLoader::LoadTable(
        SampleSchema(), kShared, R"({"Version": 1, "Buffs": [{"BuffEffect": null}, {"BuffEffect": {}}]})",
        "s", errors);
    // Prints the messages when loading fails, since a null table alone would not say why.
    ASSERT_NE(table, nullptr) << ::testing::PrintToString(errors);
    // The cast relies on the schema registering SampleSharedConfig for ShopConfig. The reference
    // is good for as long as table is held.
    auto& buffs = static_cast<SampleSharedConfig&>(*table).Buffs;
    EXPECT_EQ(buffs[0].BuffEffect, nullptr);
    EXPECT_NE(buffs[1].BuffEffect, nullptr);
}

// Unlike the tests above, these go through LoadFromFolder, which puts the loaded tables into the
// shared store, so they build on the store fixture.
class FolderLoadTest : public TableStoreTest {
protected:
    // Replaces the whole file if it exists, and closes it before returning, so the next load sees
    // the complete text.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; }
    testing_support::TempDir dir;
};

TEST_F(FolderLoadTest, ABrokenTableIsLeftOutTheOthersLoadAndEveryErrorIsLogged) {
    Write("RewardBoxConfig.json", R"({"BaseItemList": [{"Id": 1}, {"Id": 3}]})");
    Write("GiftConfig.json", R"({"BaseItemList": [{"Id": 1, "BoxLv": "Gold"}]})");
    // The schema decides which files are opened, so this text causes no message even though it is
    // not JSON. CheckFolder, by contrast, reports such a file.
    Write("PetConfig.json", "not a table of the schema, never read");
    // Must exist before the load, because it has to be listening when the error is logged.
    engine::LogCapture log;
    std::vector<std::string> errors;
    // One broken table makes the result false, yet the good ones stay registered. The three tables
    // of the schema without a file here add no message: loading passes over them, and only the
    // folder check calls them missing.
    EXPECT_FALSE(ConfigDataMgr::LoadFromFolder(dir.path(), errors, SampleSchema()));
    std::string error = ConfigDataMgr::SourcePrefix(dir.path()) +
                        "GiftConfig.json: BaseItemList[0].BoxLv: unknown RewardBoxLv \"Gold\"";
    EXPECT_EQ(errors, std::vector<std::string>{error});
    // The log line is the same text as the entry in the list, with nothing added around it.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, error));
    // The good table is in the store; the broken one and the one outside the schema both look like
    // tables that were not loaded.
    EXPECT_NE(ConfigStore::Get(ConfigType::RewardBoxConfig), nullptr);
    EXPECT_EQ(ConfigStore::Get(ConfigType::GiftConfig), nullptr);
    EXPECT_EQ(ConfigStore::Get(ConfigType::PetConfig), nullptr);
}

TEST_F(FolderLoadTest, TablesAreNeverReloadedTheFirstStays) {
    Write("RewardBoxConfig.json", R"({"BaseItemList": [{"Id": 1}, {"Id": 3}]})");
    std::vector<std::string> errors;
    ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(dir.path(), errors, SampleSchema()));
    // Holding the first table keeps it alive, so a new table can't reuse its address and the
    // pointer comparisons below really tell the two apart.
    auto first = ConfigStore::Get(ConfigType::RewardBoxConfig);
    // The file now has a third row, with Id 4. The second load still succeeds but leaves the store
    // alone, so pointers handed out earlier keep matching the table in use.
    Write("RewardBoxConfig.json", R"({"BaseItemList": [{"Id": 1}, {"Id": 3}, {"Id": 4}]})");
    ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(dir.path(), errors, SampleSchema()));
    EXPECT_EQ(ConfigStore::Get(ConfigType::RewardBoxConfig), first);
    // The rule also holds for a direct call: Register refuses a ConfigType that already has a
    // table, returns false and keeps the first one.
    EXPECT_FALSE(ConfigStore::Register(ConfigType::RewardBoxConfig, std::make_shared<SampleBoxConfig>()));
    EXPECT_EQ(ConfigStore::Get(ConfigType::RewardBoxConfig), first);
}

}  // namespace
}  // namespace config_tests
