// The heart-ball trial: the directions balls fly in, a ball tapped twice counting once, a ball that met a
// wall (or left the play area) refusing taps, the end only once every ball is made and gone, and a new
// start after every ball was made running the end test again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cloudgame/CloudGamePanel_10.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Halvoran::CloudGameBall;
using Halvoran::CloudGamePanel_10;
using Halvoran::ConfigDataMgr;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;

TEST(CloudGame10Rules, EveryBallFliesWithAVerticalShareOfAtLeastAHalfTurnedByFiftyToSixtyDegrees) {
    for (int i = 0; i < 500; ++i) {
        const engine::Vector2 d = CloudGamePanel_10::GetDirection();
        ASSERT_NEAR(std::hypot(d.x, d.y), 1.0f, 1e-4f);
        const engine::Vector2 v = CloudGamePanel_10::Turn(d);
        // The vector has length 1, so a squared vertical part of 0.25 means at least 0.5, or 30
        // degrees away from the horizontal. A flatter ball could drift sideways for a long time.
        // The small allowance covers float rounding.
        ASSERT_GE(v.y * v.y, 0.25f - 1e-5f);
        ASSERT_NEAR(std::hypot(v.x, v.y), 1.0f, 1e-4f);
        // The cross and dot products give the signed angle from d to v, between -180 and 180.
        // Negative results are then moved up by 360, so a turn of -60 reads as 300.
        float turned = std::atan2(d.x * v.y - d.y * v.x, d.x * v.x + d.y * v.y) * 180 / 3.14159265f;
        if (turned < 0) turned += 360;
        // A multiple k of an angle from 50 to 60, once round or more for large k.
        bool fits = false;
        for (int k = 1; k <= 12 && !fits; ++k)
            for (int round = 0; round <= k && !fits; ++round) {
                const float a = turned + 360.0f * static_cast<float>(round);
                fits =
                    a >= 50.0f * static_cast<float>(k) - 0.01f && a <= 60.0f * static_cast<float>(k) + 0.01f;
            }
        ASSERT_TRUE(fits) << turned;
    }
}

// Opens the heart-ball form for a player at cloud level 9, the level whose button leads to it.
// Much of the trial's state is static, namely the ball list, the win count and the flag, so tests
// can read it without the form.
class CloudGamePanel10Test : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/CloudGamePanel_10.json");
        stage.Copy("ui/CloudGameBall.json");
        // The form makes its balls from this template name, so the entry must lead to the copied
        // ball file.
        stage.Entry(CloudGamePanel_10::kBallTemplate, "ui/CloudGameBall.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        CloudGamePanel_10::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        player->SetCloudLv(9);
        player->SetBodyLv(8);
        player->SetLifeTime(100);
        player->SetExpLimit(1000);
        player->FinishGuides().push_back(GuideType::CloudGame_10);
        PlayerLogic::SetCurrent(player);
    }
    CloudGamePanel_10* Open() {
        CloudGamePanel_10* form = OpenForm<CloudGamePanel_10>();
        // Gives the ball template time to land and the trial time to begin before a test looks for
        // balls.
        Frames(3);
        return form;
    }
    CloudGameBall* LiveBall() {
        for (int frame = 0; frame < 240; ++frame) {
            // The list holds references whose ball may be gone, so each is resolved and tested for
            // null first. CanClick then leaves out balls that were tapped or met a wall.
            for (const auto& ref : CloudGamePanel_10::cloudGameBalls)
                if (CloudGameBall* b = ref.Get(); b && b->CanClick()) return b;
            Frames(1);
        }
        return nullptr;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(CloudGamePanel10Test, ATappedBallCountsOnceAndAWalledOneTakesNoTap) {
    CloudGamePanel_10* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(CloudGamePanel_10::IsInCloudGame);
    // Here the bar starts full and shrinks with each counted ball.
    EXPECT_FLOAT_EQ(form->m_CountFillImage->fillAmount(), 1);
    CloudGameBall* ball = LiveBall();
    ASSERT_NE(ball, nullptr);
    ball->Tap();
    // Comes before any frame has passed, so the ball must refuse it from the first tap on, not
    // only once its effect has finished.
    ball->Tap();
    Seconds(0.3);
    EXPECT_EQ(CloudGamePanel_10::winCount, 1);
    // One counted ball takes one sixtieth off the bar; two would leave 58/60.
    EXPECT_NEAR(form->m_CountFillImage->fillAmount(), 59.0f / 60, 1e-4f);

    ball = LiveBall();
    ASSERT_NE(ball, nullptr);
    // The wall contact comes first, so the tap after it must change nothing and the count stays at
    // the 1 from the first ball.
    ball->HitWall();
    ball->Tap();
    Seconds(0.6);
    EXPECT_EQ(CloudGamePanel_10::winCount, 1);
    ui->Close<CloudGamePanel_10>();
    Frames(2);
    EXPECT_FALSE(TimePaused());
    EXPECT_FALSE(CloudGamePanel_10::IsInCloudGame);
}

TEST_F(CloudGamePanel10Test, BallsEndAtTheWallsOrOutsideAndTheEndComesOnceAllAreMadeAndGone) {
    CloudGamePanel_10* form = Open();
    ASSERT_NE(form, nullptr);
    // Untouched, every ball reaches a wall; the trial ends by itself.
    int most = 0;
    // Stops as soon as the form has closed itself. The 120 seconds are only a limit, so that a
    // trial that never ends fails the check below instead of hanging.
    for (int second = 0; second < 120 && ui->Has<CloudGamePanel_10>(); ++second) {
        // The highest number seen is kept because the list is empty again at the end. Without it,
        // a trial that made no ball at all would pass as well.
        most = std::max(most, static_cast<int>(CloudGamePanel_10::cloudGameBalls.size()));
        Seconds(1);
    }
    EXPECT_GT(most, 0);
    EXPECT_FALSE(ui->Has<CloudGamePanel_10>());
    // The count is static, so it can still be read after the form has closed.
    EXPECT_EQ(CloudGamePanel_10::winCount, 0);
    // No tap: the lowest part, the cool-down.
    EXPECT_FALSE(player->HasFinishCloudGame());
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 20);
}

TEST_F(CloudGamePanel10Test, ABallOutsideThePlayAreaCountsAsAWallContact) {
    CloudGamePanel_10* form = Open();
    ASSERT_NE(form, nullptr);
    CloudGameBall* ball = LiveBall();
    ASSERT_NE(ball, nullptr);
    // Puts the ball far outside in one step, so it touches no wall on the way and only the ball's
    // own check of the play area can stop it.
    engine::RectTransform::Of(ball->gameObject())->SetAnchoredPosition({5000, 5000});
    Frames(2);
    EXPECT_FALSE(ball->CanClick());
    ui->Close<CloudGamePanel_10>();
    Frames(2);
}

TEST_F(CloudGamePanel10Test, StartingAgainAfterEveryBallWasMadeEndsTheTrial) {
    CloudGamePanel_10* form = Open();
    ASSERT_NE(form, nullptr);
    // Let every ball be made, then start again while some still fly: the new start makes none, and the end
    // test runs at once.
    for (int frame = 0; frame < 60 * 120 && form->HasCreatedBallCount() < form->BallNum(); ++frame) Frames(1);
    // The loop before also ends at its limit of 7200 frames, so this makes sure that it stopped
    // because every ball had been made.
    ASSERT_GE(form->HasCreatedBallCount(), form->BallNum());
    // Read before the tap on the start button, so the comparison at the end sees only the saves
    // that follow the new start.
    const int saves = ProfileMgr::SaveRequests();
    Tap(form->m_StartGameButton->gameObject());
    Frames(2);
    // The new start takes back the balls still in flight. With none left and none to make, the end
    // test passes at once, which the next check confirms.
    EXPECT_TRUE(CloudGamePanel_10::cloudGameBalls.empty());
    EXPECT_TRUE(form->IsEnding());
    // The ending has only begun at this point; the form closes after its transition has played.
    Seconds(3);
    EXPECT_FALSE(ui->Has<CloudGamePanel_10>());
    EXPECT_GT(ProfileMgr::SaveRequests(), saves);
}

}  // namespace
}  // namespace cloudgame_tests
