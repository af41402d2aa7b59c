/*
 * Checks how the stack behind the back key chooses between running a screen's action and letting
 * the game quit. Closing makes actions that only append a name to ran, so a test reads from ran
 * which actions ran and in what order, and from Depth, CanExitGame and ReturnAction what state
 * they left. A press, a state reset and a direct write each change the levels by their own rule,
 * so the return action and the top level can part ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/game/ExitGameStack.h"

namespace {

using Halvoran::ExitGameStack;
using Lines = std::vector<std::string>;

class ExitGameStackTest : public ::testing::Test {
protected:
    ExitGameStack stack;
    Lines ran;
    ExitGameStack::Action Closing(const std::string& form) {
        return [this, form] { ran.push_back(form); };
    }
};

TEST_F(ExitGameStackTest, AnEmptyStackMayQuit) {
    EXPECT_TRUE(stack.CanExitGame());
    EXPECT_TRUE(stack.PressBack());
    EXPECT_FALSE(stack.ReturnAction());
}

TEST_F(ExitGameStackTest, TheBackKeyRunsTheTopActionAndPopsItsOwnLevel) {
    stack.SetExitGameAction(Closing("Bag"));
    EXPECT_FALSE(stack.CanExitGame());
    EXPECT_FALSE(stack.PressBack());
    EXPECT_EQ(ran, (Lines{"Bag"}));
    EXPECT_EQ(stack.Depth(), 0);
    EXPECT_TRUE(stack.CanExitGame());
    EXPECT_FALSE(stack.ReturnAction()) << "nothing left below";
}

TEST_F(ExitGameStackTest, AfterTheUpperFormTheLowerBareActionRepeatsWithoutPopping) {
    stack.SetExitGameAction(Closing("Lower"));
    stack.SetExitGameAction(Closing("Upper"));
    EXPECT_FALSE(stack.PressBack());
    EXPECT_EQ(ran, (Lines{"Upper"}));
    EXPECT_EQ(stack.Depth(), 1);
    // The return action is now the lower form's bare action: it pops nothing.
    stack.PressBack();
    stack.PressBack();
    EXPECT_EQ(ran, (Lines{"Upper", "Lower", "Lower"}));
    EXPECT_EQ(stack.Depth(), 1);
    // The bare action left its level standing, so (true, false) has to drop it before quitting is
    // allowed.
    stack.ResetPreCanExitGameState(true, false);
    EXPECT_TRUE(stack.CanExitGame());
}

TEST_F(ExitGameStackTest, ResettingTheStateLeavesTheReturnActionAsItIs) {
    stack.SetExitGameAction(Closing("Panel"));
    stack.ResetPreCanExitGameState(false, false);
    EXPECT_EQ(stack.Depth(), 1) << "(false, false) does nothing";
    stack.ResetPreCanExitGameState(true, false);
    EXPECT_EQ(stack.Depth(), 0);
    ASSERT_TRUE(stack.ReturnAction()) << "still the wrapper of the popped level";
    // The level is already popped, so this call shows that the wrapper still runs its action on an
    // empty stack.
    stack.ReturnAction()();
    EXPECT_EQ(ran, (Lines{"Panel"}));

    stack.SetExitGameAction(Closing("Again"));
    stack.ResetPreCanExitGameState(false, true);
    EXPECT_EQ(stack.Depth(), 1);
    EXPECT_TRUE(stack.CanExitGame()) << "a reset leaves one quitting level";
    EXPECT_TRUE(stack.ReturnAction());
}

TEST_F(ExitGameStackTest, WritingCanExitPushesAQuittingLevelOnlyForTrue) {
    stack.SetExitGameAction(Closing("Panel"));
    stack.SetCanExitGame(false);
    EXPECT_EQ(stack.Depth(), 1);
    stack.SetCanExitGame(true);
    EXPECT_EQ(stack.Depth(), 2);
    EXPECT_TRUE(stack.CanExitGame());
    // The quitting level covers the panel's, so the press reports true and the panel's action does
    // not run.
    EXPECT_TRUE(stack.PressBack()) << "a loading screen lets the back key ask to quit";
    EXPECT_TRUE(ran.empty());
}

}  // namespace
