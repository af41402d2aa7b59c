// The table event-GUID check: each GUID a table names must be a graph of a library the game registers by
// GUID, in the database of the tables' language; the report names table, row and field.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "engine/io/Paths.h"
#include "framework/resources/EventDataBase.h"
#include "game/events/EventGuidCheck.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using Halvoran::Config::ConfigLoader;
using Halvoran::Config::ConfigSchema;
using Halvoran::Config::ConfigType;
using Halvoran::NodeEditor::EventDataBase;
using Halvoran::NodeEditor::EventGuidCheck;

const char* kRegistered = "11111111-1111-4111-8111-111111111111";    // in "GreatEvent", a start-up library
const char* kUnregistered = "22222222-2222-4222-8222-222222222222";  // in "ShareLifeTimeEvent" only
// Held by neither library of Database(), so a lookup for it finds nothing at all, unlike
// kUnregistered, which is found but in a library the check refuses.
const char* kMissing = "33333333-3333-4333-8333-333333333333";

// Builds a database text of two libraries with one graph each. They differ only in whether
// start-up registers them, so a test can tell a GUID that does not exist from one that exists but
// cannot be started.
std::string Database() {
    auto entry = [](const std::string& guid, const std::string& name) {
        return R"({"Guid": ")" + guid + R"(", "Asset": {"Key": "events/)" + name + R"("}})";
    };
    // The braces are balanced by hand across the pieces: the first library closes with "]}", and
    // the last "]}}}" closes the second list, its library, Values and the root.
    return R"({"Values": {"GreatEvent": {"Name": "GreatEvent", "EventNodeViewAssets": [)" +
           entry(kRegistered, "a") +
           R"(]}, "ShareLifeTimeEvent": {"Name": "ShareLifeTimeEvent", "EventNodeViewAssets": [)" +
           entry(kUnregistered, "b") + "]}}}";
}

// Adds quotes but escapes nothing, so it suits GUIDs and other text without quotes or backslashes.
std::string Q(const std::string& s) {
    return "\"" + s + "\"";
}

// One table as its config file would hold it: the type picks the schema and the source path, the
// body is the raw JSON.
struct TableText {
    ConfigType type;
    std::string body;
};

// Parses each body with the game's own schema, under the path SourceOf gives it; that path opens
// every error the check reports. A table that does not load fails the test and is left out, so the
// check still runs on the others.
std::vector<ConfigLoader::Loaded> Load(const std::vector<TableText>& texts) {
    std::vector<ConfigLoader::Loaded> tables;
    for (auto& t : texts) {
        // Fresh for each table, so a failure shows the messages of that table alone.
        std::vector<std::string> errors;
        std::string source = ConfigLoader::SourceOf("content/config/", t.type);
        auto table = ConfigLoader::LoadTable(ConfigSchema::Game(), t.type, t.body, source, errors);
        EXPECT_EQ(errors, std::vector<std::string>{});
        if (table) tables.push_back({t.type, source, table});
    }
    return tables;
}

// Runs the whole path from text to report: database and tables are parsed, then checked together.
// The language is handed over separately because Database() says nothing of its own language; here
// it shows up in the messages.
std::vector<std::string> CheckAll(const std::vector<TableText>& texts, const std::string& language) {
    auto db = EventDataBase::Parse(Database(), "db.json");
    std::vector<std::string> errors;
    EventGuidCheck::CheckTables(Load(texts), *db, language, errors);
    return errors;
}

// The expected messages are compared as a whole list, so their order and number count too. The
// name ends up in the test's name, see the generator below the cases.
struct GuidCase {
    const char* name;
    TableText table;
    std::vector<std::string> expected;
};

// Needs no state of its own: it only carries the case to the test body.
class EventGuidCheckCases : public ::testing::TestWithParam<GuidCase> {};

// Each case checks a single table, so the order of the messages is the order inside that table,
// and a GUID that passes shows by its absence from the list.
TEST_P(EventGuidCheckCases, ReportsEachGuidWithoutAGraphAtItsPlace) {
    EXPECT_EQ(CheckAll({GetParam().table}, "ChineseSimplified"), GetParam().expected);
}

// Indices in the messages are positions counted from 0, not Ids: the row with Id 2 is
// BaseItemList[1]. Whether an empty GUID is an error depends on the field: PayingRoleConfig's
// StoryEventGuid reports it, PracticeLvConfig's CloudEndEventGuid does not. An empty list, as in
// AuctionNormalSpEventGuid, names no GUID and so reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Tables, EventGuidCheckCases,
    ::testing::Values(
        GuidCase{
            "rows",
            {ConfigType::PayingRoleConfig,
             R"({"BaseItemList": [{"Id": 1, "RoleNum": 1, "RoleSex": "Male", "StoryEventGuid": )" +
                 Q(kRegistered) + R"(}, {"Id": 2, "RoleNum": 2, "RoleSex": "Male", "StoryEventGuid": )" +
                 Q(kMissing) +
                 R"(}, {"Id": 3, "RoleNum": 3, "RoleSex": "Male", "StoryEventGuid": ""}, {"Id": 4, "RoleNum": 4, "RoleSex": "Male", "StoryEventGuid": )" +
                 Q(kUnregistered) + "}]}"},
            {"content/config/PayingRoleConfig.json: BaseItemList[1].StoryEventGuid: \"" +
                 std::string(kMissing) + "\" names no event graph of ChineseSimplified",
             "content/config/PayingRoleConfig.json: BaseItemList[2].StoryEventGuid: \"\" names no event "
             "graph of ChineseSimplified",
             "content/config/PayingRoleConfig.json: BaseItemList[3].StoryEventGuid: \"" +
                 std::string(kUnregistered) +
                 "\" is a graph of the library \"ShareLifeTimeEvent\", which start-up does not register"}},
        // The top cloud level has no end event, which is allowed; a wrong GUID still is not.
        GuidCase{
            "an empty GUID where the feature allows none",
            {ConfigType::PracticeLvConfig, R"({"CloudDatas": [{"Lv": 0, "CloudEndEventGuid": )" +
                                               Q(kRegistered) + R"(}, {"Lv": 1, "CloudEndEventGuid": )" +
                                               Q(kMissing) + R"(}, {"Lv": 2, "CloudEndEventGuid": ""}]})"},
            {"content/config/PracticeLvConfig.json: CloudDatas[1].CloudEndEventGuid: \"" +
             std::string(kMissing) + "\" names no event graph of ChineseSimplified"}},
        GuidCase{"a list of GUIDs",
                 {ConfigType::AuctionConfig, R"({"AuctionHighValueSpEventGuid": [)" + Q(kRegistered) + ", " +
                                                 Q(kMissing) + R"(], "AuctionNormalSpEventGuid": []})"},
                 {"content/config/AuctionConfig.json: AuctionHighValueSpEventGuid[1]: \"" +
                  std::string(kMissing) + "\" names no event graph of ChineseSimplified"}},
        GuidCase{
            "rows nested in rows",
            {ConfigType::CloudGameRewardConfig,
             R"({"BaseItemList": [{"Id": 1, "Rewards2": [{"EndType": "Lose", "RoamEventGuid": )" +
                 Q(kMissing) + R"(}], "RJRewards": [{"MinCount": 0, "RewardEventGuid": )" + Q(kRegistered) +
                 R"(}]}], "CloudGameEventGuid": [{"CloudLv": 1, "CloudGameEventGuid": )" + Q(kRegistered) +
                 R"(}], "AimEventGuid": [{"CloudLv": 0, "CloudGameEventGuid": "x"}]})"},
            {"content/config/CloudGameRewardConfig.json: BaseItemList[0].Rewards2[0].RoamEventGuid: \"" +
                 std::string(kMissing) + "\" names no event graph of ChineseSimplified",
             "content/config/CloudGameRewardConfig.json: AimEventGuid[0].CloudGameEventGuid: \"x\" names no "
             "event graph of ChineseSimplified"}},
        // The duel map's fixed-moment graphs are required: a field left out reads as empty.
        GuidCase{"a single field left out",
                 {ConfigType::ApoEventConfig, R"({"TriggerGreatEventGuid": )" + Q(kRegistered) +
                                                  R"(, "BowFragSysEventGuid": )" + Q(kRegistered) + "}"},
                 {"content/config/ApoEventConfig.json: ApoTopEventGuid: \"\" names no event graph of "
                  "ChineseSimplified"}}),
    [](const ::testing::TestParamInfo<GuidCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and the
        // names must differ. "rows nested in rows" becomes "rowsnestedinrows", so two cases whose
        // names differ only in spaces would clash.
        std::string name;
        // The cast below matters because isalnum is undefined for negative values, which a plain
        // char may hold.
        for (char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

// The GUID is one Database() does register, but the database used here is empty, so the lookup
// fails. The message must carry the language passed in, ChineseTraditional, as nothing in the
// database could supply it.
TEST(EventGuidCheckTest, AGuidOfTheOtherLanguagesDatabaseIsReportedWithTheTablesLanguage) {
    auto db = EventDataBase::Parse(R"({"Values": {}})", "db.json");
    std::vector<std::string> errors;
    EventGuidCheck::CheckTables(
        Load({{ConfigType::BFLevelConfig, R"({"CardBattleEventGuid": )" + Q(kRegistered) + "}"}}), *db,
        "ChineseTraditional", errors);
    EXPECT_EQ(errors, std::vector<std::string>{"content/config/BFLevelConfig.json: CardBattleEventGuid: \"" +
                                               std::string(kRegistered) +
                                               "\" names no event graph of ChineseTraditional"});
}

// The content's list of graphs still to author: a listed GUID waits without an error, and one that has
// its graph must leave the list.
TEST(EventGuidCheckTest, PendingGuidsWaitAndLeaveTheListOnceTheirGraphExists) {
    auto db = EventDataBase::Parse(Database(), "db.json");
    std::vector<std::string> errors;
    int waiting = 0;
    // Both GUIDs are on the pending list. kMissing, at index 0, has no graph: it raises the
    // waiting count and gives no error. kRegistered, at index 1, has one: it gives the error and
    // is not counted, hence 1 waiting and one message.
    EventGuidCheck::CheckTables(
        Load({{ConfigType::AuctionConfig, R"({"AuctionHighValueSpEventGuid": [)" + Q(kMissing) + ", " +
                                              Q(kRegistered) + R"(], "AuctionNormalSpEventGuid": []})"}}),
        *db, "ChineseSimplified", errors, {kMissing, kRegistered}, &waiting);
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "content/config/AuctionConfig.json: AuctionHighValueSpEventGuid[1]: \"" +
                          std::string(kRegistered) +
                          "\" has its graph now: take it off events/PendingEventGraphs.json"});
}

// Through the catalog: the Simplified tables go with the database labelled ChineseSimplified, the foreign
// set with the Traditional one; a language without a database is reported once.
class EventGuidCatalogTest : public res_test::ResContentTest {};

// Only a Simplified database is shipped, found by its two labels. Both sets name the same missing
// GUID, so if the foreign tables were checked against the Simplified database, an error under
// content/config-foreign/ would appear; instead the list holds one line for the whole language.
TEST_F(EventGuidCatalogTest, EachSetIsCheckedAgainstItsLanguagesDatabase) {
    Ship({{"events/cs/db", "Json", "events/cs/db.json", Database(), {"Event", "ChineseSimplified"}}});
    std::string social = R"({"ShareLifeTimeEventGuid": )" + Q(kMissing) + "}";
    Write("config/SocialConfig.json", social);
    Write("config-foreign/SocialConfig.json", social);
    std::vector<std::string> errors;
    EventGuidCheck::Check(errors);
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "content/config/SocialConfig.json: ShareLifeTimeEventGuid: \"" + std::string(kMissing) +
                      "\" names no event graph of ChineseSimplified",
                  "ChineseTraditional: no event database (labels \"Event\" and \"ChineseTraditional\"), "
                  "so no event GUID of the tables can be checked"}));
}

// The real sets with the databases of their languages.
struct RealSet {
    // Folder under the content directory, also used as the prefix of the source names in messages.
    const char* tables;
    // Picks the database folder under events/ and serves as the test's name.
    const char* language;
};

// Works on the shipped content instead of texts written in the test, so a change to a table or a
// database can fail these tests without any change to code.
class RealEventGuidTest : public ::testing::TestWithParam<RealSet> {
protected:
    // Loads each table of the set. Load errors fail the test but do not stop it, so the caller
    // goes on with whatever did load.
    std::vector<ConfigLoader::Loaded> LoadAll() {
        std::vector<std::string> errors;
        auto loaded =
            ConfigLoader::LoadFolder(ConfigSchema::Game(), Folder(), "content/" + Set() + "/", errors);
        EXPECT_EQ(errors, std::vector<std::string>{});
        return loaded;
    }
    std::string Set() const { return GetParam().tables; }
    std::string Folder() const { return engine::Paths::Join(engine::Paths::ContentDir(), Set()); }
};

// A field missing from the list is never checked, and a mistyped path matches nothing: both would hide
// GUIDs without a graph.
TEST_P(RealEventGuidTest, TheListHoldsExactlyTheGuidFieldsTheTablesFill) {
    // Keyed by table and path together, since the same path can occur in several tables:
    // BaseItemList[].StoryEventGuid in one table must not vouch for another.
    std::set<std::pair<ConfigType, std::string>> listed, filled;
    std::set<std::string>
        matched;  // the duel map has no option with a graph; the normal map, of its class, does
    // The listed paths have to be spelled the way TextFields spells its shapes, as the two are
    // compared as plain strings.
    for (auto& f : EventGuidCheck::Fields()) listed.insert({f.table, f.path});
    for (auto& loaded : LoadAll())
        for (auto& text : EventGuidCheck::TextFields(*loaded.table)) {
            std::pair<ConfigType, std::string> key{loaded.type, text.shape};
            if (listed.count(key)) matched.insert(text.shape);
            // Takes the last part of the path. Without a dot find_last_of gives npos, and npos + 1
            // wraps to 0, so the whole shape is the name. A list's "[]" is then cut off:
            // "AuctionHighValueSpEventGuid[]" is tested as "AuctionHighValueSpEventGuid".
            std::string name = text.shape.substr(text.shape.find_last_of('.') + 1);
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0) name.resize(name.size() - 2);
            // The size test comes first because size() - 9 would wrap for a shorter name and
            // compare would throw. "EventGuid" is 9 characters long.
            bool guidName = name.size() >= 9 && name.compare(name.size() - 9, 9, "EventGuid") == 0;
            // An empty text names no graph, so a field that is empty wherever it occurs need not
            // be listed.
            if (guidName && !text.value.empty()) filled.insert(key);
        }
    // The two loops test opposite directions: a filled field must be listed with its table, while
    // a listed path only has to match in some table of the set. EXPECT lets one run name each
    // field that fails.
    for (auto& key : filled) EXPECT_TRUE(listed.count(key)) << Set() << ": not listed: " << key.second;
    for (auto& key : listed)
        EXPECT_TRUE(matched.count(key.second)) << Set() << ": matches nothing: " << key.second;
}

// Every GUID the real tables name has its graph in the database of their language.
TEST_P(RealEventGuidTest, EveryGuidOfTheTablesNamesAGraphTheGameCanStart) {
    // For ChineseSimplified this gives events/ChineseSimplified/EventDataBase.json under the
    // content directory.
    std::string database = engine::Paths::Join(
        engine::Paths::ContentDir(), std::string("events/") + GetParam().language + "/EventDataBase.json");
    std::vector<std::string> errors;
    // Takes the folder and the database file directly, so this test does not depend on the
    // catalog's labels.
    EventGuidCheck::CheckLanguage(Folder(), database, GetParam().language, errors);
    EXPECT_EQ(errors, std::vector<std::string>{}) << errors.size() << " GUIDs without a graph";
}

// A set has to be paired with the database of its own language; swapped, its GUIDs would be looked
// up in the wrong one.
INSTANTIATE_TEST_SUITE_P(Sets, RealEventGuidTest,
                         ::testing::Values(RealSet{"config", "ChineseSimplified"},
                                           RealSet{"config-foreign", "ChineseTraditional"}),
                         [](const ::testing::TestParamInfo<RealSet>& info) {
                             // The languages consist of letters only, so they can be test names
                             // without the filtering used above.
                             return std::string(info.param.language);
                         });

}  // namespace
