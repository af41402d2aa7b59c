#pragma once
// A fixture with the sample table set of content/test/config loaded into the table store, and an
// empty store again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigStore.h"
#include "tests/config/SampleTables.h"
#include "tests/support/TestSupport.h"

namespace config_tests {

class SampleSetTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ConfigStore::Clear();
        std::vector<std::string> errors;
        ASSERT_TRUE(Halvoran::ConfigDataMgr::LoadFromFolder(SampleFolder(), errors, SampleSchema()))
            << ::testing::PrintToString(errors);
    }
    void TearDown() override {
        ConfigStore::Clear();
        WorldTest::TearDown();
    }
};

}  // namespace config_tests
