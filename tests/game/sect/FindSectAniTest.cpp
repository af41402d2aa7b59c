// The search animation: the bar fills in 2.5 s while the point travels 600 to the right and hops six
// times, then the action it was opened with runs once and the form closes; the back key may quit
// meanwhile.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIFormType.h"
#include "game/sect/FindSectAni.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::FindSectAni;

// Opens the animation from its shipped template; the tests then move time forward by hand and look
// at the form between the steps.
class FindSectAniTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/FindSectAni.json"});
        FindSectAni::RegisterType();
    }
    void TearDown() override { FormTest::TearDown(); }
    FindSectAni* Shown() const { return ui->Get<FindSectAni>(); }
};

TEST_F(FindSectAniTest, TheBarFillsThePointTravelsAndTheActionRunsOnceAtTheEnd) {
    int ran = 0;
    // std::any keeps the exact type it is given, so the lambda is wrapped in std::function<void()>
    // first; a bare lambda would be stored under its own type.
    FindSectAni* form = OpenForm<FindSectAni>(std::any(std::function<void()>([&ran] { ++ran; })));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(gameMgr.ExitStack().CanExitGame());
    // The margins leave room for frames that run while opening: at 600 units in 2.5 s the point
    // moves 240 a second, so 10 units are about 0.04 s.
    EXPECT_LT(form->m_ProcessImage->fillAmount(), 0.05f);
    EXPECT_NEAR(form->m_PointRectTransform->localPosition().x, -300, 10);

    // Half of the 2.5 s: the fill should be near 0.5 and the point halfway from -300 to 300, at 0.
    Seconds(1.25);
    EXPECT_NEAR(form->m_ProcessImage->fillAmount(), 0.5f, 0.05f) << "linear";
    EXPECT_NEAR(form->m_PointRectTransform->localPosition().x, 0, 20);
    EXPECT_EQ(ran, 0);
    // The height depends on where in a hop the frame falls, so only the range from the base 63 to
    // the top 83 is checked.
    const float y = form->m_PointRectTransform->localPosition().y;
    EXPECT_GE(y, 63 - 0.01f);
    EXPECT_LE(y, 83 + 0.01f) << "hops at most 20 up";

    // Brings the total to 2.6 s, just past the end at 2.5 s.
    Seconds(1.35);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Shown(), nullptr);
    // The form is no longer shown, so its end position is read through the pointer kept from
    // opening; the object has to outlive its closing for this.
    EXPECT_NEAR(form->m_PointRectTransform->localPosition().x, 300, 0.5f);
    EXPECT_NEAR(form->m_PointRectTransform->localPosition().y, 63, 0.5f) << "six hops end where they began";
    EXPECT_EQ(form->finishAction, nullptr) << "cleared once run";
    // Longer than one whole fill, so an action that was started again would have raised the count
    // to 2.
    Seconds(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(FindSectAniTest, AnOpeningWithoutAnActionStillEndsAndOneWithSomethingElseSaysSo) {
    struct Case {
        const char* name;
        std::any para;
        bool logged;
    };
    // An empty parameter is an allowed way to open and must stay silent, while an int is reported;
    // both forms must still close by themselves after the 2.5 s.
    const Case cases[] = {{"nothing", std::any(), false}, {"no action", std::any(3), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ASSERT_NE(OpenForm<FindSectAni>(c.para), nullptr);
        EXPECT_EQ(log.Contains("FindSectAni: opened with something that is no action; nothing runs after it"),
                  c.logged);
        Seconds(2.6);
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(FindSectAniTest, ASecondOpeningRunsOnlyItsOwnActionOnItsOwnTime) {
    int first = 0, second = 0;
    ASSERT_NE(OpenForm<FindSectAni>(std::any(std::function<void()>([&first] { ++first; }))), nullptr);
    // The first form is closed with 1.5 s of its fill left. If that fill went on, it would end
    // within the 2 s waited after the second opening, and the sum below would not be 0.
    Seconds(1);
    ui->Close<FindSectAni>();
    Frames(1);
    ASSERT_NE(OpenForm<FindSectAni>(std::any(std::function<void()>([&second] { ++second; }))), nullptr);
    Seconds(2);
    EXPECT_EQ(first + second, 0) << "the earlier fill was stopped";
    // The second form is now 2.6 s old, so its own action has run, and the first one must still be
    // at 0.
    Seconds(0.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace dialog_tests
