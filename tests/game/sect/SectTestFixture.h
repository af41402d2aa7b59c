#pragma once
// The generation fixture (shipped tables, recorded toasts, a fresh account record) with a seeded random,
// the sect's UI messages recorded with their payloads, and helpers that make a player in a sect shaped
// like a new or an older save.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class SectLogic;
}

class SectTest : public GenerationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player (made current when asked) in a sect of that level, without facilities or holders.
    std::shared_ptr<Halvoran::PlayerLogic> PlayerInSect(Halvoran::Config::SectLv lv, bool makeCurrent = true);
    // The sect of a player, with four facilities at these levels, as a new member's save holds them.
    static void GiveFacilities(Halvoran::SectLogic& sect, const std::vector<int>& levels);
    static std::vector<int> Levels(const Halvoran::SectLogic& sect);
    // How many sect messages of that key were posted.
    int SectPosted(const std::string& key) const;

    game_test_support::MessageSpy<> sectMessages;
};
