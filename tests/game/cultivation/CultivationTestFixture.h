#pragma once
// A clean world with the shipped tables loaded, every hook empty, a current player, the game's query
// context, a UI component that records what the cultivation rules post, and a counter of saves.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/SaveCount.h"
#include "tests/support/TestSupport.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}
namespace Corvane::Framework::Runtime::Localization {
class LocalizationComponent;
}

namespace Halvoran {
class PlayerLogic;
}

class CultivationTest : public game_test_support::GameTest {
protected:
    CultivationTest();
    ~CultivationTest() override;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Installs a localization that knows exactly these texts.
    void UseTexts(const std::map<std::string, std::string>& texts);
    // How many messages of the key were posted.
    int Posted(const std::string& key) const;

    std::shared_ptr<Halvoran::PlayerLogic> player;
    game_test_support::MessageSpy<> messages;
    game_test_support::SaveCount saves;

private:
    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui_;
    Corvane::Framework::Runtime::Localization::LocalizationComponent* savedLoc_ = nullptr;
};
