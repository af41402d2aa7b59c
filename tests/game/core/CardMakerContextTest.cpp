/*
 * Checks that random cards can be drawn from the shipped tables once the game's query context and
 * card maker context are installed, and that drawing throws when no maker context is there. The
 * tables are loaded once for the whole suite and unloaded after it. The logic instance and both
 * contexts are set again before each test, so the test that installs null does not spoil another
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/ICardMakerContext.h"
#include "engine/io/Paths.h"
#include "game/core/CardMakerContext.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/support/TestSupport.h"

using namespace Halvoran;

namespace {

class CardMakerContextTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        GameTest::SetUp();
        GeneralInfoLogic::SetInstance(std::make_shared<GeneralInfoLogic>());
        GameQueryContext::Install();
        CardMakerContext::Install();
    }
};

// The shipped cards are completed with a character the game really generates.
TEST_F(CardMakerContextTest, RandomCardsCarryAGeneratedCharacter) {
    // The draw is random, so one good card proves little; twenty draws give an incomplete card
    // more chances to show up.
    for (int i = 0; i < 20; ++i) {
        auto card = ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, Config::CardType::None,
                                                  false, Config::CardLevel::Fan);
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->Name.empty());
        EXPECT_NE(card->Type, Config::CardType::None);
    }
}

TEST_F(CardMakerContextTest, WithoutTheContextTheMakerFailsClearly) {
    Config::ICardMakerContext::Install(nullptr);
    EXPECT_ANY_THROW(ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, Config::CardType::None,
                                                   false, Config::CardLevel::Fan));
}

}  // namespace
