#pragma once
// A fixture for the queries of one table group: tests load small tables of their own from inline JSON
// (through the game's table classes and only that group's schema), install a fake player and account
// record, and may install a localization component holding the query's message keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "engine/core/GameObject.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "tests/config/FakeConfigQueryContext.h"
#include "tests/support/TestSupport.h"

namespace config_tests {

using namespace Halvoran::Config;

template <void (*RegisterGroup)(ConfigSchema&)>
class TableGroupTest : public testing_support::WorldTest {
protected:
    using LocalizationComponent = Corvane::Framework::Runtime::Localization::LocalizationComponent;

    void SetUp() override {
        WorldTest::SetUp();
        ConfigStore::Clear();
        savedLoc_ = Corvane::Framework::Runtime::CoreMain::Loc;
        Corvane::Framework::Runtime::CoreMain::Loc = nullptr;
    }
    void TearDown() override {
        Corvane::Framework::Runtime::CoreMain::Loc = savedLoc_;
        ConfigStore::Clear();
        WorldTest::TearDown();
    }

    // The group's tables alone, so that the tests do not depend on other tables.
    static const ConfigSchema& Schema() {
        static const ConfigSchema schema = [] {
            ConfigSchema s;
            RegisterGroup(s);
            return s;
        }();
        return schema;
    }

    // Loads one table from its JSON text into the store; a table that does not load fails the test.
    void Load(ConfigType type, const std::string& json) {
        std::vector<std::string> errors;
        auto table = ConfigLoader::LoadTable(Schema(), type, json, std::string(ConfigTypeName(type)), errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        ConfigStore::Register(type, table);
    }

    // The errors of loading and checking one table on its own.
    static std::vector<std::string> ProblemsOf(ConfigType type, const std::string& json) {
        std::vector<std::string> errors;
        std::string source(ConfigTypeName(type));
        auto table = ConfigLoader::LoadTable(Schema(), type, json, source, errors);
        if (table) ConfigLoader::CheckTables(Schema(), {{type, source, table}}, errors);
        return errors;
    }

    // A localization component with the given key and text.
    void InstallText(const std::string& key, const std::string& text) {
        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        loc->AddRawString(key, text);
        Corvane::Framework::Runtime::CoreMain::Loc = loc;
    }

    FakeConfigQueryContext context;

private:
    LocalizationComponent* savedLoc_ = nullptr;
};

}  // namespace config_tests
