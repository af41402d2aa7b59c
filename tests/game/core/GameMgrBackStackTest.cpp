/*
 * Drives the manager's back-key handling: a stack of may-quit flags, a stack of pre-exit actions
 * kept at the same depth, and the current return action. Opening a form pushes a blocking level,
 * and the back key runs the return action, which pops that level and leaves the action of the
 * level below as the next one. When no return action is left and quitting is allowed, the press
 * asks the player instead. The tests reach this state through direct calls and through Escape
 * presses that a frame then handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "tests/game/core/GameMgrTestFixture.h"
#include "tests/game/support/AskedConfirm.h"

namespace Halvoran {
namespace {

class GameMgrBackStackTest : public GameMgrTest {
protected:
    // Runs what the back key runs when the game may not quit.
    void Back() {
        // The action is held in a local while it runs, because running it replaces or clears the
        // manager's own return action.
        if (GameMgr::Action run = mgr->ReturnAction()) run();
    }
    GameMgr::Action Form(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }
    // Names of the form actions in the order they ran; a name that is missing or repeated shows
    // which level a press reached.
    std::vector<std::string> ran;
};

TEST_F(GameMgrBackStackTest, OperationsChangeTheStackAsTheProtocolSays) {
    struct Case {
        const char* name;
        std::vector<std::string> ops;  // "push", "quit", "stay", "pop", "reset", "nothing", "back"
        int depth;
        bool canExit;
        bool hasReturn;
    };
    // Example for the reset row: two pushes give depth 2, then the reset drops both and leaves one
    // level that allows quitting, so the depth is 1. The return action of the last push is still
    // set, as it is after a manual pop; of these operations only going back clears it.
    const Case cases[] = {
        {"empty stack may quit", {}, 0, true, false},
        {"a form blocks quitting", {"push"}, 1, false, true},
        {"writing true pushes a quitting level", {"push", "quit"}, 2, true, true},
        {"writing false pushes nothing", {"stay"}, 0, true, false},
        {"close with (false, false) changes nothing", {"push", "nothing"}, 1, false, true},
        {"a manual pop keeps the return action", {"push", "pop"}, 0, true, true},
        {"a pop of an empty stack", {"pop"}, 0, true, false},
        {"reset leaves one quitting level", {"push", "push", "reset"}, 1, true, true},
        {"back pops the form's level", {"push", "back"}, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects to start from an empty stack, so the fixture is taken down and set up
        // again inside the one test. The framework's own SetUp pairs with the first TearDown here,
        // and its TearDown with the last SetUp.
        TearDown();
        SetUp();
        for (const std::string& op : c.ops) {
            if (op == "push") mgr->SetExitGameAction(Form("form"));
            if (op == "quit") mgr->SetCanExitGame(true);
            if (op == "stay") mgr->SetCanExitGame(false);
            if (op == "pop") mgr->ResetPreCanExitGameState(true, false);
            if (op == "reset") mgr->ResetPreCanExitGameState(false, true);
            if (op == "nothing") mgr->ResetPreCanExitGameState(false, false);
            if (op == "back") Back();
        }
        EXPECT_EQ(static_cast<int>(mgr->CanExitGameStack().size()), c.depth);
        // The two stacks must grow and shrink together, since a level is one entry in each.
        EXPECT_EQ(mgr->PreExitActionStack().size(), mgr->CanExitGameStack().size());
        EXPECT_EQ(mgr->CanExitGame(), c.canExit);
        EXPECT_EQ(static_cast<bool>(mgr->ReturnAction()), c.hasReturn);
    }
}

// Two forms opened one after the other: the first back closes the upper one and pops its level; from then
// on the lower form's bare action runs and pops nothing.
TEST_F(GameMgrBackStackTest, AfterTheUpperFormTheLowerActionRunsBareAndPopsNothing) {
    mgr->SetExitGameAction(Form("lower"));
    mgr->SetExitGameAction(Form("upper"));
    Back();
    EXPECT_EQ(ran, (std::vector<std::string>{"upper"}));
    EXPECT_EQ(mgr->CanExitGameStack().size(), 1u);
    Back();
    Back();
    EXPECT_EQ(ran, (std::vector<std::string>{"upper", "lower", "lower"}));
    EXPECT_EQ(mgr->CanExitGameStack().size(), 1u);
    EXPECT_FALSE(mgr->CanExitGame());
    // Going back no longer removes the lower form's level, so it blocks quitting until it is
    // popped by hand.
    mgr->ResetPreCanExitGameState(true, false);
    EXPECT_TRUE(mgr->CanExitGame());
}

TEST_F(GameMgrBackStackTest, AFormWithoutActionStillPopsItsLevel) {
    // An empty action still pushes a blocking level, and the return action must be callable so
    // that the press can pop it.
    mgr->SetExitGameAction({});
    Back();
    EXPECT_TRUE(mgr->CanExitGame());
    EXPECT_FALSE(mgr->ReturnAction());
}

TEST_F(GameMgrBackStackTest, PropertyWritesLogTheirValue) {
    engine::LogCapture log;
    mgr->SetCanExitGameStack({true, false, false});
    mgr->SetPreCanExitGame(true);
    mgr->SetPreCanExitGame(false);
    // The flags are logged as True and False with a capital letter, so printing a plain bool would
    // not match.
    EXPECT_TRUE(log.Contains("canExitGameStack.count is : 3"));
    EXPECT_TRUE(log.Contains("set canExitGame : True"));
    EXPECT_TRUE(log.Contains("set canExitGame : False"));
    EXPECT_FALSE(mgr->CanExitGame());
}

TEST_F(GameMgrBackStackTest, BackKeyRunsTheReturnActionOrAsksToQuit) {
    Running();
    // The first press runs the form's action and pops the only level. That leaves no return action
    // and an empty stack, which may quit, so the second press brings up the question.
    mgr->SetExitGameAction(Form("bag"));
    engine::InputQueue::PushKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"bag"}));
    EXPECT_EQ(game_test_support::AskedConfirm(), nullptr);
    engine::InputQueue::PushKey(engine::KeyCode::Escape);
    Frames(1);
    const ConfirmPara* asked = game_test_support::AskedConfirm();
    ASSERT_NE(asked, nullptr);
    // Shown through the dictionary, never as raw keys.
    EXPECT_EQ(asked->ConfirmInfo(), GameText::GS("[GameMgr.Debug.40e0970965e494aeeac850b83ccf37f7]"));
    EXPECT_EQ(asked->ConfirmBtnInfo(), GameText::GS("[GameMgr.Debug.e83a256e4f5bb4ff8b3d804b5473217a]"));
    EXPECT_EQ(asked->CancelBtnInfo(), GameText::GS("[GameMgr.Debug.625fb26b4b3340f7872b411f401e754c]"));
    EXPECT_EQ(ran.size(), 1u);
}

// A form closed by its own button leaves its entry: the press that reaches it goes on to the level below
// (a window's action, or the question whether to quit) instead of doing nothing.
TEST_F(GameMgrBackStackTest, APressOnTheEntryOfAClosedFormGoesOnToTheLevelBelow) {
    Running();
    // PushBackKeyAction is given no manager, so one is installed for the framework side and
    // removed again at the end. The checks here do not stop the test, so the removal is reached
    // even when one of them fails.
    IGameMgr::Install(mgr);
    // This form is created but never opened, which is enough for its entries to count as those of
    // a closed form.
    auto closed = std::make_shared<UIFormRoot>();
    auto press = [] {
        engine::InputQueue::PushKey(engine::KeyCode::Escape);
        Frames(1);
    };

    mgr->SetExitGameAction(Form("window"));
    PushBackKeyAction(*closed, [this](UIFormRoot&) { ran.push_back("closed dialog"); });
    press();
    EXPECT_EQ(ran, std::vector<std::string>{"window"});
    EXPECT_EQ(mgr->CanExitGameStack().size(), 1u) << "the window's bare action pops nothing";
    EXPECT_EQ(game_test_support::AskedConfirm(), nullptr);

    // Two stale entries over the main screen's level: one press asks to quit.
    mgr->SetCanExitGame(true);
    PushBackKeyAction(*closed, [this](UIFormRoot&) { ran.push_back("closed bag"); });
    PushBackKeyAction(*closed, [this](UIFormRoot&) { ran.push_back("closed dialog"); });
    press();
    EXPECT_EQ(ran, std::vector<std::string>{"window"});
    EXPECT_NE(game_test_support::AskedConfirm(), nullptr);
    EXPECT_EQ(mgr->CanExitGameStack().size(), 2u);
    // The press has used up the stale marks it met, so none is left over to affect a later press.
    EXPECT_FALSE(TakeStaleBackKeyEntry());
    IGameMgr::Install(nullptr);
}

}  // namespace
}  // namespace Halvoran
