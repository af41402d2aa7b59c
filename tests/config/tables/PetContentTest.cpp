// The checks of the pet and spirit-tree tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PetMoodConfig.h"
#include "config/tables/PetPersonalityConfig.h"
#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/SectFacilityConfig.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeEventConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/PetTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The sun birds exist, so that only the problem under test shows.
std::string Pets(const std::string& more) {
    // Eleven rows come first and take the places 0 to 10, so the first row of more is PetDatas[11]
    // in the expected messages. Id 9 stands at place 1, which is where the case of the shared id
    // points. Changing the order or the number of ids shifts those places.
    std::string rows;
    // Each row ends in a comma, so more must hold at least one row; an empty text would leave a
    // comma before the closing bracket.
    for (int id : {6, 9, 11, 14, 15, 17, 24, 27, 28, 29, 30})
        rows += R"({"Id": )" + std::to_string(id) + R"(, "PetLv": "White"},)";
    return R"({"PetDatas": [)" + rows + more + "]}";
}

struct CheckCase {
    const char* what;
    ConfigType table;
    // A std::string and not a plain pointer, because Pets builds its text at run time and the case
    // has to own it.
    std::string json;
    // Holds each message the table must cause, in order; empty for a table that has to pass.
    std::vector<std::string> expected;
};

class PetTableCheckTest : public PetTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PetTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    // The whole lists are compared, so a check that starts to report something more breaks the
    // cases that did not expect it. The text of the case is shown only on failure.
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// The places in the messages are positions, not ids: the mood with Id 4 is BaseItemList[1]. One
// effect can cause two messages, as mood 6 does with a chance growth that is both a percent and
// below 0. For a ranged effect Min is named instead of Value, so mood 8 is reported although its
// Value is 0. A find range of 3 to 3 passes, 5 to 4 does not. When the mood table is not loaded,
// the personality gets one message for each of its four mood fields, not one for each row.
INSTANTIATE_TEST_SUITE_P(
    Tables, PetTableCheckTest,
    ::testing::Values(
        CheckCase{"the sun birds and one more",
                  ConfigType::PetConfig,
                  Pets(R"({"Id": 1, "PetLv": "Red", "FindMinLv": 3, "FindMaxLv": 3})"),
                  {}},
        CheckCase{"a sun bird is missing",
                  ConfigType::PetConfig,
                  R"({"PetDatas": [{"Id": 6, "PetLv": "White"}, {"Id": 9, "PetLv": "White"},
                      {"Id": 11, "PetLv": "White"}, {"Id": 14, "PetLv": "White"}, {"Id": 15, "PetLv": "White"},
                      {"Id": 17, "PetLv": "White"}, {"Id": 24, "PetLv": "White"}, {"Id": 27, "PetLv": "White"},
                      {"Id": 28, "PetLv": "White"}, {"Id": 29, "PetLv": "White"}]})",
                  {"PetConfig: PetDatas[].Id: no row with Id 30, which the game relies on"}},
        CheckCase{"two pets share an id",
                  ConfigType::PetConfig,
                  Pets(R"({"Id": 9, "PetLv": "Red"})"),
                  {"PetConfig: PetDatas[11].Id: 9 is already the Id of PetDatas[1]"}},
        CheckCase{"a pet that can never be found",
                  ConfigType::PetConfig,
                  Pets(R"({"Id": 1, "PetLv": "Red", "FindMinLv": 5, "FindMaxLv": 4})"),
                  {"PetConfig: PetDatas[11].FindMinLv: 5 is above FindMaxLv 4"}},
        CheckCase{"two moods share an id",
                  ConfigType::PetMoodConfig,
                  R"({"BaseItemList": [{"Id": 1}, {"Id": 2}, {"Id": 1}]})",
                  {"PetMoodConfig: BaseItemList[2].Id: 1 is already the Id of BaseItemList[0]"}},
        CheckCase{"moods as the home reads them",
                  ConfigType::PetMoodConfig,
                  R"({"BaseItemList": [{"Id": 1, "BuffDatas": [
                      {"Rate": 1, "BuffType": "ChangeMoodSpeed", "Value": -5},
                      {"Rate": 1, "BuffType": "HerbGrowSpeed", "Value": -5, "isPercent": true},
                      {"Rate": 0.5, "BuffType": "HerbGrowSpeed", "Value": 2}]}]})",
                  {}},
        // The rows the game shipped with: moods 1 and 4 moved no mood, 6 and 8 raised capped herbs.
        CheckCase{
            "mood speeds as percents of 0 and chance growths below 0",
            ConfigType::PetMoodConfig,
            R"({"BaseItemList": [
                      {"Id": 1, "BuffDatas": [{"Rate": 1, "BuffType": "HerbGrowSpeed", "Value": 10, "isPercent": true},
                                              {"Rate": 1, "BuffType": "ChangeMoodSpeed", "Value": -5, "isPercent": true}]},
                      {"Id": 4, "BuffDatas": [{"Rate": 1, "BuffType": "ChangeMoodSpeed", "Value": 5, "isPercent": true}]},
                      {"Id": 6, "BuffDatas": [{"Rate": 1, "BuffType": "CostReikiSpeed", "Value": 10, "isPercent": true},
                                              {"Rate": 0.5, "BuffType": "HerbGrowSpeed", "Value": -5, "isPercent": true}]},
                      {"Id": 8, "BuffDatas": [{"Rate": 0.5, "BuffType": "HerbGrowSpeed", "Value": 0, "IsRange": true,
                                               "Min": -15, "Max": -5, "isPercent": true},
                                              {"Rate": 0.5, "BuffType": "ChangeMoodSpeed", "Value": 3}]}]})",
            {"PetMoodConfig: BaseItemList[0].BuffDatas[1].isPercent: a mood speed is a percent of 0 and "
             "changes nothing",
             "PetMoodConfig: BaseItemList[1].BuffDatas[0].isPercent: a mood speed is a percent of 0 and "
             "changes nothing",
             "PetMoodConfig: BaseItemList[2].BuffDatas[1].isPercent: a chance growth grows herbs by its "
             "value in years",
             "PetMoodConfig: BaseItemList[2].BuffDatas[1].Value: a chance growth below 0 still raises herbs "
             "at their cap; make it a standing percent",
             "PetMoodConfig: BaseItemList[3].BuffDatas[0].isPercent: a chance growth grows herbs by its "
             "value in years",
             "PetMoodConfig: BaseItemList[3].BuffDatas[0].Min: a chance growth below 0 still raises herbs "
             "at their cap; make it a standing percent",
             "PetMoodConfig: BaseItemList[3].BuffDatas[1].Rate: a mood speed works only as a standing effect "
             "(Rate 1)"}},
        // The row the game shipped with: the best mood of two personalities gave nothing.
        CheckCase{
            "a mood whose effect no rule reads",
            ConfigType::PetMoodConfig,
            R"({"BaseItemList": [{"Id": 3, "BuffDatas": [
                      {"Rate": 1, "BuffType": "HerbUpgradeSpeed", "Value": 8, "isPercent": true}]}]})",
            {"PetMoodConfig: BaseItemList[0].BuffDatas[0].BuffType: no rule reads HerbUpgradeSpeed, so the "
             "effect gives nothing"}},
        CheckCase{
            "a personality names the mood table",
            ConfigType::PetPersonalityConfig,
            R"({"BaseItemList": [{"Id": 1, "HighestMood": 1, "HighMood": 1, "LowMood": 1, "LowestMood": 1}]})",
            {"PetPersonalityConfig: BaseItemList[].HighestMood: names rows of PetMoodConfig, which is not "
             "loaded",
             "PetPersonalityConfig: BaseItemList[].HighMood: names rows of PetMoodConfig, which is not "
             "loaded",
             "PetPersonalityConfig: BaseItemList[].LowMood: names rows of PetMoodConfig, which is not loaded",
             "PetPersonalityConfig: BaseItemList[].LowestMood: names rows of PetMoodConfig, which is not "
             "loaded"}},
        CheckCase{"a climbing ladder",
                  ConfigType::TreeConfig,
                  R"({"BaseItemList": [{"Id": 1}], "TreeLvDatas": [{"Lv": 1}, {"Lv": 2}]})",
                  {}},
        CheckCase{
            "a ladder that does not climb",
            ConfigType::TreeConfig,
            R"({"BaseItemList": [{"Id": 1}, {"Id": 1}], "TreeLvDatas": [{"Lv": 1}, {"Lv": 3}, {"Lv": 3}]})",
            {"TreeConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
             "TreeConfig: TreeLvDatas[2].Lv: 3 is not above the Lv before it"}},
        CheckCase{"sorted lists naming events",
                  ConfigType::TreeEventConfig,
                  R"({"BaseItemList": [{"Id": 1}, {"Id": 2}], "NormalEvent": [1, 2], "IsFullEvent": [2]})",
                  {}},
        CheckCase{"sorted lists naming no event",
                  ConfigType::TreeEventConfig,
                  R"({"BaseItemList": [{"Id": 1}], "NormalEvent": [1, 7], "IsFullEvent": [8]})",
                  {"TreeEventConfig: NormalEvent[1]: TreeEventConfig has no row with Id 7",
                   "TreeEventConfig: IsFullEvent[0]: TreeEventConfig has no row with Id 8"}},
        CheckCase{"two reunion events share an id",
                  ConfigType::ReunionTreeConfig,
                  R"({"BaseItemList": [{"Id": 3}, {"Id": 3}]})",
                  {"ReunionTreeConfig: BaseItemList[1].Id: 3 is already the Id of BaseItemList[0]"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealPetTablesTest : public PetTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealPetTablesTest, LoadWithoutErrorsAndHoldWhatTheGameRelieOn) {
    // An expectation and not an assertion, so the checks below still run and show what else is
    // wrong with the set.
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    auto pets = ConfigDataMgr::GetPetConfig();
    ASSERT_NE(pets, nullptr);
    // Every quality the secret area can draw at any level has pets.
    auto area = ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType::SectSecretArea);
    // The loop reads through area, so a missing secret area has to end the test here.
    ASSERT_NE(area, nullptr);
    // Walks the grades of the secret area and their weighted pet qualities. Only the first effect
    // of a grade is read, and at(0) throws for a grade without one, which fails the test.
    for (const auto& grade : area->GradeConfigs)
        for (const auto& entry : grade.GradeEffect.at(0).SpritePetConfig.PetConfig) {
            // An entry with no weight cannot be drawn, so its quality may do without pets.
            if (entry.Weight <= 0) continue;
            // One pet of the quality is enough. The level range of the pets is not looked at here;
            // the calls for each fairyland level follow below.
            bool found = std::any_of(pets->PetDatas.begin(), pets->PetDatas.end(),
                                     [&](const auto& p) { return p->PetLv == entry.PetQuality; });
            EXPECT_TRUE(found) << "level " << grade.Level << " quality "
                               << static_cast<int>(entry.PetQuality);
        }
    // Asks only that the query does not throw; the ids it returns are not examined.
    for (int lv = 0; lv <= 5; ++lv) EXPECT_NO_THROW(ConfigDataMgr::GetPetsIdsByFairylandLv(lv)) << lv;
    // The archery game asks for a sun bird of every quality.
    for (int q = 0; q <= static_cast<int>(ItemQuality::Red); ++q)
        EXPECT_NE(ConfigDataMgr::GetRandSunPetByQua(static_cast<ItemQuality>(q)), nullptr) << "quality " << q;
    // The pet's Id is printed with each failure, so the faulty row can be found in the table.
    for (const auto& pet : pets->PetDatas) {
        EXPECT_FALSE(pet->Name.empty()) << pet->Id;
        EXPECT_FALSE(pet->FixedEntries.empty()) << pet->Id;
        EXPECT_FALSE(pet->RandEntries.empty()) << pet->Id;
    }

    // Every personality has a mood at every level.
    auto personalities = ConfigDataMgr::GetPetPersonalityConfig();
    ASSERT_NE(personalities, nullptr);
    EXPECT_GE(personalities->BaseItemList.size(), 3u);
    // Each personality is asked at four values spread over the mood scale. A null at one of them
    // fails with the personality's id and the value.
    for (const auto& p : personalities->BaseItemList)
        for (float value : {0.f, 30.f, 60.f, 90.f})
            EXPECT_NE(ConfigDataMgr::GetPetMoodDataByValue(p->Id, value), nullptr)
                << p->Id << " at " << value;

    auto trees = ConfigDataMgr::GetTreeConfig();
    ASSERT_NE(trees, nullptr);
    EXPECT_GE(trees->BaseItemList.size(), 3u);
    for (const auto& tree : trees->BaseItemList) {
        // A set, so that a state listed twice counts once. Its size can equal the number of enum
        // names only if no state is missing; a plain count of StateDatas would let a duplicate
        // hide a gap.
        std::set<int> states;
        for (const auto& s : tree->StateDatas) states.insert(static_cast<int>(s.Type));
        EXPECT_EQ(states.size(), EnumNamesOf(TreeStateType{}).Names().size()) << "tree " << tree->Id;
        EXPECT_FALSE(tree->Rewards.empty()) << "tree " << tree->Id;
    }
    // A limit of 1 would leave a tree no level to climb to.
    EXPECT_GT(ConfigDataMgr::GetTreeLvLimit(), 1);
    // Demands every level from 1 to the limit. The table check does not cover this: it reports a
    // Lv that fails to climb, but accepts the step from 1 to 3 in its own case.
    for (int lv = 1; lv <= ConfigDataMgr::GetTreeLvLimit(); ++lv)
        EXPECT_NE(ConfigDataMgr::GetTreeLvDataByLv(lv), nullptr) << lv;

    // Every event of the state pools can be drawn under some slot condition, and every state draws one.
    auto events = ConfigDataMgr::GetTreeEventConfig();
    ASSERT_NE(events, nullptr);
    // Written out by hand, unlike the loops below that count the enum's names. A new condition has
    // to be added here, or events that depend on it would look as if they could not be drawn.
    std::vector<TreeEventPreCondition> all = {
        TreeEventPreCondition::HasHerb, TreeEventPreCondition::HasElixir, TreeEventPreCondition::HasEquip,
        TreeEventPreCondition::HasEmptySlot, TreeEventPreCondition::IsFull};
    auto allowed = ConfigDataMgr::GetTreeEventDataByCondition(all);
    // Goes over the pools by pointer, so the lists are not copied. IsFullEvent is not among them,
    // as it is no pool of a tree state.
    for (const auto* pool : {&events->NormalEvent, &events->HasTabuEvent, &events->WithoutTabuEvent,
                             &events->HealthEvent, &events->WeakEvent, &events->DeadEvent}) {
        EXPECT_FALSE(pool->empty());
        // The search compares the row handles themselves, so an event counts as allowed only if
        // the query returned that very row, not one with equal contents.
        for (const auto& e : *pool)
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), e), allowed.end()) << "event " << e->Id;
    }
    // Uses the number of names as the end of the enum, which holds as long as its values run from
    // 0 without gaps. The list of slot conditions is empty, so each state must have an event that
    // needs none.
    for (int db = 0; db < static_cast<int>(EnumNamesOf(TreeEventDatabaseType{}).Names().size()); ++db)
        EXPECT_NE(ConfigDataMgr::GetRandTreeEventByCondition({static_cast<TreeEventDatabaseType>(db)}, {}),
                  nullptr);

    // The reunion tree has an event for every slot condition.
    for (int c = 0; c < static_cast<int>(EnumNamesOf(TreeEventPreCondition{}).Names().size()); ++c)
        EXPECT_NE(ConfigDataMgr::GetRandReunionTreeData({static_cast<TreeEventPreCondition>(c)}), nullptr)
            << c;
}

// The whole test runs once for each of the two folders, so a row missing from just one set is
// noticed.
INSTANTIATE_TEST_SUITE_P(Sets, RealPetTablesTest, ::testing::Values("config", "config-foreign"));

// Both sets hold the same rows; only the texts differ.
TEST_F(PetTableTest, TraditionalSetHoldsTheSamePetsAndEventsAsTheSimplifiedOne) {
    // Loads a set and returns handles to its two tables. The handles of the first set are read
    // after the second one is loaded, so they have to keep their tables alive through that load.
    auto loadSet = [](const char* set) {
        LoadGroupOf(set);
        return std::make_pair(ConfigDataMgr::GetPetConfig(), ConfigDataMgr::GetTreeEventConfig());
    };
    auto [simplePets, simpleEvents] = loadSet("config");
    auto [tradPets, tradEvents] = loadSet("config-foreign");
    // All four tables must be there before the sizes are read through them.
    ASSERT_TRUE(simplePets && tradPets && simpleEvents && tradEvents);
    // Has to stop the test on a difference, because the loop indexes both lists up to the size of
    // the first.
    ASSERT_EQ(simplePets->PetDatas.size(), tradPets->PetDatas.size());
    // Counts the names that are written alike in both sets. Some may well be, so equal names are
    // no error in themselves.
    int sameName = 0;
    for (std::size_t i = 0; i < simplePets->PetDatas.size(); ++i) {
        EXPECT_EQ(simplePets->PetDatas[i]->Id, tradPets->PetDatas[i]->Id);
        EXPECT_EQ(simplePets->PetDatas[i]->PetLv, tradPets->PetDatas[i]->PetLv);
        // The comparison gives 0 or 1, so the sum is the number of equal names.
        sameName += simplePets->PetDatas[i]->Name == tradPets->PetDatas[i]->Name;
    }
    // At least one name must differ. If all were equal, the second folder would hold unconverted
    // texts, or the same set would have been loaded twice.
    EXPECT_LT(sameName, static_cast<int>(simplePets->PetDatas.size())) << "the texts are converted";
    // Of the events only the numbers are compared, not their ids as with the pets.
    EXPECT_EQ(simpleEvents->BaseItemList.size(), tradEvents->BaseItemList.size());
    EXPECT_EQ(simpleEvents->NormalEvent.size(), tradEvents->NormalEvent.size());
}

}  // namespace
}  // namespace config_tests
