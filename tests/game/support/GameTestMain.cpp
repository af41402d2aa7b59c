// Test entry of the game's tests: the run of every test binary, with the guard of the game's globals.
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    return testing_support::RunAllTests(argc, argv, game_test_support::InstallGlobalsGuard);
}
