// The checks that run once every table has loaded, on copies of the sample set with one fault each.
// The sample set's references: TalentConfig BoxId names RewardBoxConfig Ids (0 names none) and its
// UnlockIds name GiftConfig Ids; RewardBoxConfig must hold Ids 1 and 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigStore.h"
#include "engine/io/Paths.h"
#include "tests/config/SampleTables.h"
#include "tests/support/TestSupport.h"

namespace config_tests {
namespace {

namespace fs = std::filesystem;
using Halvoran::ConfigDataMgr;

// Each test gets its own copy of the sample folder, breaks one thing in it and compares the
// complete list of messages, so an extra, absent or reordered message fails the test as surely as
// a wrong one.
class CrossReferenceTest : public ::testing::Test {
protected:
    // The copy takes the files directly in the sample folder and keeps their names, because a
    // table is found by its file name. The prefix comes from the same function the production code
    // uses, so the expected messages need not know where the temporary folder lies.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(SampleFolder()))
            fs::copy_file(entry.path(), fs::path(dir.path()) / entry.path().filename());
        prefix = ConfigDataMgr::SourcePrefix(dir.path());
    }
    // Opening the stream empties an existing file, so this replaces a whole table and does not
    // merge rows into it. The stream is a temporary that closes at the end of the statement, so
    // the text is on disk before Check reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; }
    // Runs the folder check on the current state of dir, so all calls to Write or fs::remove must
    // come first. Messages are returned in the order they were reported.
    std::vector<std::string> Check(const ConfigSchema& schema = SampleSchema()) {
        std::vector<std::string> errors;
        ConfigLoader::CheckFolder(schema, dir.path(), prefix, errors);
        return errors;
    }

    testing_support::TempDir dir;
    std::string prefix;
};

TEST_F(CrossReferenceTest, TheSampleSetPassesEveryCheck) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
    std::vector<std::string> errors;
    // The second pass reads the sample folder itself, with the prefix given by hand: CheckFolder
    // takes the folder to read and the text for its messages as separate arguments.
    ConfigLoader::CheckFolder(SampleSchema(), SampleFolder(), "content/test/config/", errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(CrossReferenceTest, EveryIdNamingNoRowIsReportedWithItsPlace) {
    // BoxId 0 passes because the schema lists 0 as naming no row, and BoxId 3 passes because that
    // row exists. UnlockIds[0] is 1, which exists too, so only 9, 7 and 8 are reported. The places
    // count positions from 0: the row with Id 2 is BaseItemList[1].
    Write("TalentConfig.json", R"({"BaseItemList": [
        {"Id": 1, "BoxId": 0},
        {"Id": 2, "BoxId": 9, "UnlockIds": [1, 7, 8]},
        {"Id": 3, "BoxId": 3}]})");
    EXPECT_EQ(Check(),
              (std::vector<std::string>{
                  prefix + "TalentConfig.json: BaseItemList[1].BoxId: RewardBoxConfig has no row with Id 9",
                  prefix + "TalentConfig.json: BaseItemList[1].UnlockIds[1]: GiftConfig has no row with Id 7",
                  prefix + "TalentConfig.json: BaseItemList[1].UnlockIds[2]: GiftConfig has no row with Id 8",
              }));
}

// With no target rows to compare against, the reference is reported once as a rule, with empty
// brackets in its path, and not once for each Id in the talent rows. The missing file has its own
// message before it.
TEST_F(CrossReferenceTest, AMissingTargetTableIsReportedOncePerReference) {
    fs::remove(dir.File("GiftConfig.json"));
    EXPECT_EQ(Check(),
              (std::vector<std::string>{
                  prefix + "GiftConfig.json: missing",
                  prefix + "TalentConfig.json: BaseItemList[].UnlockIds[]: names rows of GiftConfig, "
                           "which is not loaded",
              }));
}

TEST_F(CrossReferenceTest, RowsTheGameReliesOnMustExist) {
    // Dropping Id 3 breaks two rules at once. The fourth talent row still names box 3, and the
    // schema requires Ids 1 and 3 whether or not a row names them. The second message has no row
    // index because it is about a row that does not exist.
    Write("RewardBoxConfig.json", R"({"BaseItemList": [{"Id": 1}, {"Id": 2}]})");
    EXPECT_EQ(
        Check(),
        (std::vector<std::string>{
            prefix + "TalentConfig.json: BaseItemList[3].BoxId: RewardBoxConfig has no row with Id 3",
            prefix + "RewardBoxConfig.json: BaseItemList[].Id: no row with Id 3, which the game relies on",
        }));
}

// One table that fails to load must not hide faults elsewhere. ShopConfig takes part in no
// reference of the sample schema, so its failure adds no follow-up message, while TalentConfig and
// RewardBoxConfig still load and are compared.
TEST_F(CrossReferenceTest, LoadErrorsAndReferenceErrorsOfOtherTablesAreAllReported) {
    Write("ShopConfig.json", R"({"Version": "3"})");
    Write("TalentConfig.json", R"({"BaseItemList": [{"Id": 1, "BoxId": 5}]})");
    EXPECT_EQ(Check(),
              (std::vector<std::string>{
                  prefix + "ShopConfig.json: Version: expected a whole number",
                  prefix + "TalentConfig.json: BaseItemList[0].BoxId: RewardBoxConfig has no row with Id 5",
              }));
}

// Names must match exactly, including case, so Talentconfig is not TalentConfig. PetConfig is a
// known ConfigType without a class in this schema and gets a different message. The text file is
// passed over, and the messages come sorted by file name, not in the order written here.
TEST_F(CrossReferenceTest, FilesThatNameNoTableOfTheSchemaAreReported) {
    Write("Talentconfig.json", "{}");
    Write("None.json", "{}");
    Write("PetConfig.json", "{}");
    Write("notes.txt", "not a table file");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           prefix + "None.json: names no table",
                           prefix + "PetConfig.json: no table class is registered for PetConfig",
                           prefix + "Talentconfig.json: names no table",
                       }));
}

TEST_F(CrossReferenceTest, ATablesOwnCheckReportsWithItsSource) {
    // The schema is copied because SampleSchema hands out one shared constant object. The added
    // check then lives only in this test.
    ConfigSchema schema = SampleSchema();
    schema.AddCheck(ConfigType::TalentConfig, [](ConfigTable& table, std::vector<std::string>& problems) {
        // The cast relies on the schema registering SampleItemConfig for TalentConfig. The check
        // writes only the place and the problem; the source in front is added by the caller, as
        // the expected text below shows.
        auto& rows = static_cast<SampleItemConfig&>(table).BaseItemList;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Weight < 0)
                problems.push_back("BaseItemList[" + std::to_string(i) + "].Weight: must not be negative");
    });
    EXPECT_EQ(Check(schema), std::vector<std::string>{
                                 prefix + "TalentConfig.json: BaseItemList[3].Weight: must not be negative"});
}

// ShopConfig is left out of the second folder alone. The single message, with the config-foreign
// prefix, shows that each set is checked by itself and that the complete first set does not make
// up for the gap.
TEST_F(CrossReferenceTest, BothSetsOfTheContentFolderAreChecked) {
    testing_support::TempDir content;
    fs::create_directories(fs::path(content.path()) / "config");
    fs::create_directories(fs::path(content.path()) / "config-foreign");
    for (const auto& entry : fs::directory_iterator(SampleFolder())) {
        fs::copy_file(entry.path(), fs::path(content.path()) / "config" / entry.path().filename());
        if (entry.path().filename() != "ShopConfig.json")
            fs::copy_file(entry.path(),
                          fs::path(content.path()) / "config-foreign" / entry.path().filename());
    }
    std::vector<std::string> errors;
    ConfigDataMgr::CheckContentAt(content.path(), errors, SampleSchema());
    EXPECT_EQ(errors,
              std::vector<std::string>{ConfigDataMgr::SourcePrefix(content.path() + "/config-foreign") +
                                       "ShopConfig.json: missing"});
}

// No schema is passed here, so this covers the game's own tables and not the sample classes. A
// failure prints the messages, each with its file and place.
TEST(ContentCheckTest, TheGameTablesOfTheContentFolderHaveNoError) {
    std::vector<std::string> errors;
    ConfigDataMgr::CheckContent(errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The result ends in a slash so that a file name can follow it directly. A folder outside the
// content folder keeps its whole path.
TEST(SourcePrefixTest, FoldersInsideTheContentFolderAreNamedFromIt) {
    EXPECT_EQ(ConfigDataMgr::SourcePrefix(SampleFolder()), "content/test/config/");
    EXPECT_EQ(ConfigDataMgr::SourcePrefix(engine::Paths::Join(engine::Paths::ContentDir(), "config")),
              "content/config/");
    EXPECT_EQ(ConfigDataMgr::SourcePrefix("/elsewhere/tables"), "/elsewhere/tables/");
}

}  // namespace
}  // namespace config_tests
