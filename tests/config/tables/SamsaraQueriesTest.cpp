// The samsara, super-equipment and dialogue queries on small tables of their own, the checks of those
// tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/ISamsaraQueryContext.h"
#include "config/tables/PracticeLvConfig.h"
#include "config/tables/SEquipDialogConfig.h"
#include "config/tables/SamsaraConfig.h"
#include "config/tables/SamsaraTables.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Tests the ConfigDataMgr queries for samsara missions, super equipment, dialogue scenes and cloud
// events. A test puts a small table in place, sets the player state the query depends on and
// compares the answer. That state comes from two sources: the cloud level from the fake context
// here, which installs itself for the life of a test, and the unlocked pieces from the context of
// the base fixture. After the query tests, parameterized cases compare the exact problems reported
// for faulty tables, and the last suite runs the same queries on the game's own content sets.
class FakeSamsaraContext : public ISamsaraQueryContext {
public:
    // Installing in the constructor means a fixture that holds this object has a player before its
    // test body starts.
    FakeSamsaraContext() { Install(this); }
    ~FakeSamsaraContext() override {
        // Clears the installed context only while it is still this one. A test may have replaced
        // or removed it, as CloudOverEventNeedsAPlayer does, and that choice must not be
        // overwritten.
        if (Current() == this) Install(nullptr);
    }
    // The context is installed by address, so a copy would be a second object that the queries do
    // not see. Deleting the copy operations keeps one object tied to one installation.
    FakeSamsaraContext(const FakeSamsaraContext&) = delete;
    FakeSamsaraContext& operator=(const FakeSamsaraContext&) = delete;

    // Public so that a test can change the level between two queries without installing a new
    // context.
    int32_t cloudLv = 0;
    int32_t CloudLv() const override { return cloudLv; }
};

// Brings together the group's tables, the fake player and helpers that reduce drawn pieces to ids.
// gtest builds a new fixture for each test, so the cloud level is back at 0 at the start of each.
class SamsaraQueriesTest : public TableGroupTest<&RegisterSamsaraTables> {
protected:
    using Drawn = std::optional<std::vector<std::shared_ptr<EquipItemData>>>;

    // Keeps the order of the pieces, which the test on distinct draws relies on to tell {1, 6}
    // from {6, 1}.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<EquipItemData>>& pieces) {
        std::vector<int> ids;
        for (const auto& p : pieces) ids.push_back(p->Id);
        return ids;
    }
    // Every id drawn one at a time over many draws.
    static std::set<int> IdsOffered(const std::vector<int32_t>* got, int cloudLv) {
        std::set<int> ids;
        for (int i = 0; i < 200; ++i) {
            // Asks for one piece per draw, so the set fills by chance. The largest set expected
            // below has four ids; if the draws are even, 200 of them miss a given one with a
            // chance of about 0.75 to the power of 200, which is negligible.
            Drawn drawn = ConfigDataMgr::GetRandSuperEquip(got, 1, cloudLv);
            // No value means that nothing is on offer, so further draws with the same arguments
            // are pointless. The set is then empty, which a case can compare like any other
            // result.
            if (!drawn) return ids;
            for (int id : Ids(*drawn)) ids.insert(id);
        }
        return ids;
    }
    // Registers a table built in memory instead of parsing JSON. The list keeps its order, which
    // matters when two entries have the same level.
    void LoadCloudLevels(std::vector<CloudData> clouds) {
        auto table = std::make_shared<PracticeLvConfig>();
        table->CloudDatas = std::move(clouds);
        ConfigStore::Register(ConfigType::PracticeLvConfig, table);
    }

    // Built with the fixture and destroyed with it, so the player is installed for the whole test
    // unless the test itself removes it.
    FakeSamsaraContext samsaraContext;
};

// 1 plain at cloud 0, 2 plain at cloud 3, 3 to 5 limited by achievement, festival and archery, 6 plain
// at cloud 1.
const char* kEquips = R"({"BaseItemList": [
    {"Id": 1, "Name": "铃", "EquipQuality": "Orange", "IsSuperEquip": true},
    {"Id": 2, "Name": "镜", "EquipQuality": "Red", "IsSuperEquip": true, "CloudLv": 3},
    {"Id": 3, "Name": "璧", "EquipQuality": "Red", "IsSuperEquip": true, "IsAchieveLimit": true},
    {"Id": 4, "Name": "佩", "EquipQuality": "Red", "IsSuperEquip": true, "IsFesDragonBoatLimit": true},
    {"Id": 5, "Name": "弓", "EquipQuality": "Red", "IsSuperEquip": true, "IsArcheryLImit": true},
    {"Id": 6, "Name": "尺", "EquipQuality": "Orange", "IsSuperEquip": true, "CloudLv": 1}
]})";

// The counts run 2, 0, 3, 1, so an answer in table order looks different from one sorted by count.
// The row c1 is at index 3, and its band gives MaxValue ahead of MinValue.
const char* kSamsara = R"({"BaseItemList": [
    {"Name": "c2", "SamsaraCount": 2, "Needs": [{"NeedType": "HighLv", "LvNeeds": [{"Lv": 5}]}]},
    {"Name": "c0", "SamsaraCount": 0},
    {"Name": "c3", "SamsaraCount": 3},
    {"Name": "c1", "SamsaraCount": 1, "Needs": [{"NeedType": "Element",
        "EleNeeds": [{"MaxValue": 80, "MinValue": -5, "Effect": {"ElementAffinity": 0.25}}]}]}
], "Icon": "0123456789abcdef0123456789abcdef", "CDTime": 100, "Description": "轮回之书"})";

// The four scenes have ids 1, 2, 3 and 0, and their first lines all differ, so a random pick can
// be recognised by its first line. Id 4 is left free for the failing lookup.
const char* kDialogs = R"({"BaseItemList": [
    {"Id": 1, "Note": "a", "Words": [{"IsLeftRole": true, "Words": "甲"}, {"Words": "乙", "BeginChooseSEquip": true}]},
    {"Id": 2, "Words": [{"Words": "丙"}]},
    {"Id": 3, "Words": [{"Words": "丁"}]},
    {"Id": 0, "Words": [{"Words": "戊"}]}
]})";

// Without tables there are two kinds of answer. Queries that return a pointer, a list, an optional
// or a text give null, empty, no value or an empty text, and callers can test for that. The item
// settings and the scene by id throw ConfigQueryError instead.
TEST_F(SamsaraQueriesTest, MissingTablesAnswerTheirDefaultOrFail) {
    EXPECT_EQ(ConfigDataMgr::GetSamsaraConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetSuperEquipConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetSEquipDialogConfig(), nullptr);
    EXPECT_TRUE(ConfigDataMgr::GetSamsaraMissionDataByCount(5).empty());
    EXPECT_TRUE(ConfigDataMgr::GetAllSuperEquipNames().empty());
    EXPECT_EQ(ConfigDataMgr::GetSuperEquipById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandSuperEquip(nullptr, 3, 9), std::nullopt);
    EXPECT_EQ(ConfigDataMgr::GetRandSEquipDialogWords(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCurCloudOverEventGuid(), "");
    // The samsara item cannot be made without its settings, nor a named scene played without its table.
    EXPECT_THROW(ConfigDataMgr::GetSamsaraCdTime(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSamsaraDescription(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSamsaraIcon(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSEquipDialogWordsById(1), ConfigQueryError);
}

TEST_F(SamsaraQueriesTest, SamsaraItemSettingsComeFromTheTable) {
    Load(ConfigType::SamsaraConfig, kSamsara);
    EXPECT_EQ(ConfigDataMgr::GetSamsaraCdTime(), 100.0f);
    EXPECT_EQ(ConfigDataMgr::GetSamsaraDescription(), "轮回之书");
    EXPECT_EQ(ConfigDataMgr::GetSamsaraIcon().AssetGUID(), "0123456789abcdef0123456789abcdef");
    // Compares addresses: the query hands out the icon inside the table, not a copy, so the
    // reference depends on that table staying alive.
    EXPECT_EQ(&ConfigDataMgr::GetSamsaraIcon(), &ConfigDataMgr::GetSamsaraConfig()->Icon);
}

// The count is an inclusive upper bound, not an exact match. With 2 the rows with counts 2, 0 and
// 1 are returned and c3 is left out; with -1 nothing qualifies; with 9 all four do. The order is
// that of the table in each case.
TEST_F(SamsaraQueriesTest, MissionsByCountKeepTableOrder) {
    Load(ConfigType::SamsaraConfig, kSamsara);
    struct Case {
        int count;
        std::vector<std::string> names;
    };
    for (const Case& c :
         {Case{-1, {}}, Case{0, {"c0"}}, Case{2, {"c2", "c0", "c1"}}, Case{9, {"c2", "c0", "c3", "c1"}}}) {
        std::vector<std::string> names;
        for (const auto& m : ConfigDataMgr::GetSamsaraMissionDataByCount(c.count)) names.push_back(m->Name);
        EXPECT_EQ(names, c.names) << "count " << c.count;
    }
    // The rows are the table's own, with the element band's bounds read in their stored order.
    auto missions = ConfigDataMgr::GetSamsaraMissionDataByCount(1);
    // Count 1 selects c0 from index 1 and c1 from index 3, so missions[1] is row 3 of the table.
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[1], ConfigDataMgr::GetSamsaraConfig()->BaseItemList[3]);
    ASSERT_EQ(missions[1]->Needs.size(), 1u);
    const SamsaraMissionNeed& need = missions[1]->Needs[0];
    EXPECT_EQ(need.NeedType, MissionNeedType::Element);
    ASSERT_EQ(need.EleNeeds.size(), 1u);
    EXPECT_EQ(need.EleNeeds[0].MaxValue, 80);
    EXPECT_EQ(need.EleNeeds[0].MinValue, -5);
    // 0.25 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(need.EleNeeds[0].Effect.ElementAffinity, 0.25);
}

// Names and lookups ignore cloud level and unlocks: the fixture unlocks nothing here, yet piece 5,
// limited by archery, is found. An unknown id such as 7 gives null rather than an exception.
TEST_F(SamsaraQueriesTest, LookupsAndNamesCoverEveryPiece) {
    Load(ConfigType::SuperEquipConfig, kEquips);
    EXPECT_EQ(ConfigDataMgr::GetAllSuperEquipNames(),
              (std::vector<std::string>{"铃", "镜", "璧", "佩", "弓", "尺"}));
    ASSERT_NE(ConfigDataMgr::GetSuperEquipById(5), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetSuperEquipById(5)->Name, "弓");
    EXPECT_EQ(ConfigDataMgr::GetSuperEquipById(7), nullptr);
}

// A piece is offered when its cloud level is not above the one asked for, its limit, if it has
// one, is unlocked, and it is not among the got pieces. In the sixth case all six pass the first
// two conditions; taking out 1 and 4 leaves 2, 3, 5 and 6. Unlocking piece 2 at level 0 changes
// nothing, because it still needs level 3.
TEST_F(SamsaraQueriesTest, OfferedPiecesFollowCloudLevelGotPiecesAndUnlocks) {
    Load(ConfigType::SuperEquipConfig, kEquips);
    struct Case {
        const char* what;
        std::vector<int32_t> unlocked;
        // No value is passed on as a null pointer and an empty vector as a pointer to an empty
        // list. The cases cover both, and neither excludes a piece.
        std::optional<std::vector<int32_t>> got;
        int cloudLv;
        std::set<int> offered;
    };
    const Case cases[] = {
        {"nothing unlocked, no list of got pieces", {}, std::nullopt, 0, {1}},
        {"a higher cloud level opens pieces up to it", {}, std::nullopt, 1, {1, 6}},
        {"at cloud level 3 every plain piece", {}, std::nullopt, 3, {1, 2, 6}},
        {"each kind of limit needs its unlock", {3, 5}, std::nullopt, 0, {1, 3, 5}},
        {"an unlock does not lift the cloud level", {2}, std::nullopt, 0, {1}},
        {"got pieces stay out", {3, 4, 5}, std::vector<int32_t>{1, 4}, 3, {2, 3, 5, 6}},
        {"an empty list of got pieces keeps everything", {}, std::vector<int32_t>{}, 1, {1, 6}},
    };
    for (const Case& c : cases) {
        // Replaces the whole list, so unlocks from the previous case do not carry over.
        context.unlockSuperEquip = c.unlocked;
        EXPECT_EQ(IdsOffered(c.got ? &*c.got : nullptr, c.cloudLv), c.offered) << c.what;
    }
}

TEST_F(SamsaraQueriesTest, DrawsAreDistinctAndNothingIsNotAnEmptyList) {
    Load(ConfigType::SuperEquipConfig, kEquips);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        // Asks for three pieces where two qualify, ids 1 and 6. The draw returns both and does not
        // repeat one to fill the count.
        Drawn drawn = ConfigDataMgr::GetRandSuperEquip(nullptr, 3, 1);
        ASSERT_TRUE(drawn.has_value());
        std::vector<int> ids = Ids(*drawn);
        ASSERT_EQ(ids.size(), 2u);
        orders.insert(ids);
    }
    // Both orders must turn up, so the draw shuffles the pieces as well as selecting them. With
    // even odds, 100 draws would give a single order with a chance of 2 in 2 to the power of 100.
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 6}, {6, 1}}));

    std::vector<int32_t> all{1, 6};
    // Once all qualifying pieces are got, the answer has no value. A count of 0 or -2 with pieces
    // on offer gives a value holding an empty list, so callers must check has_value and the size
    // separately.
    EXPECT_EQ(ConfigDataMgr::GetRandSuperEquip(&all, 3, 1), std::nullopt);
    for (int count : {0, -2}) {
        Drawn none = ConfigDataMgr::GetRandSuperEquip(nullptr, count, 1);
        ASSERT_TRUE(none.has_value()) << count;
        EXPECT_TRUE(none->empty()) << count;
    }
}

TEST_F(SamsaraQueriesTest, DialogueLinesByIdAndAtRandom) {
    Load(ConfigType::SEquipDialogConfig, kDialogs);
    auto& words = ConfigDataMgr::GetSEquipDialogWordsById(1);
    // The lines returned are the table's own vector, not a copy.
    EXPECT_EQ(&words, &ConfigDataMgr::GetSEquipDialogConfig()->BaseItemList[0]->Words);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(words[0].IsLeftRole);
    EXPECT_EQ(words[0].Words, "甲");
    EXPECT_FALSE(words[0].BeginChooseSEquip);
    EXPECT_FALSE(words[1].IsLeftRole);
    EXPECT_TRUE(words[1].BeginChooseSEquip);
    // A named scene that does not exist is an error, unlike an unknown equipment id, which gives
    // null.
    EXPECT_THROW(ConfigDataMgr::GetSEquipDialogWordsById(4), ConfigQueryError);

    std::set<std::string> firsts;
    for (int i = 0; i < 200; ++i) {
        auto* picked = ConfigDataMgr::GetRandSEquipDialogWords();
        ASSERT_NE(picked, nullptr);
        // front() needs at least one line, which each test scene has.
        firsts.insert(picked->front().Words);
    }
    // The draw covers all four scenes, including the one with id 0.
    EXPECT_EQ(firsts, (std::set<std::string>{"甲", "丙", "丁", "戊"}));
}

// An empty table behaves like a missing one: null, with no exception.
TEST_F(SamsaraQueriesTest, NoSceneMeansNoRandomLines) {
    Load(ConfigType::SEquipDialogConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandSEquipDialogWords(), nullptr);
}

// Finds the entry whose level equals the player's. Two entries have level 1 and the first wins,
// giving guid-1 and not guid-1b. Levels 2 and -1 match nothing and give an empty text.
TEST_F(SamsaraQueriesTest, CloudOverEventFollowsThePlayersCloudLevel) {
    LoadCloudLevels({{0, "一", {}, "guid-0"}, {1, "二", {}, "guid-1"}, {1, "重", {}, "guid-1b"}});
    struct Case {
        int cloudLv;
        std::string guid;
    };
    for (const Case& c : {Case{0, "guid-0"}, Case{1, "guid-1"}, Case{2, ""}, Case{-1, ""}}) {
        samsaraContext.cloudLv = c.cloudLv;
        EXPECT_EQ(ConfigDataMgr::GetCurCloudOverEventGuid(), c.guid) << "cloud level " << c.cloudLv;
    }
}

TEST_F(SamsaraQueriesTest, CloudOverEventNeedsAPlayer) {
    LoadCloudLevels({{0, "一", {}, "guid-0"}});
    // The level 0 entry is loaded, so the exception comes from the absent player and not from a
    // missing row. The removal must come after the fixture is built, since building it installs
    // the fake.
    ISamsaraQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetCurCloudOverEventGuid(), ConfigQueryError);
}

struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    // The full list of problems in order; empty means that none may be reported.
    std::vector<std::string> expected;
};

// WithParamInterface adds the parameter to a fixture that is already a gtest Test. Deriving from
// TestWithParam instead would bring in a second Test base.
class SamsaraTableCheckTest : public SamsaraQueriesTest, public ::testing::WithParamInterface<CheckCase> {};

// Compares whole lists, so an extra problem, a changed word or another order fails the case. A
// faulty table below must therefore break one rule and satisfy the others.
TEST_P(SamsaraTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Three cases expect no problems from kEquips, kDialogs and kSamsara, so the data of the query
// tests passes the table checks too. A duplicate is reported at the later row and names the
// earlier: scene ids 2, 3, 2, 0, 1 give an error at BaseItemList[2] pointing to BaseItemList[0].
INSTANTIATE_TEST_SUITE_P(
    Tables, SamsaraTableCheckTest,
    ::testing::Values(
        CheckCase{"the test pieces", ConfigType::SuperEquipConfig, kEquips, {}},
        CheckCase{"two pieces share an id",
                  ConfigType::SuperEquipConfig,
                  R"({"BaseItemList": [{"Id": 1, "EquipQuality": "Red", "IsSuperEquip": true},
                      {"Id": 1, "EquipQuality": "Red", "IsSuperEquip": true}]})",
                  {"SuperEquipConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]"}},
        CheckCase{"a piece not marked as super equipment",
                  ConfigType::SuperEquipConfig,
                  R"({"BaseItemList": [{"Id": 1, "EquipQuality": "Red", "IsSuperEquip": true},
                      {"Id": 2, "EquipQuality": "Red"}]})",
                  {"SuperEquipConfig: BaseItemList[1].IsSuperEquip: not set"}},
        CheckCase{"the test scenes", ConfigType::SEquipDialogConfig, kDialogs, {}},
        CheckCase{
            "two scenes share an id",
            ConfigType::SEquipDialogConfig,
            R"({"BaseItemList": [{"Id": 2, "Words": [{"Words": "甲"}]}, {"Id": 3, "Words": [{"Words": "乙"}]},
                      {"Id": 2, "Words": [{"Words": "丙"}]}, {"Id": 0, "Words": [{"Words": "丁"}]},
                      {"Id": 1, "Words": [{"Words": "戊"}]}]})",
            {"SEquipDialogConfig: BaseItemList[2].Id: 2 is already the Id of BaseItemList[0]"}},
        CheckCase{
            "the scene of the first ascensions is missing",
            ConfigType::SEquipDialogConfig,
            R"({"BaseItemList": [{"Id": 1, "Words": [{"Words": "甲"}]}, {"Id": 2, "Words": [{"Words": "乙"}]},
                      {"Id": 3, "Words": [{"Words": "丙"}]}]})",
            {"SEquipDialogConfig: BaseItemList[].Id: no row with Id 0, which the game relies on"}},
        CheckCase{"a scene without lines",
                  ConfigType::SEquipDialogConfig,
                  R"({"BaseItemList": [{"Id": 0, "Words": []}, {"Id": 1, "Words": [{"Words": "甲"}]},
                      {"Id": 2, "Words": [{"Words": "乙"}]}, {"Id": 3, "Words": [{"Words": "丙"}]}]})",
                  {"SEquipDialogConfig: BaseItemList[0].Words: no lines"}},
        CheckCase{"the test missions", ConfigType::SamsaraConfig, kSamsara, {}}));

// Archery success levels may only unlock super equipment that exists.
TEST_F(SamsaraQueriesTest, ArcheryUnlockOfAMissingPieceIsReported) {
    // The rule spans two tables, so both are loaded with the game's schema and checked in one
    // call. Piece 5 exists in kEquips and 9 does not, which leaves one error, at LvDatas[1].
    const ConfigSchema& game = ConfigSchema::Game();
    std::vector<std::string> errors;
    auto equips =
        ConfigLoader::LoadTable(game, ConfigType::SuperEquipConfig, kEquips, "SuperEquipConfig", errors);
    auto archery =
        ConfigLoader::LoadTable(game, ConfigType::ArcherySuccessConfig,
                                R"({"LvDatas": [{"UnlockSuperEquip": [5]}, {"UnlockSuperEquip": [9]}]})",
                                "ArcherySuccessConfig", errors);
    // Stops here if either table is null and prints the load errors, which would otherwise be
    // lost.
    ASSERT_TRUE(equips && archery) << ::testing::PrintToString(errors);
    ConfigLoader::CheckTables(game,
                              {{ConfigType::SuperEquipConfig, "SuperEquipConfig", equips},
                               {ConfigType::ArcherySuccessConfig, "ArcherySuccessConfig", archery}},
                              errors);
    // The same list also collected the load errors, so this equality shows that both tables loaded
    // without a problem.
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            "ArcherySuccessConfig: LvDatas[1].UnlockSuperEquip[0]: SuperEquipConfig has no row with Id 9"}));
}

// The sets as the game loads them.
class RealSamsaraTablesTest : public SamsaraQueriesTest, public ::testing::WithParamInterface<const char*> {};

// Runs once per content set, with the parameter naming its folder. It checks facts the game relies
// on rather than exact texts or numbers, so most edits to the content need no change here.
TEST_P(RealSamsaraTablesTest, LoadWithoutErrorsAndServeTheGame) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    EXPECT_GT(ConfigDataMgr::GetSamsaraCdTime(), 0.0f);
    EXPECT_FALSE(ConfigDataMgr::GetSamsaraDescription().empty());
    // A first life already has missions, and every kind of need is authored.
    EXPECT_FALSE(ConfigDataMgr::GetSamsaraMissionDataByCount(0).empty());
    std::set<MissionNeedType> kinds;
    for (const auto& mission : ConfigDataMgr::GetSamsaraConfig()->BaseItemList)
        for (const auto& need : mission->Needs) kinds.insert(need.NeedType);
    // The set keeps distinct kinds, so three means that three different kinds of need occur across
    // all missions. A new kind in the content makes this number change.
    EXPECT_EQ(kinds.size(), 3u);

    // A new account at the first cloud level can be offered at least three pieces.
    auto offered = ConfigDataMgr::GetRandSuperEquip(nullptr, 3, 0);
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(offered->size(), 3u);
    for (const auto& piece : ConfigDataMgr::GetSuperEquipConfig()->BaseItemList) {
        EXPECT_FALSE(piece->Name.empty()) << piece->Id;
        EXPECT_FALSE(piece->EntryDatas.empty()) << piece->Id;
    }

    // Every scene lets the player choose.
    for (const auto& scene : ConfigDataMgr::GetSEquipDialogConfig()->BaseItemList) {
        // Fetches the lines by id instead of taking them from the scene, so the lookup is tried on
        // each real id as well.
        const auto& words = ConfigDataMgr::GetSEquipDialogWordsById(scene->Id);
        EXPECT_TRUE(
            std::any_of(words.begin(), words.end(), [](const auto& w) { return w.BeginChooseSEquip; }))
            << "scene " << scene->Id;
    }

    // Every cloud level but the last ends in an event.
    for (int lv = 0; lv + 1 < ConfigDataMgr::GetCloudLvCount(); ++lv) {
        // The query takes no argument and reads the level from the installed player, so it is set
        // before each call. The loop stops one short of the count: with four levels it visits 0, 1
        // and 2.
        samsaraContext.cloudLv = lv;
        EXPECT_FALSE(ConfigDataMgr::GetCurCloudOverEventGuid().empty()) << "cloud level " << lv;
    }
}

// Both text sets must pass the same test, so a change to one that breaks these rules is caught on
// its own.
INSTANTIATE_TEST_SUITE_P(Sets, RealSamsaraTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
