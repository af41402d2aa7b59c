#pragma once
// A clean world with the shipped tables loaded, every hook empty, a current player, a fresh account record
// read through the game's query context, a UI component that
// records what the item rules post and opens forms from the shipped templates, and a way to give
// localization keys texts of the test's own.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/TipPara.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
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

class ItemTest : public game_test_support::GameTest {
protected:
    ItemTest();
    ~ItemTest() override;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Installs a localization that knows exactly these texts.
    void UseTexts(const std::map<std::string, std::string>& texts);
    std::vector<std::string> ToastTexts() const;

    std::shared_ptr<Halvoran::PlayerLogic> player;
    // The recorded messages in the order they were posted, and the toasts among them.
    game_test_support::MessageSpy<> messages;
    game_test_support::MessageSpy<Halvoran::TipPara> toasts;

protected:
    Corvane::Framework::Runtime::HotFix::UI::UIComponent& Ui() { return *ui_; }

private:
    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui_;
    Corvane::Framework::Runtime::Localization::LocalizationComponent* savedLoc_ = nullptr;
};
