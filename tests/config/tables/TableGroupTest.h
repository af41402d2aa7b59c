#pragma once
// The fixtures of the table tests. TableStoreTest: an empty table store and no localization before and after
// each test, and table sets loaded from folders. TableGroupTest: the queries of one table group; tests load
// small tables of their own from inline JSON (through the game's table classes and only that group's
// schema), or the shipped sets, install a fake player and account record, and may install a localization
// component holding the query's message keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "tests/config/FakeConfigQueryContext.h"
#include "tests/support/TestSupport.h"

namespace config_tests {

using namespace Halvoran::Config;

// The schema of one group's tables alone, so that tests do not depend on other tables.
template <void (*RegisterGroup)(ConfigSchema&)>
const ConfigSchema& GroupSchema() {
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterGroup(s);
        return s;
    }();
    return schema;
}

// A content folder's table set (content/<set>: "config", "config-foreign", "test/config-growth" ...).
inline std::string ContentSet(const std::string& set) {
    return engine::Paths::Join(engine::Paths::ContentDir(), set);
}

class TableStoreTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Halvoran::Config::ConfigStore::Clear();
        savedLoc_ = Corvane::Framework::Runtime::CoreMain::Loc;
        Corvane::Framework::Runtime::CoreMain::Loc = nullptr;
    }
    void TearDown() override {
        Corvane::Framework::Runtime::CoreMain::Loc = savedLoc_;
        Halvoran::Config::ConfigStore::Clear();
        WorldTest::TearDown();
    }

    // Loads the folder's tables (under the schema) into the store; fails with every error when one table does
    // not load or a check fails.
    static ::testing::AssertionResult LoadFolder(const std::string& folder,
                                                 const ConfigSchema& schema = ConfigSchema::Game()) {
        std::vector<std::string> errors;
        const bool loaded = Halvoran::ConfigDataMgr::LoadFromFolder(folder, errors, schema);
        if (loaded && errors.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << folder << ": " << ::testing::PrintToString(errors);
    }

private:
    Corvane::Framework::Runtime::Localization::LocalizationComponent* savedLoc_ = nullptr;
};

template <void (*RegisterGroup)(ConfigSchema&)>
class TableGroupTest : public TableStoreTest {
protected:
    using LocalizationComponent = Corvane::Framework::Runtime::Localization::LocalizationComponent;

    static const ConfigSchema& Schema() { return GroupSchema<RegisterGroup>(); }

    // Loads one table from its JSON text into the store; a table that does not load fails the test.
    void Load(ConfigType type, const std::string& json) {
        std::vector<std::string> errors;
        auto table = ConfigLoader::LoadTable(Schema(), type, json, std::string(ConfigTypeName(type)), errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        ConfigStore::Register(type, table);
    }

    // Tables register once (the first one wins), so a test that tries a second version starts afresh.
    void Reload(ConfigType type, const std::string& json) {
        ConfigStore::Clear();
        Load(type, json);
    }

    // The errors of loading and checking one table on its own.
    static std::vector<std::string> ProblemsOf(ConfigType type, const std::string& json) {
        std::vector<std::string> errors;
        std::string source(ConfigTypeName(type));
        auto table = ConfigLoader::LoadTable(Schema(), type, json, source, errors);
        if (table) ConfigLoader::CheckTables(Schema(), {{type, source, table}}, errors);
        return errors;
    }

    // The group's tables of a shipped set alone, in place of what the store held; errors are the caller's to
    // judge (a foreign set may lack a table the group's schema names).
    static void LoadGroupOf(const std::string& set) {
        ConfigStore::Clear();
        std::vector<std::string> errors;
        Halvoran::ConfigDataMgr::LoadFromFolder(ContentSet(set), errors, Schema());
    }

    // A localization component with the given key and text.
    void InstallText(const std::string& key, const std::string& text) {
        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        loc->AddRawString(key, text);
        Corvane::Framework::Runtime::CoreMain::Loc = loc;
    }

    FakeConfigQueryContext context;
};

}  // namespace config_tests
