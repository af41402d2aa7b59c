// Loading the typed tables from the table assets the resource manager holds by name.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigStore.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/resources/ResMgr.h"
#include "tests/config/SampleTables.h"
#include "tests/config/tables/TableGroupTest.h"
#include "tests/support/TestSupport.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;
using Halvoran::ResMgr;

// Gives the whole sample table as one string. A file that cannot be opened yields an empty string
// and no failure at this point.
std::string SampleText(const std::string& name) {
    std::ifstream in(SampleFolder() + "/" + name + ".json");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class ConfigDataMgrTest : public TableStoreTest {
protected:
    // Only places the text in the resource manager's cache; nothing is parsed before LoadAll.
    // emplace keeps an existing entry, so holding a name twice leaves the first text in place.
    void Hold(const std::string& name, const std::string& text) {
        ResMgr::Instance()->ConfigObjDic().emplace(
            name, std::make_shared<engine::TextAsset>(name, std::vector<uint8_t>(text.begin(), text.end())));
    }
};

TEST_F(ConfigDataMgrTest, TablesAreMadeFromTheAssetsTheResourceManagerHolds) {
    for (const char* name :
         {"TalentConfig", "RewardBoxConfig", "GiftConfig", "EnvironmentConfig", "ShopConfig"})
        Hold(name, SampleText(name));
    // Deliberately not JSON: an attempt to parse it would add an error and turn the result of
    // LoadAll to false.
    Hold("PetConfig", "no class in the schema: never read");
    std::vector<std::string> errors;
    EXPECT_TRUE(ConfigDataMgr::LoadAll(errors, SampleSchema())) << ::testing::PrintToString(errors);
    // Six assets are held but five tables made, as PetConfig is passed over.
    EXPECT_EQ(ConfigStore::Count(), 5);
    auto items = ConfigDataMgr::GetConfig<SampleItemConfig>(ConfigType::TalentConfig);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->BaseItemList.size(), 5u);
    EXPECT_EQ(ConfigDataMgr::GetConfigObj(ConfigType::PetConfig), nullptr);
}

TEST_F(ConfigDataMgrTest, ABrokenAssetIsLoggedWithItsFileAndTheRestLoads) {
    Hold("RewardBoxConfig", SampleText("RewardBoxConfig"));
    // Motto holds a number where the schema wants a text, so this table alone fails.
    Hold("ShopConfig", R"({"Version": 1, "Motto": 2})");
    // Has to exist before LoadAll runs, or the logged line would not be captured.
    engine::LogCapture log;
    std::vector<std::string> errors;
    EXPECT_FALSE(ConfigDataMgr::LoadAll(errors, SampleSchema()));
    EXPECT_EQ(errors, std::vector<std::string>{"content/config/ShopConfig.json: Motto: expected a text"});
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "content/config/ShopConfig.json: Motto: expected a text"));
    // A broken table turns the result to false but does not undo the tables that did load.
    EXPECT_NE(ConfigDataMgr::GetConfigObj(ConfigType::RewardBoxConfig), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetConfigObj(ConfigType::ShopConfig), nullptr);
}

TEST_F(ConfigDataMgrTest, NoAssetsMeansNoTablesAndNoError) {
    std::vector<std::string> errors;
    // A schema class without an asset is skipped and not reported, so an empty cache still counts
    // as success.
    EXPECT_TRUE(ConfigDataMgr::LoadAll(errors, SampleSchema()));
    EXPECT_EQ(ConfigStore::Count(), 0);
    // The game's own schema over the same empty cache.
    EXPECT_TRUE(ConfigDataMgr::LoadAll(errors));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConfigDataMgrTest, TheQueryLayerIsOneSingletonWithoutData) {
    ConfigDataMgr* mgr = ConfigDataMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // A repeated call must give the same object and not make a second one.
    EXPECT_EQ(ConfigDataMgr::Instance(), mgr);
    EXPECT_EQ(mgr->gameObject()->name(), "ConfigDataMgr");
}

}  // namespace
}  // namespace config_tests
