// The checks of the talent group's tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/BowFragConfig.h"
#include "config/tables/GiftConfig.h"
#include "config/tables/NameConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "config/tables/TalentConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/TalentTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Talents 1 to 74 exist, so that only the problem under test shows.
std::string TalentsUpTo74(const std::string& more) {
    std::string rows;
    for (int id = 1; id <= 74; ++id) rows += R"({"Id": )" + std::to_string(id) + R"(, "Quality": "White"},)";
    // Each generated row ends in a comma and the array stays open, so the caller must supply at
    // least one more row, the closing bracket, other fields if wanted, and the final brace. Talent
    // n stands at index n - 1, which puts the caller's first row at index 74.
    return R"({"Talents": [)" + rows + more;
}

// A table text and all the problems it must give; an empty list means that it passes.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class TalentTableCheckTest : public TalentTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(TalentTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    std::vector<std::string> problems = ProblemsOf(c.table, c.json);
    // The whole list is compared, so an extra problem or another order fails too. That is why the
    // helpers below build tables that are complete except for the point under test.
    EXPECT_EQ(problems, c.expected) << c.what;
}

// One gift for each quality except the one named; an empty string matches no quality and leaves
// all five in. Ids are counted only for rows written, so leaving out Red gives ids 1 to 4.
std::string AllGifts(const std::string& without) {
    std::string rows;
    int id = 1;
    for (const char* q : {"White", "Blue", "Purple", "Orange", "Red"})
        if (without != q)
            rows += std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(id++) +
                    R"(, "Quality": ")" + q + R"("})";
    return R"({"BaseItemList": [)" + rows + "]}";
}

// Eight boxes with ids 1 to 8, one for each level. Every row ends in a comma, so the caller has to
// pass a ninth row, which lands at index 8.
std::string AllBoxLevels(const std::string& more) {
    std::string rows;
    int id = 1;
    for (const char* lv : {"Primary", "Middle", "High", "Super", "Supreme", "Again", "Bet", "Retreat"})
        rows += R"({"Id": )" + std::to_string(id++) + R"(, "RewardBoxLv": ")" + lv + R"("},)";
    return R"({"BaseItemList": [)" + rows + more + "]}";
}

// Fragments with ids from 0 to last, so the default of 6 makes seven rows. Id and index are the
// same here.
std::string Frags(const std::string& herbQualities, int last = 6) {
    std::string rows;
    for (int id = 0; id <= last; ++id) {
        rows +=
            std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(id) + R"(, "EventType": )";
        // Only fragment 1 is of the herb kind and carries the qualities given, which is why a
        // missing quality is reported at BaseItemList[1].
        rows += id == 1 ? R"("ByHearb", "ItemQualities": [)" + herbQualities + "]}" : R"("ByYear"})";
    }
    return R"({"BaseItemList": [)" + rows + "]}";
}

const char* kAllQualities = R"({"Quality": "White"}, {"Quality": "Blue"}, {"Quality": "Purple"},
                               {"Quality": "Orange"}, {"Quality": "Red"})";

// Some cases turn on small differences. A second box of level Bet with the new id 9 passes, since
// a level may repeat, but the same row with id 2 clashes with BaseItemList[1]. An added talent
// with id 3 sits at index 74 and clashes with Talents[2]. In InfOtherTalents, 75 is the row just
// added and 99 does not exist, so only entry 1 is reported.
INSTANTIATE_TEST_SUITE_P(
    Tables, TalentTableCheckTest,
    ::testing::Values(
        CheckCase{"talents in order",
                  ConfigType::TalentConfig,
                  TalentsUpTo74(R"({"Id": 75, "Quality": "Red"}])") + "}",
                  {}},
        CheckCase{"a talent the developer cycle steps onto is missing", ConfigType::TalentConfig,
                  R"({"Talents": [{"Id": 1, "Quality": "White"}]})",
                  [] {
                      // The lambda is called on the spot to build the expected lines: talent 1 is
                      // there, so 73 lines follow, for ids 2 to 74 in rising order.
                      std::vector<std::string> lines;
                      for (int id = 2; id <= 74; ++id)
                          lines.push_back("TalentConfig: Talents[].Id: no row with Id " + std::to_string(id) +
                                          ", which the game relies on");
                      return lines;
                  }()},
        CheckCase{"two talents share an id",
                  ConfigType::TalentConfig,
                  TalentsUpTo74(R"({"Id": 3, "Quality": "Red"}])") + "}",
                  {"TalentConfig: Talents[74].Id: 3 is already the Id of Talents[2]"}},
        CheckCase{"a quality-setting talent that is no talent",
                  ConfigType::TalentConfig,
                  TalentsUpTo74(R"({"Id": 75, "Quality": "Red"}], "InfOtherTalents": [75, 99])") + "}",
                  {"TalentConfig: InfOtherTalents[1]: TalentConfig has no row with Id 99"}},
        CheckCase{
            "an environment-bound talent names the environment table",
            ConfigType::TalentConfig,
            TalentsUpTo74(R"({"Id": 75, "Quality": "Red", "IsEnvLimit": true, "EnvironmentLimit": [4]}])") +
                "}",
            {"TalentConfig: Talents[].EnvironmentLimit[]: names rows of EnvironmentConfig, which is not "
             "loaded"}},
        CheckCase{"every box level",
                  ConfigType::RewardBoxConfig,
                  AllBoxLevels(R"({"Id": 9, "RewardBoxLv": "Bet"})"),
                  {}},
        CheckCase{"box levels without boxes",
                  ConfigType::RewardBoxConfig,
                  R"({"BaseItemList": [{"Id": 1, "RewardBoxLv": "Primary"}, {"Id": 2, "RewardBoxLv": "Again"},
                      {"Id": 3, "RewardBoxLv": "Bet"}, {"Id": 4, "RewardBoxLv": "Retreat"},
                      {"Id": 5, "RewardBoxLv": "High"}, {"Id": 6, "RewardBoxLv": "Super"}]})",
                  {"RewardBoxConfig: BaseItemList: no box of RewardBoxLv Middle",
                   "RewardBoxConfig: BaseItemList: no box of RewardBoxLv Supreme"}},
        CheckCase{"two boxes share an id",
                  ConfigType::RewardBoxConfig,
                  AllBoxLevels(R"({"Id": 2, "RewardBoxLv": "Bet"})"),
                  {"RewardBoxConfig: BaseItemList[8].Id: 2 is already the Id of BaseItemList[1]"}},
        CheckCase{"every gift quality", ConfigType::GiftConfig, AllGifts(""), {}},
        CheckCase{"a quality without a gift",
                  ConfigType::GiftConfig,
                  AllGifts("Red"),
                  {"GiftConfig: BaseItemList: no gift of Quality Red"}},
        CheckCase{"seven fragments", ConfigType::BowFragConfig, Frags(kAllQualities), {}},
        CheckCase{"a fragment the game raises is missing",
                  ConfigType::BowFragConfig,
                  Frags(kAllQualities, 5),
                  {"BowFragConfig: BaseItemList[].Id: no row with Id 6, which the game relies on"}},
        CheckCase{
            "a herb quality without a chance",
            ConfigType::BowFragConfig,
            Frags(
                R"({"Quality": "White"}, {"Quality": "Blue"}, {"Quality": "Purple"}, {"Quality": "Orange"})"),
            {"BowFragConfig: BaseItemList[1].ItemQualities: no entry of Quality Red"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealTalentTablesTest : public TalentTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealTalentTablesTest, LoadWithoutErrorsAndHoldWhatTheGameRelieOn) {
    // Loads under the whole game schema, so links from talents to tables of other groups, such as
    // the environments, are checked too.
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    auto talents = ConfigDataMgr::GetTalentConfig();
    ASSERT_NE(talents, nullptr);
    // Exact on purpose: a talent added to or removed from the shipped sets needs this number
    // changed as well.
    EXPECT_EQ(talents->Talents.size(), 75u);
    for (const auto& talent : talents->Talents) {
        // The copying talent takes the second line of another talent's description.
        EXPECT_NE(talent->Description.find('\n'), std::string::npos) << "talent " << talent->Id;
        EXPECT_FALSE(talent->Name.empty()) << "talent " << talent->Id;
    }
    for (int id : talents->InfOtherTalents) {
        // The list holds ids, not positions, so each is looked up; the assertion guards the read
        // of the flag below.
        auto setter = ConfigDataMgr::GetTalentById(id);
        ASSERT_NE(setter, nullptr);
        // The list and the flag on the row state the same fact twice, and this keeps the two in
        // step.
        EXPECT_TRUE(setter->IsInfOtherTalentQua) << "talent " << id;
        // The developer cycle skips quality-setting talents and must not run past talent 74.
        EXPECT_NE(id, 74);
        EXPECT_NE(id, 62);
    }
    // The lines below read entry 0 of these two lists, so an empty one must end the test first.
    for (int id : {58, 60}) ASSERT_FALSE(ConfigDataMgr::GetTalentById(id)->SpecialRewards.empty());
    EXPECT_EQ(ConfigDataMgr::GetTalentById(58)->SpecialRewards[0].SpecialType, SpecialRewardType::GetFish);
    EXPECT_EQ(ConfigDataMgr::GetTalentById(60)->SpecialRewards[0].SpecialType,
              SpecialRewardType::GetXianFish);
    // Every quality can be drawn for a newborn with at least one talent open to a new account.
    for (int q = 0; q <= static_cast<int>(ItemQuality::Red); ++q) {
        // Counts only talents without any limit, as a new account has met none. If all talents of
        // one quality were limited, a draw of that quality would have nothing to give.
        bool open = std::any_of(talents->Talents.begin(), talents->Talents.end(), [q](const auto& t) {
            return static_cast<int>(t->Quality) == q && !t->IsLimited();
        });
        EXPECT_TRUE(open) << "quality " << q;
    }
    EXPECT_EQ(talents->Rates.size(), 5u);

    // Both lists must have entries, since a table with empty ones could load without a word.
    EXPECT_FALSE(ConfigDataMgr::GetNameConfig()->LastName.empty());
    EXPECT_FALSE(ConfigDataMgr::GetNameConfig()->FirstName.empty());
    // The same number of fragments as in the passing check case, ids 0 to 6.
    EXPECT_EQ(ConfigDataMgr::GetBowFragConfig()->BaseItemList.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Sets, RealTalentTablesTest, ::testing::Values("config", "config-foreign"));

// Both sets hold the same rows; only the texts differ.
TEST_F(TalentTableTest, TraditionalSetHoldsTheSameTalentsAsTheSimplifiedOne) {
    // LoadGroupOf empties the store before it loads; otherwise the first set would stay registered
    // and be compared with itself.
    auto loadSet = [](const char* set) {
        LoadGroupOf(set);
        return ConfigDataMgr::GetTalentConfig();
    };
    // This table is still read after the second load has cleared the store, so the test relies on
    // the returned pointer keeping it alive.
    auto simplified = loadSet("config");
    auto traditional = loadSet("config-foreign");
    ASSERT_TRUE(simplified && traditional);
    // Ends the test on different sizes, because the loop uses one index for both lists.
    ASSERT_EQ(simplified->Talents.size(), traditional->Talents.size());
    int sameName = 0;
    for (std::size_t i = 0; i < simplified->Talents.size(); ++i) {
        // Rows are paired by position, so the two sets must also list their talents in the same
        // order.
        const auto& a = *simplified->Talents[i];
        const auto& b = *traditional->Talents[i];
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.Quality, b.Quality);
        EXPECT_EQ(a.IsLimited(), b.IsLimited());
        EXPECT_EQ(a.TalentBuffs.size(), b.TalentBuffs.size());
        EXPECT_EQ(a.SpecialRewards.size(), b.SpecialRewards.size());
        // Adds 1 for an equal name and 0 otherwise.
        sameName += a.Name == b.Name;
    }
    // Some names are written alike in both scripts, so a few matches are allowed. With 75 talents
    // the limit is 75 / 2 = 37, so at most 36 may be equal; a set copied without conversion would
    // give 75.
    EXPECT_LT(sameName, static_cast<int>(simplified->Talents.size()) / 2) << "the texts are converted";
    EXPECT_EQ(simplified->InfOtherTalents, traditional->InfOtherTalents);
}

}  // namespace
}  // namespace config_tests
