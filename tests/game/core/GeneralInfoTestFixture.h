#pragma once
// A clean world with the shipped tables loaded, a fresh account record as the instance whose saves are
// counted, a build channel with a known package identifier, and a UI component that records toasts.
#include <gtest/gtest.h>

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
class GeneralInfoLogic;
}

class GeneralInfoTest : public game_test_support::GameTest {
protected:
    static constexpr const char* kPackage = "net.halvoran.test";
    static constexpr const char* kCardAdded = "[GeneralInfoLogic.Card.7cc5ce28e197dd3c2c692ab886409b12]";
    static constexpr const char* kCardsFull = "[GeneralInfoLogic.Card.3e4f4d8564bea7084d45bb26341e4670]";

    GeneralInfoTest();
    ~GeneralInfoTest() override;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Halvoran::GeneralInfoLogic> record;
    // Account-record writes asked for since the set-up.
    int Saves() const;
    game_test_support::MessageSpy<Halvoran::TipPara> toasts;

private:
    int savesAtStart = 0;
    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui_;
    Corvane::Framework::Runtime::Localization::LocalizationComponent* savedLoc_ = nullptr;
};
