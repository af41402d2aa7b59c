#pragma once
// The shipped configuration tables, for fixtures that test against the real content.
#include <gtest/gtest.h>

namespace game_test_support {

// Loads content/config into the table store; fails with the first table error.
::testing::AssertionResult LoadShippedTables();

}  // namespace game_test_support
