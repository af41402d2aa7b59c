#pragma once
// The game's process-wide state that outlives a test: the current player and account record, the managers'
// singletons, the UI component and the game manager the forms reach, the hooks and query contexts the
// features install, the forms' static flags. A test starts with all of them at their start-up state; the
// guard makes sure the previous test left them so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace game_test_support {

// The names of the globals not at their start-up state ("PlayerLogic::Current", ...), but for the caches the
// code fills on first use.
std::vector<std::string> GlobalsLeftSet();

// Puts every global back to its start-up state, but for the managers' singletons: they go with the world.
void ResetGlobals();

// Fails a test that leaves a global set, naming it, and resets the globals for the next test. Installed
// once, before the tests run.
void InstallGlobalsGuard();

// A clean world, and the game's globals reset at the end (before the world goes), so a fixture sets what
// it needs and leaves the resetting to this.
class GameTest : public testing_support::WorldTest {
protected:
    void TearDown() override;
};

}  // namespace game_test_support
