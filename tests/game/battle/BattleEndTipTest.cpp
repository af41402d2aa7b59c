// The end tip of a fight: the page of each end, the hide button that wakes after a second, the back key
// that dismisses at once, and the finish action that runs once per closing, or not at all.
#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "config/tables/BattleEndType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/battle/BattleEndPara.h"
#include "game/battle/BattleEndTip.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::BattleEndPara;
using Halvoran::BattleEndTip;
using Halvoran::Config::BattleEndType;

// Adds the tip's template, its registration and an installed game manager to the form fixture. The
// tests reach the back key through that manager's exit stack.
class BattleEndTipTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/BattleEndTip.json"});
        BattleEndTip::RegisterType();
        Halvoran::IGameMgr::Install(&gameMgr);
    }
    // Opens the tip with both parameters in one BattleEndPara. An empty finish is passed on as an
    // empty action, which the last test relies on.
    BattleEndTip* Open(BattleEndType type, std::function<void()> finish) {
        return OpenForm<BattleEndTip>(
            std::any(BattleEndPara().SetEndType(type).SetFinishAc(std::move(finish))));
    }
    // Asks the UI afresh each time. After a closing the pointer from Open must not be used to find
    // out whether the tip is still there.
    BattleEndTip* Shown() const { return ui->Get<BattleEndTip>(); }
    // A missing page counts as hidden. The end table expects every page to be shown at least once,
    // so a page that was not found still fails there.
    static bool Active(engine::RectTransform* page) { return page && page->gameObject()->activeSelf(); }
};

TEST_F(BattleEndTipTest, TheBackKeyDismissesAtOnceWhileTheHideButtonStillSleeps) {
    int finished = 0;
    BattleEndTip* tip = Open(BattleEndType::Win, [&] { ++finished; });
    ASSERT_NE(tip, nullptr);
    ASSERT_FALSE(tip->m_HideButton->interactable()) << "the first second";
    // Pressed while not interactable: neither the form nor the finish count may change.
    tip->m_HideButton->Press();
    Frames(2);
    EXPECT_NE(Shown(), nullptr) << "the sleeping button does nothing";
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "the tip takes the back key";
    Frames(2);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(finished, 1);
    // Runs past the moment the hide button would have woken, so a timer that outlived the closing
    // would show up as a second finish.
    Seconds(1.2);
    EXPECT_EQ(finished, 1) << "once per closing";
}

TEST_F(BattleEndTipTest, TheHideButtonWakesAfterASecondAndEachPageShowsItsEnd) {
    struct Case {
        BattleEndType type;
        bool win, lose, draw;
    };
    // The value 7 is cast in to reach the fallback. It expects the same row as Draw, so an end
    // that is not known still shows one page and not an empty tip.
    for (const Case& c :
         {Case{BattleEndType::Win, true, false, false}, Case{BattleEndType::Lose, false, true, false},
          Case{BattleEndType::Draw, false, false, true},
          Case{static_cast<BattleEndType>(7), false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // One counter per opening, captured by reference. The tip must have closed before the loop
        // turns, since the counter dies with the iteration.
        int finished = 0;
        BattleEndTip* tip = Open(c.type, [&] { ++finished; });
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(Active(tip->m_WinRectTransform), c.win);
        EXPECT_EQ(Active(tip->m_LoseRectTransform), c.lose);
        EXPECT_EQ(Active(tip->m_DrawRectTransform), c.draw) << "an unknown end shows the draw page";
        // Just over the second the button sleeps; the assert then stops the test if it has not
        // woken, as the press would do nothing.
        Seconds(1.1);
        ASSERT_TRUE(tip->m_HideButton->interactable());
        tip->m_HideButton->Press();
        Frames(2);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(BattleEndTipTest, AnOpeningWithoutAFinishActionRunsNothingOnClose) {
    int finished = 0;
    BattleEndTip* tip = Open(BattleEndType::Win, [&] { ++finished; });
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "the tip takes the back key";
    Frames(2);
    ASSERT_EQ(finished, 1);
    // The braces make an empty std::function. The counter still lives here, so if the first
    // opening's action had survived, this closing would raise it to 2.
    tip = Open(BattleEndType::Lose, {});
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "the tip takes the back key";
    Frames(2);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(finished, 1) << "the last closing cleared the earlier action";
}

}  // namespace
}  // namespace dialog_tests
