// The process animation: the 2.5 s bar under its icon, the full pause, and the action after it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/mainui/ChangeIconAni.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/roam/RoamPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::ProcessAni;
using Halvoran::ProcessAniType;
using Halvoran::ProcessPara;

// Opens the process animation with a record of its kind and its finishing action, lets game time
// run, and checks the bar, the icon, the sound and the pause around it. An opening pauses time,
// fills the bar over 2.5 seconds, closes the form, restores the pause state and then runs the
// action. The tests step just short of that length and just past it, so a change of the duration
// shows up at once.
class ProcessAniTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Loaded ahead with two frames to settle, because Open reads the form back straight after
        // asking for it, with no frame in between.
        ui->Load<ProcessAni>();
        Frames(2);
    }
    ProcessAni* Open(const ProcessPara& para) {
        // The record is copied into the std::any, so callers may pass a temporary built by chained
        // setters.
        ui->Open<ProcessAni>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, std::any(para));
        return ui->Get<ProcessAni>();
    }
};

TEST_F(ProcessAniTest, TheBarFillsInTwoAndAHalfSecondsThenTimeResumesAndTheActionRuns) {
    std::vector<bool> pausedWhenRun;
    engine::LogCapture log;
    // The action notes whether time is paused at the moment it runs. The single false expected
    // later shows both that it ran once and that time had resumed before it did.
    ProcessAni* form = Open(ProcessPara().SetAniType(ProcessAniType::LearnBook).SetFinishAction([&] {
        pausedWhenRun.push_back(TimePaused());
    }));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), ProcessAni::kSortingOrder);
    EXPECT_TRUE(TimePaused());
    EXPECT_FLOAT_EQ(form->m_ProcessImage->fillAmount(), 0);
    Seconds(1.25);
    EXPECT_NEAR(form->m_ProcessImage->fillAmount(), 0.5f, 0.02f) << "a linear fill";
    // Brings the total to 2.45 s, still short of 2.5, so the form must be open and the action not
    // yet run. The 0.1 s below takes it to 2.55.
    Seconds(1.2);
    EXPECT_NE(ui->Get<ProcessAni>(), nullptr);
    EXPECT_TRUE(pausedWhenRun.empty());
    Seconds(0.1);
    EXPECT_EQ(ui->Get<ProcessAni>(), nullptr);
    EXPECT_EQ(pausedWhenRun, std::vector<bool>{false});
    EXPECT_EQ(Sounds(log), std::vector<int>{10});
    // The form must also leave nothing behind on the exit stack when it closes by itself.
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

TEST_F(ProcessAniTest, EachKindOfProcessHasItsFramesSoundAndPace) {
    struct Case {
        ProcessAniType type;
        const char* frame0;
        const char* frame1;
        int sound;
        float speed;
    };
    // The last row passes a value cast from 9 and expects the same frames, sound and speed as Eat,
    // which is therefore the default.
    const Case cases[] = {
        {ProcessAniType::FindSect, "Pro_FindSect0", "Pro_FindSect1", 12, 0.25f},
        {ProcessAniType::LearnBook, "Pro_LearnBook0", "Pro_LearnBook1", 10, 0.25f},
        {ProcessAniType::Sacrifice, "Pro_Sacrifice0", "Pro_Sacrifice1", 11, 0.25f},
        {ProcessAniType::Eat, "Pro_Eat0", "Pro_Eat1", 11, 0.45f},
        {static_cast<ProcessAniType>(9), "Pro_Eat0", "Pro_Eat1", 11, 0.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame0);
        engine::LogCapture log;
        ProcessAni* form = Open(ProcessPara().SetAniType(c.type));
        ASSERT_NE(form, nullptr);
        Halvoran::ChangeIconAni* icon = form->m_IconChangeIconAni;
        EXPECT_EQ(icon->icons, (std::vector<std::string>{c.frame0, c.frame1}));
        EXPECT_EQ(icon->curIndex, 0);
        EXPECT_FLOAT_EQ(icon->gameObject()->GetComponent<engine::Animator>()->speed(), c.speed);
        EXPECT_EQ(Sounds(log), std::vector<int>{c.sound});
        // Runs past the 2.5 s so the form closes before the next case opens it; otherwise the next
        // icon and sound would be checked on a running animation.
        Seconds(2.6);
        ASSERT_EQ(ui->Get<ProcessAni>(), nullptr);
    }
}

TEST_F(ProcessAniTest, TheIconFlipsBetweenItsTwoFramesAsItsAnimationRuns) {
    ProcessAni* form = Open(ProcessPara().SetAniType(ProcessAniType::FindSect));
    Halvoran::ChangeIconAni* icon = form->m_IconChangeIconAni;
    // Starts with the index shown now and then takes only changes, so seen[1] and seen[2] are the
    // first two flips however many frames each picture lasts.
    std::vector<int> seen{icon->curIndex};
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (icon->curIndex != seen.back()) seen.push_back(icon->curIndex);
    }
    ASSERT_GE(seen.size(), 3u) << "the animation flips the icon more than once in two seconds";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 0) << "past the last frame it starts over";
}

TEST_F(ProcessAniTest, OverTheRoamingMapTimeStaysPausedWhenItCloses) {
    UseShippedTemplates({"ui/RoamPanel.json"});
    ui->Open<Halvoran::RoamPanel>();
    Frames(2);
    ASSERT_NE(ui->Get<Halvoran::RoamPanel>(), nullptr);
    // Time is paused before the animation opens, so the close has to leave it as it is here,
    // unlike the plain case where it resumes.
    gameMgr.ChangeTimePauseState(true);
    int ran = 0;
    Open(ProcessPara().SetAniType(ProcessAniType::Eat).SetFinishAction([&] { ++ran; }));
    Seconds(2.6);
    EXPECT_EQ(ui->Get<ProcessAni>(), nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(TimePaused());
}

TEST_F(ProcessAniTest, AnAnimationClosedEarlyAndOpenedAgainRunsItsWholeLength) {
    int first = 0, second = 0;
    Open(ProcessPara().SetFinishAction([&] { ++first; }));
    Seconds(1.5);
    ui->Close<ProcessAni>();
    EXPECT_EQ(first, 1) << "closing runs the kept action";
    EXPECT_FALSE(TimePaused());
    ProcessAni* form = Open(ProcessPara().SetFinishAction([&] { ++second; }));
    EXPECT_FLOAT_EQ(form->m_ProcessImage->fillAmount(), 0);
    // Together with the first opening this makes 3.0 s, more than one full fill. A fill left over
    // from the first opening would have closed the form by now, while the second one ends only
    // after 1.1 s more.
    Seconds(1.5);
    EXPECT_NE(ui->Get<ProcessAni>(), nullptr) << "the first fill must not close the second opening";
    Seconds(1.1);
    EXPECT_EQ(ui->Get<ProcessAni>(), nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ProcessAniTest, WithoutItsRecordTheAnimationSaysSoAndLeavesTimeAlone) {
    // Paused beforehand, so a resume by the failed opening would be noticed.
    gameMgr.ChangeTimePauseState(true);
    engine::LogCapture log;
    ui->Open<ProcessAni>();
    EXPECT_EQ(ui->Get<ProcessAni>(), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "ProcessAni: opened without a ProcessPara"))
        << log.Dump();
    EXPECT_TRUE(TimePaused());
}

}  // namespace
}  // namespace dialog_tests
