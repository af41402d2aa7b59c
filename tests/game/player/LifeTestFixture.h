#pragma once
// The generation fixture with every hook of the life's end and of the yearly update empty, the saves
// counted, and the messages of the yearly update and of the life's end recorded in messages.
#include <memory>

#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/SaveCount.h"

class LifeTest : public GenerationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new life, made current and initialised as the game manager does.
    std::shared_ptr<Halvoran::PlayerLogic> NewLife();

    game_test_support::SaveCount saves;
};
