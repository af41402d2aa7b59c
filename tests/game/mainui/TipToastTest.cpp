/*
 * Checks the two kinds of passing message: the floating toast, which rises and fades, and the
 * banner, which grows and shrinks in height. Tests post a para, step the frame clock to chosen
 * moments and measure position, scale, colour or the number of live copies. The expected times add
 * up the entry, the para's duration and the exit, so sample points are placed inside or just past
 * those phases. Notes, finish actions and the game's time state are checked along the same
 * timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TipPara.h"
#include "game/mainui/NormalTip.h"
#include "game/mainui/TipPanel.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::NormalTip;
using Halvoran::TimeState;
using Halvoran::TipPara;
using Halvoran::TipType;

// Static readers for one toast copy, used on the templates as well to get the values that copies
// start from.
class TipToastTest : public TipFormTest {
protected:
    static float AnchoredY(engine::GameObject* go) {
        return engine::RectTransform::Of(go)->anchoredPosition().y;
    }
    static float ScaleY(engine::GameObject* go) { return go->transform()->localScale().y; }
    static std::string ToastText(engine::GameObject* go) {
        return go->GetComponent<NormalTip>()->txtNormalTip->text();
    }
};

TEST_F(TipToastTest, ATextOnlyParaFloatsUpStaysAndFadesOutAndIsNotedWithTheYear) {
    // The copy's height is judged against the template's, so the test holds wherever the template
    // is placed.
    const float templateY = AnchoredY(form->m_NormalTipNormalTip->gameObject());
    Post(TipPara().SetInfo("灵气充盈"));
    Frames(1);
    ASSERT_EQ(Toasts().size(), 1u);
    engine::GameObject* toast = Toasts().front();
    EXPECT_TRUE(toast->activeInHierarchy());
    EXPECT_EQ(ToastText(toast), "灵气充盈");
    EXPECT_FALSE(form->m_NormalTipNormalTip->gameObject()->activeSelf());  // the template stays hidden
    EXPECT_EQ(form->Canvas()->sortingOrder(), Halvoran::TipPanel::kSortingOrder);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].info, "灵气充盈");
    EXPECT_TRUE(notes[0].needYear);

    // 0.5 s rise, 1.2 s on screen, 0.3 s fade.
    Seconds(0.6);
    // At 0.6 s the 0.5 s rise is over, so the full 20 units must have been covered.
    EXPECT_FLOAT_EQ(AnchoredY(toast), templateY + 20);
    Seconds(1.2);
    ASSERT_EQ(Toasts().size(), 1u);
    // About 1.8 s have passed, inside the fade from 1.7 to 2.0 s: the copy still exists but is
    // partly transparent. The next 0.3 s go past its end.
    EXPECT_LT(toast->GetComponent<engine::Image>()->color().a, 1.0f);
    Seconds(0.3);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(TipToastTest, TheNoteFollowsTheParaForBothToastKinds) {
    struct Case {
        const char* name;
        TipType type;
        bool needNote;
        bool needNoteYear;
    };
    // Each name is also the toast's text. The texts differ, so no case is taken for a repeat of a
    // toast still showing from an earlier one.
    for (const Case& c :
         {Case{"normal", TipType::Normal, true, true}, Case{"no note", TipType::Normal, false, true},
          Case{"no year", TipType::Normal, true, false}, Case{"news", TipType::News, true, true},
          Case{"news, no note", TipType::News, false, false}}) {
        SCOPED_TRACE(c.name);
        notes.clear();
        Post(TipPara()
                 .SetTipType(c.type)
                 .SetInfo(c.name)
                 .SetNeedNote(c.needNote)
                 .SetNeedNoteYear(c.needNoteYear));
        if (!c.needNote) {
            // No frame has run since the post, so the note is expected, or ruled out, as soon as
            // the message is handled.
            EXPECT_TRUE(notes.empty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].info, c.name);
        EXPECT_EQ(notes[0].needYear, c.needNoteYear);
    }
}

// Toasts posted together would hide each other: each takes the first free place below the template's.
TEST_F(TipToastTest, ToastsPostedTogetherStackAndEachLeavesAfterItsOwnDuration) {
    // One place is the template's height plus a gap of 12.
    const float step =
        engine::RectTransform::Of(form->m_NormalTipNormalTip->gameObject())->rect().height + 12;
    Post(TipPara().SetInfo("短").SetDuration(0.5f));
    Post(TipPara().SetInfo("长").SetDuration(2.0f));
    Frames(1);
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    Seconds(0.6);
    // After 0.6 s both have finished rising by the same amount, so the difference between them is
    // exactly one place, with the first toast on top.
    EXPECT_FLOAT_EQ(AnchoredY(toasts[0]) - AnchoredY(toasts[1]), step);
    // The short one: 0.5 + 0.5 + 0.3 s; the long one is not held back by it, nor does it wait.
    Seconds(0.75);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(ToastText(Toasts().front()), "长");
    // The place the short one left (the template's) is the next toast's; it rises from there by 20.
    const float first = AnchoredY(form->m_NormalTipNormalTip->gameObject());
    Post(TipPara().SetInfo("又").SetDuration(0.1f));
    Frames(1);
    ASSERT_EQ(Toasts().size(), 2u);
    ASSERT_EQ(ToastText(Toasts().back()), "又");
    // The tolerance covers the whole rise, from the template's place to 20 above it, because the
    // new toast has only just started moving.
    EXPECT_NEAR(AnchoredY(Toasts().back()), first + 10, 10.5f);
    Seconds(1.4);
    // The new toast lived 0.5 + 0.1 + 0.3 = 0.9 s and is gone. The long one lasts 0.5 + 2 + 0.3 =
    // 2.8 s and is at about 2.78 s here, so these step lengths leave little room for change.
    EXPECT_EQ(Toasts().size(), 1u);
    Seconds(0.2);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(TipToastTest, TheSameWordsAgainWhileTheyShowAreHeldAndNotedOnlyAsTheFirstWas) {
    Post(TipPara().SetInfo("背包已满").SetNeedNote(false));
    Frames(1);
    int ran = 0;
    // This repeat leaves its note setting at the default, which asks for a note, yet none is made
    // because the toast it repeats had none.
    Post(TipPara().SetInfo("背包已满").SetFinishAction([&] { ++ran; }));
    Post(TipPara().SetInfo("背包已满").SetTipType(TipType::News));
    Frames(1);
    ASSERT_EQ(Toasts().size(), 2u) << "one floating toast, and the banner is another kind";
    EXPECT_EQ(ran, 1) << "the held repeat's action is not lost";
    EXPECT_EQ(notes.size(), 1u) << "only the banner: the first floating one was not noted";
    notes.clear();
    Post(TipPara().SetInfo("灵石不足"));
    Post(TipPara().SetInfo("灵石不足"));
    Frames(1);
    EXPECT_EQ(notes.size(), 2u) << "a noted toast's repeat is noted too";
    // Longer than the 2 s a floating toast takes with the default duration (0.5 + 1.2 + 0.3).
    Seconds(2.5);
    EXPECT_TRUE(Toasts().empty());
    Post(TipPara().SetInfo("背包已满"));
    Frames(1);
    EXPECT_EQ(Toasts().size(), 1u) << "once gone, the words show again";
}

TEST_F(TipToastTest, ABannerGrowsToFullHeightThenShrinksAwayAndRunsItsActionOnce) {
    int finished = 0;
    // The banner template rests at zero height, and growing means scaling y from 0 to 1.
    EXPECT_FLOAT_EQ(ScaleY(form->m_NewsTipNormalTip->gameObject()), 0);
    Post(TipPara().SetTipType(TipType::News).SetInfo("突破成功").SetDuration(1.0f).SetFinishAction([&] {
        ++finished;
    }));
    Frames(1);
    ASSERT_EQ(Toasts().size(), 1u);
    engine::GameObject* banner = Toasts().front();
    EXPECT_EQ(banner->name(), "NewsTip");
    Seconds(0.35);
    EXPECT_FLOAT_EQ(ScaleY(banner), 1);
    EXPECT_EQ(finished, 0);
    // 0.3 s growth, 1 s on screen, 0.3 s shrink.
    Seconds(1.1);
    // About 1.45 s after the post, in the middle of the shrink that runs from 1.3 to 1.6 s.
    EXPECT_GT(ScaleY(banner), 0);
    EXPECT_LT(ScaleY(banner), 1);
    Seconds(0.2);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(TipToastTest, AToastThatNeedsATapWaitsRunsItsActionAtOnceAndClosesOnTheTap) {
    struct Case {
        TipType type;
        double closeSeconds;  // from the tap until the copy is gone
    };
    // After the tap a floating toast needs 0.3 s to go and a banner 0.1 s; the wait below adds
    // 0.05 s to either.
    for (const Case& c : {Case{TipType::Normal, 0.2 + 0.1}, Case{TipType::News, 0.1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int finished = 0;
        // Time is paused by the test itself, which shows that the toast still comes up under a
        // pause and that the tap sets time back to normal.
        gameMgr.ChangeTimeState(TimeState::Pause);
        Post(TipPara()
                 .SetTipType(c.type)
                 .SetInfo("点击继续")
                 .SetDuration(0.2f)
                 .SetNeedClick(true)
                 .SetFinishAction([&] { ++finished; }));
        Seconds(0.6);
        EXPECT_EQ(finished, 1);  // as soon as it is up, not when it goes
        // Far beyond the duration of 0.2 s, so a copy that is still there is waiting for the tap
        // and not for its time to run out.
        Seconds(5);
        ASSERT_EQ(Toasts().size(), 1u);
        EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);

        Tap({540, 200});
        Seconds(c.closeSeconds + 0.05);
        EXPECT_TRUE(Toasts().empty());
        EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
        // Closing must not run the action a second time.
        EXPECT_EQ(finished, 1);
    }
}

}  // namespace
}  // namespace tip_tests
