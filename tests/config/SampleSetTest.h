#pragma once
// A fixture with the sample table set of content/test/config loaded into the table store, and an
// empty store again afterwards.
#include <gtest/gtest.h>

#include "tests/config/SampleTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {

class SampleSetTest : public TableStoreTest {
protected:
    void SetUp() override {
        TableStoreTest::SetUp();
        ASSERT_TRUE(LoadFolder(SampleFolder(), SampleSchema()));
    }
};

}  // namespace config_tests
