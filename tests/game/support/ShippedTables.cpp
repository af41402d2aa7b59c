/*
 * Fills the table store from the config folder under the content directory and turns the loader's
 * error list into a gtest result a fixture can assert on.
 */
#include "tests/game/support/ShippedTables.h"

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Paths.h"

namespace game_test_support {

::testing::AssertionResult LoadShippedTables() {
    std::vector<std::string> errors;
    if (Halvoran::ConfigDataMgr::LoadFromFolder(engine::Paths::Join(engine::Paths::ContentDir(), "config"),
                                                errors))
        return ::testing::AssertionSuccess();
    // front() of an empty vector is undefined, so a failure without a listed error gets a fixed
    // text.
    return ::testing::AssertionFailure() << (errors.empty() ? "the tables did not load" : errors.front());
}

}  // namespace game_test_support
