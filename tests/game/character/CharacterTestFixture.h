#pragma once
// A clean world with the shipped tables loaded, every hook empty, no current player, and a UI component
// that records the toasts and messages the character rules post.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}

namespace Halvoran {
class PlayerLogic;
class TipPara;
}  // namespace Halvoran

class CharacterTest : public game_test_support::GameTest {
protected:
    CharacterTest();
    ~CharacterTest() override;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A player made current.
    std::shared_ptr<Halvoran::PlayerLogic> MakeCurrentPlayer();
    // Texts of the posted toasts, in order.
    std::vector<std::string> ToastTexts() const;

    game_test_support::MessageSpy<> messages;
    game_test_support::MessageSpy<Halvoran::TipPara> toasts;

private:
    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui_;
};
