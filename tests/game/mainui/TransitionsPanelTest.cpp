// The cloud transition: when its middle and final actions run, what each payload means, and what a
// second request does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::TransitionsPanel;
using Halvoran::TransitionsPara;

class TransitionsPanelTest : public FormTest {
protected:
    // Loaded ahead, so that an open request opens at once and times count from it.
    void SetUp() override {
        FormTest::SetUp();
        ui->Load<TransitionsPanel>();
        Frames(2);
    }
    // The times (seconds after the open request) at which the recorded actions ran.
    struct Run {
        std::string what;
        double at;
    };
    // The returned action reads the clock when it runs, not when it is made, so one made before
    // the open request still gets the right time. It captures the fixture and must not outlive the
    // test.
    std::function<void()> Record(const std::string& what) {
        return [this, what] { runs.push_back({what, now}); };
    }
    // Opens with the payload and steps a frame at a time for the seconds given.
    TransitionsPanel* OpenAndRun(const std::any& payload, double seconds) {
        // The clock is not reset here. A test that opens more than once and checks times has to
        // zero it or subtract its own starting time.
        ui->Open<TransitionsPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, payload);
        Step(seconds);
        return form;
    }
    void Step(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.3 s gives 18 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            // The clock moves after the frame, so an action run during frame n is stamped (n - 1)
            // / 60. The tolerance of 0.05 s, three frames, covers this.
            now += 1.0 / 60;
            // Overwritten only while the form is open, so after the close it still points at the
            // form last shown. The tests read the clouds' resting state through it.
            if (TransitionsPanel* shown = ui->Get<TransitionsPanel>()) form = shown;
        }
    }
    std::vector<std::string> What() const {
        std::vector<std::string> names;
        for (const auto& r : runs) names.push_back(r.what);
        return names;
    }
    static engine::RectTransform* Rect(engine::Image* image) {
        return engine::RectTransform::Of(image->gameObject());
    }

    std::vector<Run> runs;
    double now = 0;
    TransitionsPanel* form = nullptr;
};

TEST_F(TransitionsPanelTest, TheMiddleActionRunsWhenTheCloudsCoverAndTheFinalOneWhenTheyHaveParted) {
    // Stops at 0.3 s, before the clouds meet at about 0.4 s, so neither action may have run.
    OpenAndRun(std::any(TransitionsPara().SetMidAction(Record("mid")).SetFinishAction(Record("final"))), 0.3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), TransitionsPanel::kSortingOrder);
    EXPECT_TRUE(runs.empty());
    // Now at 0.5 s, past the middle action and while the clouds wait over the screen.
    Step(0.2);
    ASSERT_EQ(What(), std::vector<std::string>{"mid"});
    // The clouds are where they cover the screen, fully drawn.
    EXPECT_EQ(Rect(form->m_Cloud_RightImage)->anchoredPosition(), (engine::Vector2{-84, -646}));
    EXPECT_EQ(Rect(form->m_Cloud_LeftImage)->anchoredPosition(), (engine::Vector2{174, 624}));
    EXPECT_FLOAT_EQ(form->m_Cloud_LeftImage->alpha(), 1);
    EXPECT_FLOAT_EQ(form->m_Cloud_RightImage->alpha(), 1);
    // At 1.3 s the final action is still due and the form must still be open; the next step goes
    // to 1.5 s, past the end at 1.4 s.
    Step(0.8);
    EXPECT_EQ(What(), std::vector<std::string>{"mid"});
    EXPECT_NE(ui->Get<TransitionsPanel>(), nullptr);
    Step(0.2);
    ASSERT_EQ(What(), (std::vector<std::string>{"mid", "final"}));
    EXPECT_NEAR(runs[0].at, 0.4, 0.05);
    EXPECT_NEAR(runs[1].at, 1.4, 0.05);
    EXPECT_EQ(ui->Get<TransitionsPanel>(), nullptr);
    // The clouds are back at rest, out of sight; time and the back key were never touched.
    EXPECT_EQ(Rect(form->m_Cloud_LeftImage)->anchoredPosition(), form->leftCloudPrePos);
    EXPECT_EQ(Rect(form->m_Cloud_RightImage)->anchoredPosition(), form->rightCloudPrePos);
    EXPECT_FLOAT_EQ(form->m_Cloud_LeftImage->alpha(), 0);
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

TEST_F(TransitionsPanelTest, APayloadIsARecordABareMiddleActionOrNothing) {
    struct Case {
        const char* name;
        // A function and not a ready value, so each payload is built just before it is opened.
        std::function<std::any()> payload;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"a bare action", [this] { return std::any(Record("mid")); }, {"mid"}},
        {"nothing", [] { return std::any(); }, {}},
        {"a record with only the final action",
         [this] { return std::any(TransitionsPara().SetFinishAction(Record("final"))); },
         {"final"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the names are compared below, so the clock may run on from case to case while the
        // record of runs is emptied.
        runs.clear();
        // 1.35 s and then 1.45 s enclose the end at 1.4 s, which shows that the length does not
        // depend on the payload. Each case also leaves the form closed for the next one to open.
        OpenAndRun(c.payload(), 1.35);
        EXPECT_NE(ui->Get<TransitionsPanel>(), nullptr) << "still parting";
        Step(0.1);
        EXPECT_EQ(What(), c.ran);
        EXPECT_EQ(ui->Get<TransitionsPanel>(), nullptr);
    }
}

TEST_F(TransitionsPanelTest, APayloadOfAnotherKindIsLoggedAndTheCloudsPassWithoutActions) {
    engine::LogCapture log;
    // The payload is a std::string, which is neither of the accepted kinds. 1.5 s lets the whole
    // transition pass, so the form must have closed by itself.
    OpenAndRun(std::any(std::string("go")), 1.5);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error,
                             "TransitionsPanel: the payload is neither a TransitionsPara nor an action; "
                             "the clouds pass without running anything"))
        << log.Dump();
    EXPECT_EQ(ui->Get<TransitionsPanel>(), nullptr);
}

TEST_F(TransitionsPanelTest, ASecondRequestDuringATransitionNeverRunsItsActions) {
    // At 0.2 s both actions of the first request are still to come, so a second request that took
    // over would show in the record.
    OpenAndRun(std::any(TransitionsPara().SetMidAction(Record("mid 1")).SetFinishAction(Record("final 1"))),
               0.2);
    // Capturing starts after the first open, so the warning can only come from the second.
    engine::LogCapture log;
    // Runs for 2 s, longer than a whole transition, so actions of the second request would have
    // had time to appear.
    OpenAndRun(std::any(TransitionsPara().SetMidAction(Record("mid 2")).SetFinishAction(Record("final 2"))),
               2.0);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, "界面已经被打开"));
    EXPECT_EQ(What(), (std::vector<std::string>{"mid 1", "final 1"}));
}

TEST_F(TransitionsPanelTest, StartingAgainOverTheOpenFormReplacesTheRunningTransition) {
    // While the clouds close in, and while they wait over the covered screen.
    for (double after : {0.2, 0.6}) {
        SCOPED_TRACE(after);
        runs.clear();
        OpenAndRun(
            std::any(TransitionsPara().SetMidAction(Record("mid 1")).SetFinishAction(Record("final 1"))),
            after);
        ASSERT_NE(ui->Get<TransitionsPanel>(), nullptr);
        // At 0.6 s "mid 1" has already run, at 0.2 s it has not. Clearing makes both cases alike:
        // whatever of the first transition appears from here on is an error.
        runs.clear();
        const double restart = now;
        // Called on the form itself, as a second open request through ui is refused while the form
        // is shown.
        form->StartTransitionsCloud(Record("mid 2"), Record("final 2"));
        Step(2.0);
        ASSERT_EQ(What(), (std::vector<std::string>{"mid 2", "final 2"}));
        // Both times count from the restart, so the new transition must run its full length and
        // not just the rest of the old one.
        EXPECT_NEAR(runs[0].at - restart, 0.4, 0.05);
        EXPECT_NEAR(runs[1].at - restart, 1.4, 0.05);
        EXPECT_EQ(ui->Get<TransitionsPanel>(), nullptr);
    }
}

TEST_F(TransitionsPanelTest, AMiddleActionThatStartsAgainGetsAWholeNewTransition) {
    OpenAndRun(std::any(TransitionsPara()
                            .SetMidAction([this] {
                                Record("mid 1")();
                                // Starts again from inside the running transition's own action.
                                // When the action returns, the old transition must not go on to
                                // its wait and parting, or "final 1" would be recorded too.
                                form->StartTransitionsCloud(Record("mid 2"), Record("final 2"));
                            })
                            .SetFinishAction(Record("final 1"))),
               3.0);
    ASSERT_EQ(What(), (std::vector<std::string>{"mid 1", "mid 2", "final 2"}));
    // The second transition begins when the first reaches its middle: 0.4 + 0.4 = 0.8 s for its
    // middle and 0.4 + 1.4 = 1.8 s for its end.
    EXPECT_NEAR(runs[1].at, 0.8, 0.05);
    EXPECT_NEAR(runs[2].at, 1.8, 0.05);
    EXPECT_EQ(ui->Get<TransitionsPanel>(), nullptr);
}

TEST_F(TransitionsPanelTest, AClosedTransitionOpensAgainForTheNextRequest) {
    // Has no final action, so the form must close without one before it can be opened again.
    OpenAndRun(std::any(TransitionsPara().SetMidAction(Record("mid 1"))), 1.5);
    ASSERT_EQ(ui->Get<TransitionsPanel>(), nullptr);
    runs.clear();
    // Zeroed so that the times below count from the second open request.
    now = 0;
    OpenAndRun(std::any(TransitionsPara().SetMidAction(Record("mid 2")).SetFinishAction(Record("final 2"))),
               1.5);
    ASSERT_EQ(What(), (std::vector<std::string>{"mid 2", "final 2"}));
    EXPECT_NEAR(runs[0].at, 0.4, 0.05);
}

}  // namespace
}  // namespace dialog_tests
