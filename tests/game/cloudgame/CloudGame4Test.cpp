// The falling-cloud trials: the catching mode's score, run of white catches and equal score; its end when
// the waves are done and no cloud is out, however early the last one left; the figure held both ways
// standing still; the sorting mode's presses (right, wrong, not sortable) and its count-down.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/ExtraGameType.h"
#include "game/cloudgame/CloudGame_4.h"
#include "game/common/GameText.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Halvoran::CloudGame_4;
using Halvoran::CloudGameCloud;
using Halvoran::ConfigDataMgr;
using Halvoran::ExtraGameType;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;

// A white catch adds 1 and a black one takes 1 away, held between 0 and 100: black at 0 stays 0,
// white at 100 stays 100. The equal score has the same upper bound, so 22 gives 100 and not 110.
TEST(CloudGame4Rules, ACatchMovesTheScoreWithinItsBoundsAndTheEqualScoreIsFiveTimesIt) {
    EXPECT_FLOAT_EQ(CloudGame_4::CatchScore(0, false), 0);
    EXPECT_FLOAT_EQ(CloudGame_4::CatchScore(0, true), 1);
    EXPECT_FLOAT_EQ(CloudGame_4::CatchScore(100, true), 100);
    EXPECT_FLOAT_EQ(CloudGame_4::CatchScore(20, false), 19);
    EXPECT_EQ(CloudGame_4::EqualScore(7), 35);
    EXPECT_EQ(CloudGame_4::EqualScore(22), 100);
    EXPECT_EQ(CloudGame_4::EqualScore(0), 0);
}

// Loads the shipped tables once for the whole suite, while each test gets its own player and
// staged forms. Tests open the form through Open and then drive it by calling its methods and
// letting frames or seconds pass.
class CloudGame4Test : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/CloudGame_4.json");
        stage.Copy("ui/CloudGameCloud.json");
        // The cloud template gets its own entry because clouds are made from it while the form
        // runs, apart from the form's own layout.
        stage.Entry(CloudGame_4::kCloudTemplate, "ui/CloudGameCloud.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        CloudGame_4::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        player->SetBodyLv(8);
        player->SetLifeTime(100);
        player->SetExpLimit(1000);
        // Both guides are marked as finished before a form opens, so neither of them is still due
        // during a test.
        player->FinishGuides().push_back(GuideType::CloudGame_4);
        player->FinishGuides().push_back(GuideType::CloudGame_9);
        PlayerLogic::SetCurrent(player);
    }
    // The type picks the mode: CloudGame4 is catching and CloudGame9 is sorting. The frames let
    // the form start before a test looks at it.
    CloudGame_4* Open(ExtraGameType type) {
        CloudGame_4* form = OpenForm<CloudGame_4>(std::any(type));
        Frames(3);
        return form;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(CloudGame4Test, WhiteCatchesPastTwentyEndTheCatchWithTheFullEqualScore) {
    CloudGame_4* form = Open(ExtraGameType::CloudGame4);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(CloudGame_4::IsInCloudGame);
    EXPECT_TRUE(form->IsPlaying());
    // 19 white catches bring the score to 19 with no run yet. The 20th starts the run at 1 and the
    // 21st makes it 2.
    for (int i = 0; i < 19; ++i) form->UpdateScore(std::any(true));
    EXPECT_EQ(form->EndCount(), 0);
    // A black catch from 20 to 19 leaves the run as it was; at 21 or more it clears it.
    form->UpdateScore(std::any(true));
    EXPECT_EQ(form->EndCount(), 1);
    form->UpdateScore(std::any(true));
    EXPECT_EQ(form->EndCount(), 2);
    // Taken at a score of 21, so it clears the run. The score falls to 20, and the next three
    // white catches count 1, 2 and 3.
    form->UpdateScore(std::any(false));
    EXPECT_EQ(form->EndCount(), 0);
    form->UpdateScore(std::any(true));
    form->UpdateScore(std::any(true));
    form->UpdateScore(std::any(true));
    EXPECT_EQ(form->EndCount(), 3);
    // Nothing closes the form by hand: the run of 3 has to end the trial by itself within this
    // time.
    Seconds(3);
    EXPECT_FALSE(ui->Has<CloudGame_4>());
    EXPECT_TRUE(player->HasFinishCloudGame());
    EXPECT_FALSE(CloudGame_4::IsInCloudGame);
}

TEST_F(CloudGame4Test, TheCatchEndsWhenTheWavesAreDoneAndNoCloudIsOutEvenIfTheLastLeftEarly) {
    CloudGame_4* form = Open(ExtraGameType::CloudGame4);
    ASSERT_NE(form, nullptr);
    // Every cloud leaves at once, long before the waves end.
    for (int second = 0; second < 120 && ui->Has<CloudGame_4>(); ++second) {
        for (CloudGameCloud* cloud : form->CloudsOut()) cloud->DestroySelf(false);
        Seconds(1);
    }
    EXPECT_FALSE(ui->Has<CloudGame_4>());
    EXPECT_TRUE(CloudGame_4::IsCloudCreateOver);
    // Nothing caught: the lowest part, the cool-down.
    EXPECT_FALSE(player->HasFinishCloudGame());
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 20);
}

TEST_F(CloudGame4Test, BothMoveButtonsHeldKeepTheFigureStillAndUpright) {
    CloudGame_4* form = Open(ExtraGameType::CloudGame4);
    ASSERT_NE(form, nullptr);
    Seconds(0.6);
    // The argument of OnClickDown and OnClickUp names the button: true is left, false is right.
    Halvoran::CloudGameChaoRen* figure = form->m_ChaoRen;
    const float x = figure->transform()->localPosition().x;
    figure->OnClickDown(true);
    EXPECT_FLOAT_EQ(figure->Tilt(), Halvoran::CloudGameChaoRen::kLeftAngle);
    figure->OnClickDown(false);
    EXPECT_FLOAT_EQ(figure->Tilt(), Halvoran::CloudGameChaoRen::kUpright);
    Frames(10);
    EXPECT_FLOAT_EQ(figure->transform()->localPosition().x, x);
    // Only the right button is still held, so the figure tilts and moves right at once, without a
    // new press.
    figure->OnClickUp(true);
    EXPECT_FLOAT_EQ(figure->Tilt(), Halvoran::CloudGameChaoRen::kRightAngle);
    // Long enough to reach the edge; the figure then stops exactly at kLimit although the button
    // is still down.
    Frames(100);
    EXPECT_FLOAT_EQ(figure->transform()->localPosition().x, Halvoran::CloudGameChaoRen::kLimit);
    figure->OnClickUp(false);
    ui->Close<CloudGame_4>();
    Frames(2);
}

TEST_F(CloudGame4Test, SortingScoresFiveForTheRightColourAndAWrongPressMakesTheCloudUnsortable) {
    CloudGame_4* form = Open(ExtraGameType::CloudGame9);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_FightTimeText->text(), "60");
    // A cloud reaching the first mark, as the trigger reports it.
    auto reach = [&](CloudGameCloud* other) -> CloudGameCloud* {
        // Steps one frame at a time until a live cloud other than the given one is out, then
        // reports the hit by hand, without waiting for the cloud to fall there. Gives null if none
        // shows up in 600 frames.
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            for (CloudGameCloud* c : form->CloudsOut())
                if (c != other && !c->IsDestroy()) {
                    form->AreaHit("StartTriggerArea", c);
                    return c;
                }
        }
        return nullptr;
    };
    // No current cloud: a press does nothing.
    toasts.clear();
    // Before the first hit there is no cloud to judge, so neither a score nor a toast may follow.
    form->Sort(true);
    EXPECT_TRUE(toasts.empty());
    CloudGameCloud* cloud = reach(nullptr);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(CloudGame_4::CurCloud.Get(), cloud);
    EXPECT_TRUE(cloud->CanClickDestroy());
    toasts.clear();
    // The wrong colour first: no points, and the cloud can no longer be sorted.
    form->Sort(!cloud->IsWhite());
    EXPECT_FLOAT_EQ(form->Score(), 0);
    EXPECT_FALSE(cloud->CanClickDestroy());
    ASSERT_EQ(toasts.size(), 1u);
    // A wrong press on a white cloud must have been the right button, and on a black one the left,
    // so the expected text follows from the colour.
    EXPECT_EQ(toasts.back().info, Halvoran::GameText::GS(cloud->IsWhite() ? CloudGame_4::kRightOnWhiteKey
                                                                          : CloudGame_4::kLeftOnBlackKey));
    // The cloud is still the current one but was spoilt by the wrong press, so even its right
    // colour would now be refused.
    form->Sort(true);
    EXPECT_EQ(toasts.back().info, Halvoran::GameText::GS(CloudGame_4::kLeftNotSortableKey));
    // The next sortable cloud, named right.
    CloudGameCloud* next = reach(cloud);
    ASSERT_NE(next, nullptr);
    form->Sort(next->IsWhite());
    EXPECT_FLOAT_EQ(form->Score(), 5);
    EXPECT_EQ(toasts.back().info, Halvoran::GameText::GS(CloudGame_4::kRightKey));
    ui->Close<CloudGame_4>();
    Frames(2);
}

TEST_F(CloudGame4Test, TheSortingCountDownRunsOutIntoTheResult) {
    CloudGame_4* form = Open(ExtraGameType::CloudGame9);
    ASSERT_NE(form, nullptr);
    // Slightly more than two seconds, so that the second tick has surely passed: 60 - 2 = 58.
    Seconds(2.05);
    EXPECT_EQ(form->m_FightTimeText->text(), "58");
    // Brings the total to about 64 seconds, past the 60 of the count-down, with some time left for
    // the form to close itself.
    Seconds(62);
    EXPECT_FALSE(ui->Has<CloudGame_4>());
    // No cloud was sorted, so the result is the same cool-down of 20 as a catching trial with
    // nothing caught.
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 20);
}

}  // namespace
}  // namespace cloudgame_tests
