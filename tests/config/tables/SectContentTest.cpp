// The checks of the sect group's tables, and the game's own rows of them in both text sets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/FacilityGradeConfig.h"
#include "config/tables/SectConfig.h"
#include "config/tables/SectEntryConfig.h"
#include "config/tables/SectEventConfig.h"
#include "config/tables/SectFacilityConfig.h"
#include "config/tables/SectPosTempConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/SectTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// One table's JSON with the complete list of problems its check must report. An empty list means
// the content has to pass, and `what` is only printed when the comparison fails.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class SectTableCheckTest : public SectTableTest, public ::testing::WithParamInterface<CheckCase> {};

// Whole vectors are compared, so a surplus problem, a missing one or a changed order fails just as
// a changed wording does.
TEST_P(SectTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Returns bare rows for the array brackets of the caller, one for each of the five posts except
// the one named. A name that matches no post drops nothing, so a misspelt post silently gives the
// full list.
std::string Salaries(const std::string& without) {
    std::string rows;
    for (const char* p : {"Waimen", "NeiMen", "QinChuan", "Elder", "SectLeader"})
        if (without != p)
            rows += std::string(rows.empty() ? "" : ",") + R"({"SectPosition": ")" + p + R"(", "Salary": 1})";
    return rows;
}

// The comma depends on whether a row has been written yet, not on the loop position, so leaving
// out the first grade doesn't leave a leading comma. The rows hold nothing but SectLv, which lets
// the same text serve as SectPosTempDatas and as AffixDatas.
std::string Grades(const std::string& without) {
    std::string rows;
    for (const char* lv : {"Five", "Four", "Three", "Two", "One"})
        if (without != lv) rows += std::string(rows.empty() ? "" : ",") + R"({"SectLv": ")" + lv + R"("})";
    return rows;
}

// Unlike the two helpers above, this one returns a whole table, ready to be used as the JSON of a
// case.
std::string Facilities(const std::string& without) {
    std::string rows;
    for (const char* t : {"SectHall", "SectMissionHall", "SectTreasurePavilion", "SectSecretArea"})
        if (without != t) rows += std::string(rows.empty() ? "" : ",") + R"({"Type": ")" + t + R"("})";
    return R"({"BaseItemList": [)" + rows + "]}";
}

// Cases of clean content stand beside the broken ones. A band of 3 to 3 passes while 3 to 2 is
// reported, so a band may hold a single level. For a shared id the message names the later row and
// points back to the first. In the event case the missing row 50 is expected before the duplicate
// id, and that order matters to the comparison.
INSTANTIATE_TEST_SUITE_P(
    Tables, SectTableCheckTest,
    ::testing::Values(
        CheckCase{"sects in order",
                  ConfigType::SectConfig,
                  R"({"BaseItemList": [{"Id": 1, "SectLv": "One", "SectStandPoint": "Evil"}],
                      "SectCompensations": [{"SectLv": "Four", "LowLv": 3, "HighLv": 3}]})",
                  {}},
        CheckCase{"two sects share an id and a band is upside down",
                  ConfigType::SectConfig,
                  R"({"BaseItemList": [{"Id": 4, "SectLv": "One", "SectStandPoint": "Evil"},
                                       {"Id": 4, "SectLv": "Two", "SectStandPoint": "Justice"}],
                      "SectCompensations": [{"SectLv": "Four", "LowLv": 3, "HighLv": 2}]})",
                  {"SectConfig: BaseItemList[1].Id: 4 is already the Id of BaseItemList[0]",
                   "SectConfig: SectCompensations[0]: HighLv is below LowLv"}},
        CheckCase{"every grade and post",
                  ConfigType::SectPosTempConfig,
                  R"({"SectPosTempDatas": [)" + Grades("") + R"(], "SalaryDatas": [)" + Salaries("") + "]}",
                  {}},
        CheckCase{"a grade without positions and a post without salary",
                  ConfigType::SectPosTempConfig,
                  R"({"SectPosTempDatas": [)" + Grades("Three") + R"(], "SalaryDatas": [)" +
                      Salaries("Elder") + "]}",
                  {"SectPosTempConfig: SectPosTempDatas: no positions of SectLv Three",
                   "SectPosTempConfig: SalaryDatas: no salary of SectPosition Elder"}},
        CheckCase{"an entry row lacking a grade",
                  ConfigType::SectEntryConfig,
                  R"({"BaseItemList": [{"AttrType": "PracticeInc", "AffixDatas": [)" + Grades("") +
                      R"(]}, {"AttrType": "ExpIncSpeed", "AffixDatas": [)" + Grades("One") + "]}]}",
                  {"SectEntryConfig: BaseItemList[1].AffixDatas: no affix of SectLv One"}},
        CheckCase{"every facility", ConfigType::SectFacilityConfig, Facilities(""), {}},
        CheckCase{"a facility is missing",
                  ConfigType::SectFacilityConfig,
                  Facilities("SectSecretArea"),
                  {"SectFacilityConfig: BaseItemList: no facility of Type SectSecretArea"}},
        CheckCase{"the promotion event is missing and two events share an id",
                  ConfigType::SectEventConfig,
                  R"({"BaseItemList": [{"Id": 1, "SectEffects": [{"Type": "ValueFixChanged"}]},
                                       {"Id": 1, "SectEffects": [{"Type": "ValueFixChanged"}]}]})",
                  {"SectEventConfig: BaseItemList[].Id: no row with Id 50, which the game relies on",
                   "SectEventConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]"}},
        CheckCase{"two buffs share an id",
                  ConfigType::SectBuffConfig,
                  R"({"BaseItemList": [{"Id": 2, "Lv": "Five"}, {"Id": 2, "Lv": "One"}]})",
                  {"SectBuffConfig: BaseItemList[1].Id: 2 is already the Id of BaseItemList[0]"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealSectTablesTest : public SectTableTest, public ::testing::WithParamInterface<const char*> {};

// The parameter is the folder name of a content set, so every expectation below must hold for both
// sets alike.
TEST_P(RealSectTablesTest, LoadWithoutErrorsAndHoldWhatTheGameReliesOn) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    auto sects = ConfigDataMgr::GetSectConfig();
    // An assertion, because the lines below dereference the table and a null would crash the run
    // instead of failing the test.
    ASSERT_NE(sects, nullptr);
    EXPECT_GE(sects->BaseItemList.size(), 10u);
    // A refresh offers several new sects at once, each with its own description.
    EXPECT_GE(sects->NormalSectDesc.size(), 10u);
    EXPECT_FALSE(sects->DetachedDatas.empty());
    EXPECT_FALSE(ConfigDataMgr::GetRandLaseSectName().empty());
    // The cast walks the grades by number, which relies on SectLv starting at 0 and having no gaps
    // up to One. A grade inserted after One would not be visited.
    for (int lv = 0; lv <= static_cast<int>(SectLv::One); ++lv) {
        EXPECT_NE(ConfigDataMgr::GetSectPosTempDataByLv(static_cast<SectLv>(lv)), nullptr) << lv;
        EXPECT_NE(ConfigDataMgr::GetSectBuffDataByLv(static_cast<SectLv>(lv)), nullptr) << lv;
    }
    // A post without a salary row yields 0, so demanding more than 0 also proves that the row
    // exists.
    for (int p = 0; p <= static_cast<int>(SectPosition::SectLeader); ++p)
        EXPECT_GT(ConfigDataMgr::GetSectPosSalary(static_cast<SectPosition>(p)), 0) << p;
    // At most one type comes back per entry row, so a table with fewer than ten rows gives fewer.
    // The name is empty when the attribute has no affix of grade Three or that affix has no names.
    for (AttributeType type : ConfigDataMgr::GetRandSectEntryTypes(10))
        EXPECT_FALSE(ConfigDataMgr::GetRandSectNameByAttr(type, SectLv::Three).empty());

    // This counts rows, not distinct types. The loop below then asks for grades 1 to 4 of each
    // facility type, and a type without a row would make that query throw.
    EXPECT_EQ(ConfigDataMgr::GetSectFacilityCount(), 4);
    for (int t = 0; t <= static_cast<int>(SectFacilityType::SectSecretArea); ++t)
        for (int lv = 1; lv <= 4; ++lv) {
            auto* grade = ConfigDataMgr::GetLevelConfigByIdAndAimLevel(static_cast<SectFacilityType>(t), lv);
            ASSERT_NE(grade, nullptr) << t << " " << lv;
            EXPECT_FALSE(grade->GradeEffect.empty()) << t << " " << lv;
        }
    for (int lv = 1; lv <= 4; ++lv) {
        // The count is 0 when the pavilion's first entry offers nothing of the type, so the offer
        // has to stand there at each of the four grades.
        EXPECT_GT(ConfigDataMgr::GetSectTreasureItemCountByType(ItemType::Xinfa, lv), 0) << lv;
        // The grade is dereferenced unchecked because the loop above has already asserted that
        // each facility has its grades 1 to 4.
        EXPECT_FALSE(ConfigDataMgr::GetLevelConfigByIdAndAimLevel(SectFacilityType::SectSecretArea, lv)
                         ->GradeEffect[0]
                         .SpritePetConfig.PetConfig.empty());
    }
    // Level 1 has no grade below it and gives just the base number, while level 4 adds the
    // reserves of grades 1 to 3. The comparison therefore fails if none of those grades reserves a
    // mission.
    EXPECT_GT(ConfigDataMgr::GetSectMissionCountByScretLv(4), ConfigDataMgr::GetSectMissionCountByScretLv(1));

    ASSERT_NE(ConfigDataMgr::GetSectEventConfigById(50), nullptr);
    int withEffects = 0;
    // The condition is a bool added to an int, so each matching row counts as one. Row 50 is left
    // out because random draws never return it.
    for (const auto& e : ConfigDataMgr::GetSectEventConfig()->BaseItemList)
        withEffects += e->Id != 50 && !e->SectEffects.empty();
    EXPECT_GE(withEffects, 2);
    // The value 0 is the answer when no event is left to draw, so anything else is the id of an
    // event.
    EXPECT_NE(ConfigDataMgr::GetRandomSectEventId(-1), 0);
}

// Each name becomes its own test instance, so a failure shows which set is at fault.
INSTANTIATE_TEST_SUITE_P(Sets, RealSectTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
