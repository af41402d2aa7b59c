// The light-ball trial and the end every cloud game shares: the curved play area, the time text, taps
// (once per ball, nothing after the time, at most 100), the end below the smallest winning score (a toast,
// no cool-down), at it (the failure band's cool-down) and above the bands (the win, saved), the content
// fault of a missing row, and the cloud button's form for every cloud level.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/cloudgame/CloudGameGuangQiu.h"
#include "game/cloudgame/CloudGamePanel_10.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/cloudgame/CloudGame_4.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/cloudgame/InspirationPanel.h"
#include "game/common/GameText.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/PendingForms.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Halvoran::CloudGame_5;
using Halvoran::CloudGameGuangQiu;
using Halvoran::ConfigDataMgr;
using Halvoran::ExtraGameType;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;
namespace Result = Halvoran::CloudGameResult;

// These rules are static functions of CloudGame_5, so they are checked without a fixture, a form
// or any loaded content.
TEST(CloudGame5Rules, ThePlayAreaNarrowsAtItsEndsAndTheTimeTurnsRedFromFive) {
    struct Case {
        float y, halfWidth;
    };
    // The heights come in pairs around each border, and the border value itself belongs to the
    // band below it: 650.5 still gives 20 while 650 gives 188, and 288, 170, -256 and -700 switch
    // in the same way. At -700 the width is 0, so only the middle is left there.
    for (const Case& c :
         {Case{666, 20}, Case{650.5f, 20}, Case{650, 188}, Case{289, 188}, Case{288, 123}, Case{171, 123},
          Case{170, 260}, Case{-255, 260}, Case{-256, 190}, Case{-699, 190}, Case{-700, 0}}) {
        SCOPED_TRACE(c.y);
        EXPECT_FLOAT_EQ(CloudGame_5::HalfWidthAt(c.y), c.halfWidth);
    }
    // The positions are random, so many draws are needed to reach the narrow bands as well as the
    // wide ones.
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector2 p = CloudGame_5::GetRandPos();
        ASSERT_GE(p.y, -700.0f);
        ASSERT_LE(p.y, 666.0f);
        // The limit is taken at the point's own height. An x of 200 is fine at y 0, where the half
        // width is 260, but fails at y 200, where it is 123.
        ASSERT_LE(std::abs(p.x), CloudGame_5::HalfWidthAt(p.y)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(CloudGame_5::TimeText(30), "30");
    // 6 is the last plain value and 5 the first one wrapped in the colour tag, so this pair fixes
    // the border.
    EXPECT_EQ(CloudGame_5::TimeText(6), "6");
    EXPECT_EQ(CloudGame_5::TimeText(5), "<color=#FF6161>5</color>");
    EXPECT_EQ(CloudGame_5::TimeText(0), "<color=#FF6161>0</color>");
}

// Opens the real form on staged content for a player who can play this trial. The tests then drive
// it by frames and seconds, and read the outcome from the player, the toasts and the save count.
class CloudGame5Test : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for the whole suite, because the end of a trial reads its
    // smallest winning score and its bands from them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/CloudGame_5.json");
        stage.Copy("ui/CloudGameGuangQiu.json");
        // The form asks for its balls by this template name, so the entry has to point at the
        // copied ball file or no ball can be made.
        stage.Entry(CloudGame_5::kBallTemplate, "ui/CloudGameGuangQiu.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        CloudGame_5::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        // Cloud level 4 is the one whose button leads to CloudGame_5, as the case table of the
        // last test shows.
        player->SetCloudLv(4);
        player->SetBodyLv(8);
        player->SetHasTriggerCloudGameEvent(true);
        // The guide was seen in an earlier life.
        player->FinishGuides().push_back(GuideType::CloudGame_5);
        PlayerLogic::SetCurrent(player);
    }

    // The extra frames let the ball template land, so that a test finds the trial already playing.
    // Callers check the result for null before they use it.
    CloudGame_5* Open() {
        CloudGame_5* form = OpenForm<CloudGame_5>();
        Frames(3);
        return form;
    }
    // Runs until a ball is set up and fully shown, and answers it.
    CloudGameGuangQiu* ShownBall(CloudGame_5* form) {
        // Looks first and steps a frame only when nothing fits, so a ball that is already shown
        // costs no trial time. The limit of 240 frames turns a trial without balls into a null
        // result instead of an endless loop.
        for (int frame = 0; frame < 240; ++frame) {
            for (CloudGameGuangQiu* ball : form->BallsOut())
                if (!ball->IsClicked() && ball->imgGuangQiu->color().a > 0.9f) return ball;
            Frames(1);
        }
        return nullptr;
    }
    // Lets the clock run out and the transition play its end.
    void RunOut() { Seconds(CloudGame_5::kSeconds + 3); }

    // The same object is set as the current player, so a test can read what the trial's end wrote
    // after the form itself has gone.
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(CloudGame5Test, OpeningPausesTimeAndStartsAtThirtySecondsWithAnEmptyBar) {
    CloudGame_5* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(CloudGame_5::IsInCloudGame);
    EXPECT_TRUE(form->IsPlaying());
    EXPECT_EQ(form->m_LeftTimeText->text(), "30");
    EXPECT_EQ(form->Score(), 0);
    EXPECT_FLOAT_EQ(form->m_ProcessImage->fillAmount(), 0);
    EXPECT_FLOAT_EQ(CloudGame_5::AimReturnPos.x, 80);
    EXPECT_FLOAT_EQ(CloudGame_5::AimReturnPos.y, 800);
    // A little more than one second, so that exactly one tick has passed and the text has moved
    // from 30 to 29.
    Seconds(1.1);
    EXPECT_EQ(form->m_LeftTimeText->text(), "29");
    // A ball every half second after the first half second.
    EXPECT_GE(form->BallsSetUp(), 1);
    // Balls are due at about 0.5 and 1.0 seconds. A third would not come before 1.5, so more than
    // two means the interval is too short.
    EXPECT_LE(form->BallsSetUp(), 2);
    ui->Close<CloudGame_5>();
    Frames(2);
    // The pause and the IsInCloudGame flag live outside the form, so closing it early has to reset
    // both, or they would carry over into whatever runs next.
    EXPECT_FALSE(TimePaused());
    EXPECT_FALSE(CloudGame_5::IsInCloudGame);
}

TEST_F(CloudGame5Test, ABallTappedTwiceCountsOnceAndTheScoreStopsAtAHundred) {
    CloudGame_5* form = Open();
    ASSERT_NE(form, nullptr);
    CloudGameGuangQiu* ball = ShownBall(form);
    ASSERT_NE(ball, nullptr);
    // The first tap goes through the game object, as a player's would, and the second calls the
    // ball directly. Both come before the flight ends, so the ball itself has to refuse the
    // second.
    Tap(ball->gameObject());
    ball->Tap();
    // The score is added when the ball's flight ends, not on the tap, so the flight needs time to
    // finish first.
    Seconds(0.6);
    // One ball is worth 2 points; a second count would show as 4.
    EXPECT_EQ(form->Score(), 2);
    EXPECT_FALSE(ball->IsOut());

    // From 99 a ball would lead to 101, so the next check shows the limit cutting off a part of a
    // ball's worth.
    form->SetScore(99);
    ball = ShownBall(form);
    ASSERT_NE(ball, nullptr);
    ball->Tap();
    Seconds(0.6);
    EXPECT_EQ(form->Score(), 100);
    // The limit also holds for a score that is set directly, not just for one that grows by taps.
    form->SetScore(250);
    EXPECT_EQ(form->Score(), 100);
    ui->Close<CloudGame_5>();
    Frames(2);
}

TEST_F(CloudGame5Test, AFlightThatEndsAfterTheTimeEarnsNothingAndEveryBallGoesBack) {
    CloudGame_5* form = Open();
    ASSERT_NE(form, nullptr);
    // 70 lies above the first winning band at 60, so the same run can also show a win at its end.
    form->SetScore(70);
    CloudGameGuangQiu* ball = ShownBall(form);
    ASSERT_NE(ball, nullptr);
    ball->Tap();
    // The time runs out while the ball flies.
    CloudGame_5::GameTimeIsOver = true;
    Frames(2);
    // The ball in flight would have made it 72 if its arrival still counted.
    EXPECT_EQ(form->Score(), 70);
    EXPECT_TRUE(form->BallsOut().empty());
    // Setting the flag stopped the scoring, but the form closes only after the end and its
    // transition have played.
    RunOut();
    EXPECT_FALSE(ui->Has<CloudGame_5>());
    EXPECT_TRUE(player->HasFinishCloudGame());
}

TEST_F(CloudGame5Test, TheEndSettlesByTheSmallestWinningScoreAndTheBands) {
    const float least = ConfigDataMgr::GetCloudGameRewardMinScore(5);
    // The cases below are built around 40: 38 lies under it and 40 exactly on it. If the table
    // changes, the test stops here rather than failing in a misleading way further down.
    ASSERT_EQ(least, 40) << "the shipped row changed; the cases follow it";
    struct Case {
        const char* what;
        int score;
        bool toast, won;
        float coolDown;
    };
    for (const Case& c : {Case{"below the smallest winning score", 38, true, false, 0},
                          Case{"at it, in the failure band", 40, false, false, 20},
                          Case{"at the first band", 60, false, true, 0}}) {
        SCOPED_TRACE(c.what);
        // The three cases share one player, so the marks of the case before must go first. The
        // second case, for instance, leaves a cool-down of 20 that the third expects to be 0.
        player->SetHasFinishCloudGame(false);
        player->SetCloudGameCd(0);
        toasts.clear();
        CloudGame_5* form = Open();
        ASSERT_NE(form, nullptr);
        form->SetScore(c.score);
        // Taken after the opening, so that only save requests made by the trial's end are counted.
        const int saves = ProfileMgr::SaveRequests();
        RunOut();
        EXPECT_FALSE(ui->Has<CloudGame_5>());
        EXPECT_EQ(!toasts.empty(), c.toast);
        if (c.toast) {
            EXPECT_EQ(toasts.front().info, Halvoran::GameText::GS(CloudGame_5::kTooLowKey));
            EXPECT_FALSE(toasts.front().needNote);
        }
        EXPECT_EQ(player->HasFinishCloudGame(), c.won);
        EXPECT_FLOAT_EQ(player->CloudGameCd(), c.coolDown);
        // The flags are saved once they are set.
        EXPECT_EQ(ProfileMgr::SaveRequests() > saves, !c.toast);
    }
}

TEST_F(CloudGame5Test, TheSharedEndGrantsInOrderAndAMissingRowGrantsNothing) {
    player->SetLifeTime(50);
    // With a limit of 1,000,000, a reward of 100 at a share of 0.002 gives 200,000 points, far
    // above the tolerance of 1 that is left for rounding.
    player->SetExpLimit(1e6);
    const double exp = player->Exp();
    EXPECT_EQ(Result::Apply(
                  4, 100,
                  {{Halvoran::Config::RewardType::RealLife, 100}, {Halvoran::Config::RewardType::Exp, 100}}),
              Result::Outcome::Won);
    // Whole points of experience: the fixed reward's share of the limit, rounded.
    EXPECT_NEAR(player->Exp() - exp, player->ExpLimit() * 100 * 0.002, 1);
    EXPECT_TRUE(player->HasFinishCloudGame());

    player->SetHasFinishCloudGame(false);
    // With 59 the result falls in the failure band, which sets the cool-down even though the
    // reward list is empty.
    EXPECT_EQ(Result::Apply(4, 59, {}), Result::Outcome::Lost);
    EXPECT_FLOAT_EQ(player->CloudGameCd(), Result::kCoolDownYears);

    // Clears the cool-down left by the loss, so that the zero checked at the end proves the
    // missing row set none.
    player->SetCloudGameCd(0);
    engine::LogCapture log;
    const int saves = ProfileMgr::SaveRequests();
    EXPECT_EQ(Result::Apply(11, 100, {{Halvoran::Config::RewardType::Exp, 100}}),
              Result::Outcome::NothingChosen);
    EXPECT_FALSE(Result::MinWinScore(11, "Test").has_value());
    // Apply and MinWinScore each report the missing row once, which makes two errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cloud game 11"), 2) << log.Dump();
    EXPECT_FALSE(player->HasFinishCloudGame());
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 0);
    EXPECT_EQ(ProfileMgr::SaveRequests(), saves);
}

TEST_F(CloudGame5Test, TheCloudButtonOpensTheGameOfEveryCloudLevelUnderTheTransition) {
    Halvoran::MonsterFightPanel::RegisterType();
    Halvoran::InspirationPanel::RegisterType();
    Halvoran::CloudGame_6::RegisterType();
    Halvoran::CloudGamePanel_10::RegisterType();
    Halvoran::CloudGame_4::RegisterType();
    struct Case {
        int cloudLv;
        const char* form;
    };
    // The forms are only asked for and stay pending, so the test can read the parameter each was
    // opened with and needs no running trial.
    game_test_support::KeepFormsPending();
    // Some forms serve several levels: MonsterFightPanel takes 2, 6 and 7, and CloudGame_4 takes 3
    // and 8. For these the form alone does not prove the right game, so the parameter is compared
    // too.
    for (const Case& c :
         {Case{1, "InspirationPanel"}, Case{2, "MonsterFightPanel"}, Case{3, "CloudGame_4"},
          Case{4, "CloudGame_5"}, Case{5, "CloudGame_6"}, Case{6, "MonsterFightPanel"},
          Case{7, "MonsterFightPanel"}, Case{8, "CloudGame_4"}, Case{9, "CloudGamePanel_10"}}) {
        SCOPED_TRACE(c.cloudLv);
        player->SetCloudLv(c.cloudLv);
        {
            // This only asks for the transition. The trial's form is opened by the transition's
            // midAction, which the test calls by hand because the pending panel does not play.
            player->TriggerCloudGame();
            const std::any* asked = ui->OpenParameter<Halvoran::TransitionsPanel>();
            ASSERT_NE(asked, nullptr);
            const auto* para = std::any_cast<Halvoran::TransitionsPara>(asked);
            ASSERT_NE(para, nullptr);
            ASSERT_TRUE(para->midAction);
            engine::LogCapture log;
            para->midAction();
            const std::string name = c.form;
            if (name == "MonsterFightPanel") {
                const std::any* fight = ui->OpenParameter<Halvoran::MonsterFightPanel>();
                ASSERT_NE(fight, nullptr);
                // The game type's number is one above the cloud level: level 2 gives CloudGame3, 6
                // gives CloudGame7 and 7 gives CloudGame8.
                const ExtraGameType want = c.cloudLv == 2   ? ExtraGameType::CloudGame3
                                           : c.cloudLv == 6 ? ExtraGameType::CloudGame7
                                                            : ExtraGameType::CloudGame8;
                EXPECT_EQ(std::any_cast<ExtraGameType>(*fight), want);
            } else if (name == "CloudGame_5") {
                EXPECT_NE(ui->OpenParameter<CloudGame_5>(), nullptr);
            } else if (name == "InspirationPanel") {
                const std::any* opened = ui->OpenParameter<Halvoran::InspirationPanel>();
                ASSERT_NE(opened, nullptr);
                const auto* para = std::any_cast<Halvoran::ExtraGameClosePara>(opened);
                ASSERT_NE(para, nullptr);
                EXPECT_EQ(para->GameType(), ExtraGameType::CloudGame2);
            } else if (name == "CloudGame_6") {
                EXPECT_NE(ui->OpenParameter<Halvoran::CloudGame_6>(), nullptr);
            } else if (name == "CloudGame_4") {
                const std::any* opened = ui->OpenParameter<Halvoran::CloudGame_4>();
                ASSERT_NE(opened, nullptr);
                EXPECT_EQ(std::any_cast<ExtraGameType>(*opened),
                          c.cloudLv == 3 ? ExtraGameType::CloudGame4 : ExtraGameType::CloudGame9);
            } else if (name == "CloudGamePanel_10") {
                EXPECT_NE(ui->OpenParameter<Halvoran::CloudGamePanel_10>(), nullptr);
            } else {
                EXPECT_EQ(log.Count(engine::LogLevel::Warning, name), 1) << log.Dump();
            }
            // Every form is closed before the next level, or a request left from level 2 could
            // pass for the one that level 6 should make.
            ui->Close<Halvoran::TransitionsPanel>();
            ui->Close<Halvoran::MonsterFightPanel>();
            ui->Close<CloudGame_5>();
            ui->Close<Halvoran::InspirationPanel>();
            ui->Close<Halvoran::CloudGame_6>();
            ui->Close<Halvoran::CloudGamePanel_10>();
            ui->Close<Halvoran::CloudGame_4>();
        }
    }
    // Ends the pending mode set above, so that later tests get forms that really load.
    game_test_support::LoadFormsAgain();
}

}  // namespace
}  // namespace cloudgame_tests
