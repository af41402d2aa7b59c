/*
 * Checks the confirm card, which stops the clock until the player taps it away. Taps count only
 * after the card has been up for a second; an accepted tap hides it, restarts the clock and runs
 * the finish action if there is one. A newer tip takes over both the text and the action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/common/TipPara.h"
#include "game/mainui/ConfirmTip.h"
#include "game/mainui/TipPanel.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::TimeState;
using Halvoran::TipPara;
using Halvoran::TipType;

class TipConfirmTest : public TipFormTest {
protected:
    bool Shown() const { return ActiveAt("ConfirmTip"); }
    static void TapScreen() { Tap({540, 960}); }
    // The text is copied into the action but `log` is held by reference, so the vector has to
    // outlive the tip.
    TipPara Confirm(const std::string& info, std::vector<std::string>& log) {
        return TipPara().SetTipType(TipType::Confirm).SetInfo(info).SetFinishAction([&log, info] {
            log.push_back(info);
        });
    }
};

TEST_F(TipConfirmTest, StopsTheClockOnlyAndIgnoresTapsDuringItsFirstSecond) {
    std::vector<std::string> ran;
    gameMgr.SetCanGetPracticeInc(false);  // left by something else; the tap turns it back on
    Post(Confirm("灵根已觉醒", ran));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TextAt("ConfirmTip/TipRim/Tip"), "灵根已觉醒");
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);
    EXPECT_FALSE(gameMgr.IsTimePaused());  // random events are not blocked
    EXPECT_TRUE(notes.empty());

    // A tap at 0.8 seconds is ignored; 0.3 more makes 1.1, just past the limit, and the same tap
    // is accepted.
    Seconds(0.8);
    TapScreen();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(ran.empty());

    Seconds(0.3);
    TapScreen();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ran, (std::vector<std::string>{"灵根已觉醒"}));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_TRUE(gameMgr.CanGetPracticeInc());

    // Hidden and disabled again: the action runs once.
    TapScreen();
    form->m_ConfirmTipConfirmTip->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TipConfirmTest, ASecondTipReplacesTheTextAndOnlyTheLastActionRuns) {
    std::vector<std::string> ran;
    Post(Confirm("第一", ran));
    Seconds(0.5);
    Post(Confirm("第二", ran));
    EXPECT_EQ(TextAt("ConfirmTip/TipRim/Tip"), "第二");
    // Waits more than a full second from the second tip, so the tap counts even if the replacement
    // restarted the wait.
    Seconds(1.1);
    TapScreen();
    EXPECT_EQ(ran, (std::vector<std::string>{"第二"}));
    EXPECT_FALSE(Shown());
}

TEST_F(TipConfirmTest, ATipWithoutAnActionStillClosesAndResumesTheClock) {
    Post(TipPara().SetTipType(TipType::Confirm).SetInfo("无事"));
    Seconds(1.1);
    TapScreen();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
}

}  // namespace
}  // namespace tip_tests
