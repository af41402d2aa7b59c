#pragma once
// The generation fixture (shipped tables, fresh account record, recorded toasts and messages) with a
// current player whose saves are counted, the bag's own messages recorded, and small item makers.
#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/SaveCount.h"

namespace Halvoran {
class ItemLogic;
}

class BagTest : public GenerationTest {
protected:
    void SetUp() override;

    // A plain item of the type and id, count items in one entry.
    static std::shared_ptr<Halvoran::ItemLogic> Item(Halvoran::Config::ItemType type, int id, int count = 1);

    std::shared_ptr<Halvoran::PlayerLogic> player;
    game_test_support::SaveCount saves;
};
