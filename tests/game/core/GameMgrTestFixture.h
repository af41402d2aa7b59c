#pragma once
// A running game for the game manager's tests: an empty world, a current player, a UI component that
// records the messages the manager sends, a hand-set network clock and no hooks filled.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
class UIComponent;
}

namespace Halvoran {

class GameMgr;
class PlayerLogic;

class GameMgrTest : public game_test_support::GameTest {
protected:
    GameMgrTest();
    ~GameMgrTest() override;
    void SetUp() override;
    void TearDown() override;

    // Inited and out of the loading state, as in a running main scene.
    void Running();
    int Count(const std::string& key) const;

    GameMgr* mgr = nullptr;
    std::shared_ptr<PlayerLogic> player;
    engine::DateTime now{2024, 3, 15, 12};
    game_test_support::MessageSpy<> messages;

private:
    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui_;
};

}  // namespace Halvoran
