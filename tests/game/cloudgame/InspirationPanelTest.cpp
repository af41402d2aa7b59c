// The inspiration game: the tap bands of both variants with their labels, the overlap rule and its bounded
// redraw, the best stand point, the plain game's experience and rolled rewards with the close action run
// once, and the cloud game's win and cool-down (saved) with its end event.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RushJobReward.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/FightPara.h"
#include "game/cloudgame/InspirationPanel.h"
#include "game/cloudgame/InspirationWidgets.h"
#include "game/common/GameText.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Halvoran::ClickCircle;
using Halvoran::ConfigDataMgr;
using Halvoran::ExtraGameClosePara;
using Halvoran::ExtraGameType;
using Halvoran::GuideType;
using Halvoran::InspirationClickResult;
using Halvoran::InspirationPanel;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;
using Halvoran::Config::StandPoint;

// Checks the tap game first through its static rules, called with plain numbers, and then through
// a real panel stepped frame by frame. The fixture loads the tables once and makes a fresh player
// current for each test, with both guides already finished. A test that plays a game out runs
// Open, PlayOut and Leave in that order, because Leave needs a button that is still locked when
// the game opens. Results are read back from the shared player, the panel's static IsInCloudGame
// flag and the count of save requests, so starting values are taken before play.
TEST(InspirationRules, ATapScoresByTheRimItMeetsAndShowsItsLabel) {
    struct Case {
        float rim;
        int plain, cloud, sound;
        bool success;
        const char* label;
    };
    // The rows pin both sides of the upper edge: 0.55 still gives 80 or 20, 0.56 gives 0. A rim of
    // 0.3 earns half the points yet does not count as a success, so points above 0 must not be
    // read as one.
    for (const Case& c : {Case{0.3f, 40, 10, LibSounds::Inspiration_1, false, "resultSprite_1"},
                          Case{0.4f, 80, 20, LibSounds::Inspiration_2, true, "resultSprite_2"},
                          Case{0.5f, 80, 20, LibSounds::Inspiration_2, true, "resultSprite_2"},
                          Case{0.55f, 80, 20, LibSounds::Inspiration_2, true, "resultSprite_2"},
                          Case{0.56f, 0, 0, LibSounds::Inspiration_0, false, "resultSprite_0"},
                          Case{0.7f, 0, 0, LibSounds::Inspiration_0, false, "resultSprite_0"}}) {
        SCOPED_TRACE(c.rim);
        const ClickCircle::Judged plain = ClickCircle::Judge(c.rim, false);
        const ClickCircle::Judged cloud = ClickCircle::Judge(c.rim, true);
        EXPECT_EQ(plain.points, c.plain);
        EXPECT_EQ(cloud.points, c.cloud);
        EXPECT_EQ(plain.sound, c.sound);
        EXPECT_EQ(plain.success, c.success);
        EXPECT_EQ(cloud.success, c.success);
        EXPECT_STREQ(InspirationClickResult::SpriteFor(plain.points), c.label);
        EXPECT_STREQ(InspirationClickResult::SpriteFor(cloud.points), c.label);
    }
    // A score that belongs to neither scale yields the bare prefix with no number.
    EXPECT_STREQ(InspirationClickResult::SpriteFor(3), "resultSprite_");
}

TEST(InspirationRules, OverlapIsADistanceBelow327AndTheBestStandPointWinsTiesInOrder) {
    EXPECT_FALSE(InspirationPanel::JudgeHasOverLap({0, 0}, nullptr));
    const std::vector<engine::Vector2> none;
    EXPECT_FALSE(InspirationPanel::JudgeHasOverLap({0, 0}, &none));
    const std::vector<engine::Vector2> one{{0, 0}};
    EXPECT_TRUE(InspirationPanel::JudgeHasOverLap({326.9f, 0}, &one));
    EXPECT_FALSE(InspirationPanel::JudgeHasOverLap({327, 0}, &one));
    // The distance is measured in a straight line: (200, 200) lies about 283 away, under 327,
    // although its offsets add up to 400.
    EXPECT_TRUE(InspirationPanel::JudgeHasOverLap({200, 200}, &one));

    using Dic = std::vector<std::pair<StandPoint, int>>;
    // Justice and Normal tie at 40, and the one listed first wins, so the order of the list is
    // part of the result.
    EXPECT_EQ(InspirationPanel::Best(
                  Dic{{StandPoint::Justice, 40}, {StandPoint::Normal, 40}, {StandPoint::Evil, 20}})
                  .first,
              StandPoint::Justice);
    EXPECT_EQ(InspirationPanel::Best(
                  Dic{{StandPoint::Justice, 0}, {StandPoint::Normal, 60}, {StandPoint::Evil, 60}})
                  .first,
              StandPoint::Normal);
    // With no scores at all the answer is Rand, the same value a lost cloud game reports as its
    // winner.
    EXPECT_EQ(InspirationPanel::Best(Dic{}).first, StandPoint::Rand);
}

// The tables are shared by the whole suite, while the player is rebuilt for each test, since a
// game changes its experience, win flag and cool-down.
class InspirationPanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/InspirationPanel.json");
        stage.Copy("ui/ClickCircle.json");
        stage.Copy("ui/InspirationClickResult.json");
        // Both templates are entered under the panel's own key constants, so the names the panel
        // asks for and the names staged here cannot drift apart.
        stage.Entry(InspirationPanel::kCircleTemplate, "ui/ClickCircle.json", "Template", {"Prefab"});
        stage.Entry(InspirationPanel::kResultTemplate, "ui/InspirationClickResult.json", "Template",
                    {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        InspirationPanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        player->SetCloudLv(1);
        player->SetExpLimit(1e9);
        player->FinishGuides().push_back(GuideType::Inspiration);
        player->FinishGuides().push_back(GuideType::CloudGame_2);
        PlayerLogic::SetCurrent(player);
    }

    InspirationPanel* Open(const std::any& para = {}) {
        InspirationPanel* form = OpenForm<InspirationPanel>(para);
        Frames(3);
        return form;
    }
    // Plays to the result, tapping each circle as its rim meets the good band (of `only` in the cloud game).
    void PlayOut(InspirationPanel* form, bool tap, int only = -1) {
        // The cap of 3600 frames turns a game that does not end into a failed check in the caller
        // instead of a hang.
        for (int frame = 0; frame < 60 * 60 && !form->IsEvaluated(); ++frame) {
            if (tap)
                for (ClickCircle* c : form->LiveCircles()) {
                    // A negative only accepts every stand point; 0 restricts the taps to the one
                    // whose enum value is 0, which the cloud test relies on to make Justice win.
                    if (!c->Tappable() || (only >= 0 && static_cast<int>(c->curStandPoint) != only)) continue;
                    // The window sits inside the 0.4 to 0.55 band with room on both sides, so each
                    // tap scores in full. It must stay wider than the change of the rim in one
                    // frame, or a circle could pass through it untapped.
                    if (c->RimScale() <= 0.5f && c->RimScale() >= 0.42f) c->Tap();
                }
            Frames(1);
        }
        Frames(120);
    }
    void Leave(InspirationPanel* form) {
        ASSERT_TRUE(form->m_Bkg_2Button->interactable());
        Tap(form->m_Bkg_2Button->gameObject());
        Seconds(3);
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(InspirationPanelTest, ThePlainGameGivesTheYearsOfItsRowAndRunsItsActionsOnceAtTheClose) {
    int finished = 0;
    int closed = 0;
    ExtraGameClosePara para;
    para.SetGameType(ExtraGameType::Normal);
    para.SetCloseAc([&closed] { ++closed; });
    // The finish action travels inside the FightPara, the close action in the para itself; the
    // counters tell whether each ran exactly once.
    para.SetPrePara(Halvoran::FightPara().SetFinish([&finished] { ++finished; }));
    InspirationPanel* form = Open(std::any(para));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(InspirationPanel::IsInCloudGame);
    EXPECT_EQ(form->PerCount(), 1);
    EXPECT_GE(form->Count(), 8);
    EXPECT_LE(form->Count(), 14);
    EXPECT_FALSE(form->m_Bkg_2Button->interactable());
    const double exp = player->Exp();
    PlayOut(form, true);
    ASSERT_TRUE(form->IsEvaluated());
    // Every circle was met in the good band, so the rolled count fixes the score: 8 circles make
    // 640, 14 make 1120.
    EXPECT_EQ(form->Score(), 80 * form->Count());
    const Halvoran::Config::RushJobReward* row = ConfigDataMgr::GetInspirationReward(form->Score());
    ASSERT_NE(row, nullptr);
    // The speed is read after the payment, so this holds only while the reward itself leaves the
    // speed unchanged.
    EXPECT_NEAR(player->Exp() - exp, player->GetCurExpIncSpeed() * row->Years, 1);
    EXPECT_EQ(form->m_ScoreText->text(), std::to_string(form->Score()));
    EXPECT_NE(form->m_TipText->text().find(ConfigDataMgr::GetInspirationScoreLevelDes(form->Score())),
              std::string::npos);
    Leave(form);
    EXPECT_FALSE(ui->Has<InspirationPanel>());
    EXPECT_FALSE(TimePaused());
    EXPECT_FALSE(InspirationPanel::IsInCloudGame);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);

    // A later opening without a finish action does not run the earlier one again.
    form = Open();
    ASSERT_NE(form, nullptr);
    PlayOut(form, false);
    Leave(form);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(InspirationPanelTest, UntappedCirclesScoreNothingAndTheTipShowsTheLevelAlone) {
    InspirationPanel* form = Open();
    ASSERT_NE(form, nullptr);
    const double exp = player->Exp();
    PlayOut(form, false);
    ASSERT_TRUE(form->IsEvaluated());
    EXPECT_EQ(form->Score(), 0);
    // No row covers a score of 0, so there is nothing to pay out and the experience must be
    // exactly the same.
    EXPECT_EQ(ConfigDataMgr::GetInspirationReward(0), nullptr);
    EXPECT_EQ(player->Exp(), exp);
    EXPECT_EQ(form->m_TipText->text(), ConfigDataMgr::GetInspirationScoreLevelDes(0));
    Leave(form);
}

TEST_F(InspirationPanelTest, TheCloudGameWinsByItsBestStandPointAndLosesIntoTheCoolDown) {
    struct Case {
        const char* what;
        bool tap;
        bool won;
    };
    for (const Case& c :
         {Case{"every justice circle met", true, true}, Case{"nothing tapped", false, false}}) {
        SCOPED_TRACE(c.what);
        player->SetHasFinishCloudGame(false);
        player->SetCloudGameCd(0);
        ExtraGameClosePara para;
        para.SetGameType(ExtraGameType::CloudGame2);
        InspirationPanel* form = Open(std::any(para));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PerCount(), 3);
        EXPECT_EQ(form->Count(), 10);
        EXPECT_FALSE(form->m_ScoreText->gameObject()->activeSelf());
        const int saves = ProfileMgr::SaveRequests();
        PlayOut(form, c.tap, 0);
        ASSERT_TRUE(form->IsEvaluated());
        // Every circle has gone, those shut out by a tap on another of their batch too.
        EXPECT_TRUE(form->LiveCircles().empty());
        EXPECT_EQ(form->Redraws(), 0);
        EXPECT_EQ(player->HasFinishCloudGame(), c.won);
        EXPECT_FLOAT_EQ(player->CloudGameCd(), c.won ? 0 : 20);
        EXPECT_EQ(form->WinSp(), c.won ? StandPoint::Justice : StandPoint::Rand);
        EXPECT_EQ(form->m_TipText->text(), Halvoran::GameText::GS(c.won ? InspirationPanel::kCloudWonKey
                                                                        : InspirationPanel::kCloudLostKey));
        EXPECT_GT(ProfileMgr::SaveRequests(), saves);
        if (c.won) {
            // At 20 points a good tap, 60 means at least three Justice circles were met.
            EXPECT_GE(std::stoi(form->m_SpJusticeScoreCountText->text()), 60);
            EXPECT_EQ(form->m_SpEvilScoreCountText->text(), "0");
        }
        Leave(form);
        EXPECT_FALSE(ui->Has<InspirationPanel>());
        EXPECT_FALSE(InspirationPanel::IsInCloudGame);
    }
}

TEST_F(InspirationPanelTest, ASpawnAreaTooSmallForThreeCirclesStopsRedrawingAndSaysSo) {
    ExtraGameClosePara para;
    para.SetGameType(ExtraGameType::CloudGame2);
    InspirationPanel* form = Open(std::any(para));
    ASSERT_NE(form, nullptr);
    // In a 100 by 100 area two points are at most about 141 apart, well under 327, so a second
    // circle can find no place beside the first.
    form->m_SpawnAreaRectTransform->SetSizeDelta({100, 100});
    engine::LogCapture log;
    Seconds(3);
    EXPECT_GE(form->BatchesMade(), 1);
    EXPECT_GE(form->Redraws(), 2);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "no free place"), 2) << log.Dump();
    // Closed through the UI manager, since the game has not been played to its result, which Leave
    // depends on.
    ui->Close<InspirationPanel>();
    Frames(2);
}

}  // namespace
}  // namespace cloudgame_tests
