#pragma once
// The character fixture (shipped tables, clean hooks, recorded toasts) with a fresh account record
// installed for the table queries, the social and favour messages recorded too, and helpers that make
// the current player and characters of the shipped templates.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/RelationshipType.h"
#include "tests/game/character/CharacterTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class NpcLogic;
class PartnerLogic;
}  // namespace Halvoran

class GenerationTest : public CharacterTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The current player at a practice level and cloud level.
    std::shared_ptr<Halvoran::PlayerLogic> MakePlayer(int level, int cloudLv);
    // A partner of the first shipped template, joined to the current player as type (no tip, no card).
    std::shared_ptr<Halvoran::PartnerLogic> JoinPartner(Halvoran::Config::RelationshipType type);
    // How many times a message key was posted since the test began.
    int Posted(const std::string& key) const;

    // Keys and parameters of the social and attribute-window messages, in order.
    game_test_support::MessageSpy<> social;
};
