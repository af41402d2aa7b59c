// The monster fight's form and the effects of its cloud bouts: a bout whose guide cannot come up starts
// anyway, a reused form forgets its last win, the old master's power balls (where they appear, how many,
// when they leave), the swordsman's lightning (never more at once than allowed) and blade lights (eight a
// bout, the swing they end, the shared finished flags, a variant past the table that never reports).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIFormType.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/cloudgame/CloudGameDaoGuangEffect.h"
#include "game/cloudgame/CloudGamePowerBall.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace monster_fight_panel_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::CloudGameDaoGuangEffect;
using Halvoran::CloudGameDaoGuangEffectPart;
using Halvoran::CloudGamePowerBall;
using Halvoran::ConfigDataMgr;
using Halvoran::ExtraGameType;
using Halvoran::GuideType;
using Halvoran::MonsterFightPanel;
using Halvoran::PlayerLogic;

// Drives the real form through the shipped tables and staged templates, with time moving only when
// a case runs frames. Set-up puts a player with every needed guide finished in place, then listens
// for the messages the effects post. Cases either open the whole form with a bout type and tap it
// through ClickHelp, or build one effect alone and call its Init and Show. Results are read from
// the form's counters, from the scene objects and from the recorded messages. The finished flags
// of the blade lights are static, so they outlive a case and are cleared at its end.
class MonsterFightPanelTest : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for the whole suite and unloaded after its last case, so a case
    // must leave them as it found them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    // Each effect is entered under the same key that Make later hands to InstantiateAsync, so key,
    // file name and stage entry have to agree.
    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/MonsterFightPanel.json");
        for (const char* name : {MonsterFightPanel::kPowerBallKey, MonsterFightPanel::kLightningKey,
                                 MonsterFightPanel::kDaoGuangKey}) {
            const std::string file = std::string("ui/") + name + ".json";
            stage.Copy(file);
            stage.Entry(name, file, "Template", {"Prefab"});
        }
    }
    // The base set-up runs first because the listener at the end needs its ui.
    void SetUp() override {
        FormTest::SetUp();
        MonsterFightPanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTimeLimit(1000);
        player->SetLifeTime(500);
        // The guides were seen in an earlier life; the guide's own case clears this.
        for (GuideType g : {GuideType::MonsterFight, GuideType::CloudGame_3, GuideType::CloudGame_7,
                            GuideType::CloudGame_8})
            player->FinishGuides().push_back(g);
        PlayerLogic::SetCurrent(player);
        // Messages are recorded in the order they arrive. Cases count them by key and read the
        // sender or the flag out of the payload.
        posts.Listen({CloudGamePowerBall::kReturnMessage, "MonsterFightPanelReturnLightToPool",
                      CloudGameDaoGuangEffect::kReturnMessage, CloudGameDaoGuangEffect::kSwingMessage},
                     ui.get());
    }
    // Both flags are shared by all blade lights. Left set, they would let the next case's effect
    // report before its own strokes had ended.
    void TearDown() override {
        CloudGameDaoGuangEffect::dg_0PlayOver = CloudGameDaoGuangEffect::dg_1PlayOver = false;
        FormTest::TearDown();
    }

    // May return null, so callers assert the form before using it. The bout is already some 0.3 s
    // old when this returns.
    MonsterFightPanel* Open(const std::any& para) {
        MonsterFightPanel* form = OpenForm<MonsterFightPanel>(para);
        // The effect templates load in the first frames.
        Seconds(0.3);
        return form;
    }
    // Counts since the last clear of the record, over all senders.
    int Posted(const std::string& key) const {
        int n = 0;
        for (const auto& [k, p] : posts) n += k == key;
        return n;
    }
    // An object of a staged template, made as the game makes it.
    engine::GameObject* Make(const char* name) {
        auto made = engine::Content::InstantiateAsync(name);
        // Loading takes a few frames, so the wait is bounded: a template that never loads gives
        // null and a failed expectation instead of a hang.
        for (int k = 0; k < 10 && !made.IsDone(); ++k) Frames(1);
        engine::GameObject* go = made.IsDone() ? made.Result() : nullptr;
        EXPECT_NE(go, nullptr) << name;
        return go;
    }

    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<> posts;
};

TEST_F(MonsterFightPanelTest, ABoutWhoseGuideCannotComeUpStartsAtOnceAndItsTimeRuns) {
    // No guide form exists here: the guide never comes up.
    player->FinishGuides().clear();
    // An empty parameter opens the plain monster fight, while a bout type in the parameter opens
    // that cloud bout. Both have to get past the missing guide.
    for (const auto& [what, para] :
         {std::pair<const char*, std::any>{"monster fight", std::any()},
          std::pair<const char*, std::any>{"cloud bout", std::any(ExtraGameType::CloudGame7)}}) {
        SCOPED_TRACE(what);
        MonsterFightPanel* form = Open(para);
        ASSERT_NE(form, nullptr);
        // The guide's form fails to load: the guide is passed over.
        Frames(3);
        EXPECT_TRUE(form->HasBegun());
        EXPECT_TRUE(form->IsFight());
        const std::string before = form->TimeLeft();
        // Longer than one second, so the readout changes even if it shows whole seconds.
        Seconds(1.2);
        EXPECT_NE(form->TimeLeft(), before) << "the bout's time runs";
        // The form is closed and given two frames, so the second round starts from a fresh opening
        // and not from a bout still running.
        ui->Close<MonsterFightPanel>();
        Frames(2);
    }
}

TEST_F(MonsterFightPanelTest, AFormUsedAgainForgetsItsLastWinWhenTheNextBoutBegins) {
    MonsterFightPanel* form = Open({});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsFight());
    // With a target of 2, the two ClickHelp calls below are enough to win, and no time limit comes
    // into play.
    form->SetTargetForTests(2);
    form->ClickHelp();
    form->ClickHelp();
    // The result appears some frames after the win. The limit of 180 frames turns a result that
    // never comes into a failed assertion.
    for (int k = 0; k < 180 && !form->ResultShown(); ++k) Frames(1);
    ASSERT_TRUE(form->ResultShown());
    ASSERT_TRUE(form->BattleWin());
    // The same form object is reused here without closing it, so a win flag that ResetGame and
    // BeginFight left standing would show at once in the next bout.
    form->ResetGame();
    form->BeginFight({});
    EXPECT_TRUE(form->IsFight());
    EXPECT_FALSE(form->BattleWin());
    EXPECT_FALSE(form->ResultShown());
}

TEST_F(MonsterFightPanelTest, TheOldMasterBringsABallEveryFivePointsBesideHimOrBelowAndANewBoutClearsThem) {
    MonsterFightPanel* form = Open(std::any(ExtraGameType::CloudGame7));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsFight());
    std::vector<engine::GameObject*> made;
    // The bout ends when the score reaches 100, well inside 300 taps. The limit keeps a score that
    // stopped growing from looping forever.
    for (int tap = 0; tap < 300 && form->IsFight(); ++tap) {
        const size_t before = form->CreatedPowerBalls().size();
        form->ClickHelp();
        const size_t after = form->CreatedPowerBalls().size();
        ASSERT_LE(after, before + 1) << "at most one ball a tap";
        // The number of balls is tied to the score at every tap: at 4 there are none, at 5 one, at
        // 40.6 eight and at 100 twenty. A ball made late, early or twice breaks the equality at
        // that tap.
        ASSERT_EQ(after,
                  static_cast<size_t>(std::floor(form->Score() / MonsterFightPanel::kBornPowerBallScore)))
            << "at score " << form->Score();
        if (after == before) continue;
        if (after == 1) {
            EXPECT_NEAR(form->Score(), 5, 1e-3) << "the first ball comes at score 5";
        }
        CloudGamePowerBall* ball = form->CreatedPowerBalls().back().Get();
        ASSERT_NE(ball, nullptr);
        // Ids count from zero in the order of creation, so the third ball has id 2.
        EXPECT_EQ(ball->id, static_cast<int>(after) - 1);
        const engine::Vector2 at = form->PowerBallPositions().back();
        EXPECT_EQ(engine::RectTransform::Of(ball->gameObject())->anchoredPosition().x, at.x);
        EXPECT_GE(at.y, -390);
        EXPECT_LE(at.y, 250);
        // Two areas are allowed. Above -340 a ball must stand 350 to 450 to the left or right,
        // clear of the middle; in the strip from -390 to -340 it may have any x within 450.
        if (at.y > -340) {
            EXPECT_GE(std::fabs(at.x), 350) << "beside the old master";
            EXPECT_LE(std::fabs(at.x), 450);
        } else {
            EXPECT_LE(std::fabs(at.x), 450);
        }
        made.push_back(ball->gameObject());
        // Frames run only on some of the taps that brought a ball, so hardly any of the bout's
        // time is used up while the score climbs.
        if (tap % 20 == 0) Frames(1);
    }
    EXPECT_FLOAT_EQ(form->Score(), 100);
    EXPECT_EQ(form->CreatedPowerBalls().size(), 20u) << "the tap that reaches 100 still brings its ball";
    // A Ref reads null once its object is destroyed, which the raw pointers in made could not
    // tell. The frame after ResetGame lets the destruction take effect.
    std::vector<engine::Ref<engine::GameObject>> alive(made.begin(), made.end());
    form->ResetGame();
    Frames(1);
    EXPECT_TRUE(form->CreatedPowerBalls().empty());
    for (const auto& ball : alive)
        EXPECT_EQ(ball.Get(), nullptr) << "a new bout destroys the last bout's balls";
}

TEST_F(MonsterFightPanelTest, ABallOfTwinkleTimeTwoTenthsLeavesAfterThreeTwinklesAndAsksToBeTakenBack) {
    engine::GameObject* go = Make(MonsterFightPanel::kPowerBallKey);
    ASSERT_NE(go, nullptr);
    auto* ball = go->AddComponent<CloudGamePowerBall>();
    // The place the ball flies to when it leaves; the position checks after the flight compare
    // against it.
    ball->aimReturnPos = {0, 340};
    // The first number is the twinkle time, 400 and -100 are the starting place, and the last
    // number is the id that ends the routine group's name.
    ball->Init(0.2f, 0.7f, 400, -100, 4);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(ball->RoutineGroup(), "CloudGamePowerBall4");
    auto* rect = engine::RectTransform::Of(go);
    // Three twinkles of 0.2 s take 0.6 s. At 0.55 s the third is not yet over, at 0.85 s the ball
    // is moving, and at 1.35 s it has arrived.
    Seconds(0.55);
    EXPECT_EQ(rect->anchoredPosition().x, 400) << "still twinkling in place";
    EXPECT_LT(ball->Twinkles(), 3);
    Seconds(0.3);
    EXPECT_GE(ball->Twinkles(), 3);
    EXPECT_LT(rect->anchoredPosition().x, 400) << "by 0.85 s it is on its way";
    EXPECT_FALSE(ball->IsReturned());
    Seconds(0.5);
    EXPECT_TRUE(ball->IsReturned());
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, 340, 1e-3);
    // The count is asserted before the payload is read, because back() needs at least one message.
    // The payload is the ball itself, which tells the receiver which one to take back.
    ASSERT_EQ(Posted(CloudGamePowerBall::kReturnMessage), 1);
    EXPECT_EQ(std::any_cast<CloudGamePowerBall*>(posts.back().second), ball);
    // A further second shows that the twinkling has stopped for good and that the return is not
    // asked for twice.
    const int twinkles = ball->Twinkles();
    Seconds(1);
    EXPECT_EQ(ball->Twinkles(), twinkles) << "no twinkle after it left";
    EXPECT_EQ(Posted(CloudGamePowerBall::kReturnMessage), 1);
}

TEST_F(MonsterFightPanelTest, BladeLightsPlayBothStrokesAndReportOnceAndAVariantPastTheTableNever) {
    struct Case {
        int id;
        float scale0y, rotation0, scale1x, rotation1;
        bool reports = false;
    };
    // Variants 0 to 2 have their own scale and rotation for each stroke. Variant 3 has none, so
    // its strokes keep scale 1 and rotation 0, are never shown and post nothing.
    for (const Case& c : {Case{0, 5, 0, 5, 90, true}, Case{1, 5, 180, 5, -90, true},
                          Case{2, 10, -20, 10, -60, true}, Case{3, 1, 0, 1, 0, false}}) {
        SCOPED_TRACE(c.id);
        // Without this the counts below would include the messages of the variant before.
        posts.clear();
        engine::GameObject* go = Make(MonsterFightPanel::kDaoGuangKey);
        ASSERT_NE(go, nullptr);
        auto* effect = go->AddComponent<CloudGameDaoGuangEffect>();
        effect->Init(c.id);
        ASSERT_NE(effect->daoGuang_0, nullptr);
        ASSERT_NE(effect->daoGuang_1, nullptr);
        // The place varies from run to run within a box, so only its bounds are checked: x within
        // 250 either way, y from 0 to 350.
        const engine::Vector2 at = engine::RectTransform::Of(go)->anchoredPosition();
        EXPECT_LE(std::fabs(at.x), 250);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y, 350);
        EXPECT_FLOAT_EQ(effect->daoGuang_0->transform()->localScale().y, c.scale0y);
        EXPECT_FLOAT_EQ(effect->daoGuang_0->transform()->localEulerZ(), c.rotation0);
        EXPECT_FLOAT_EQ(effect->daoGuang_1->transform()->localScale().x, c.scale1x);
        EXPECT_FLOAT_EQ(effect->daoGuang_1->transform()->localEulerZ(), c.rotation1);
        effect->Show();
        EXPECT_EQ(effect->daoGuang_0->activeSelf(), c.reports);
        EXPECT_FALSE(effect->daoGuang_1->activeSelf()) << "the second stroke follows a moment later";
        // The first stroke shows at once and the second within 0.15 s. This check falls while the
        // second is still playing, before the next second hides both.
        Seconds(0.15);
        EXPECT_EQ(effect->daoGuang_1->activeSelf(), c.reports);
        Seconds(1);
        EXPECT_FALSE(effect->daoGuang_0->activeSelf()) << "a finished stroke hides";
        EXPECT_FALSE(effect->daoGuang_1->activeSelf());
        EXPECT_EQ(Posted(CloudGameDaoGuangEffect::kReturnMessage), c.reports ? 1 : 0);
        ASSERT_EQ(Posted(CloudGameDaoGuangEffect::kSwingMessage), c.reports ? 1 : 0);
        if (!c.reports) continue;
        for (const auto& [key, p] : posts) {
            if (key == CloudGameDaoGuangEffect::kSwingMessage) {
                // False tells the swordsman that the swing is over; the return message carries the
                // effect itself.
                EXPECT_FALSE(std::any_cast<bool>(p));
            }
            if (key == CloudGameDaoGuangEffect::kReturnMessage) {
                EXPECT_EQ(std::any_cast<CloudGameDaoGuangEffect*>(p), effect);
            }
        }
        engine::GameObject::Destroy(go);
        Frames(1);
    }
}

TEST_F(MonsterFightPanelTest, TheBladeLightSetUpLastOwnsTheFinishedStrokes) {
    // Built by hand with just the two named stroke objects and no animation to finish them, so the
    // case alone decides when a stroke ends.
    auto make = [] {
        engine::GameObject* go = engine::CreateUIObject("Effect", nullptr);
        engine::CreateUIObject(CloudGameDaoGuangEffect::kStroke0, go);
        engine::CreateUIObject(CloudGameDaoGuangEffect::kStroke1, go);
        return go->AddComponent<CloudGameDaoGuangEffect>();
    };
    // Calls what a stroke calls when it has played through, which sets the shared flag for that
    // stroke.
    auto end = [](engine::GameObject* stroke) {
        stroke->GetComponent<CloudGameDaoGuangEffectPart>()->PlayOverCallBack();
    };
    CloudGameDaoGuangEffect* first = make();
    first->Init(0);
    first->Show();
    end(first->daoGuang_0);
    CloudGameDaoGuangEffect* second = make();
    // Setting the second one up forgets that the first one's first stroke ended.
    second->Init(1);
    // Setting up the second effect cleared the mark of the first effect's first stroke. This end
    // therefore marks only the second stroke, one of the two is missing, and nothing is reported.
    end(first->daoGuang_1);
    Frames(2);
    EXPECT_EQ(Posted(CloudGameDaoGuangEffect::kReturnMessage), 0);
    second->Show();
    // The second effect's first stroke completes the pair with the mark left by the first effect's
    // second stroke. So the second effect reports although its own second stroke never ended.
    end(second->daoGuang_0);
    Frames(1);
    // Looks for the second effect's report among all of them and does not count how many were
    // posted.
    bool secondReported = false;
    for (const auto& [key, p] : posts)
        if (key == CloudGameDaoGuangEffect::kReturnMessage)
            secondReported |= std::any_cast<CloudGameDaoGuangEffect*>(p) == second;
    EXPECT_TRUE(secondReported);
}

TEST_F(MonsterFightPanelTest, TheSwordsmansBoutBringsEightBladeLightsAndNeverMoreLightningThanAllowed) {
    MonsterFightPanel* form = Open(std::any(ExtraGameType::CloudGame8));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsFight());
    // This bout runs downwards: the score starts at 100 and the bout is over at 0.
    EXPECT_FLOAT_EQ(form->Score(), 100);
    EXPECT_EQ(form->LightMaxCount(), MonsterFightPanel::kLightMaxCount);
    int bladeLights = 0;
    float firstAt = -1;
    int mostLightning = 0;
    bool thirdStageBelowTwenty = true;
    for (int tap = 0; tap < 400 && form->IsFight(); ++tap) {
        const int maxBefore = form->LightMaxCount();
        form->ClickHelp();
        // A blade light is recognised by the drop in the number of bolts allowed, since each one
        // lowers it. After eight of them it has come down to 0.
        if (form->LightMaxCount() < maxBefore) {
            if (++bladeLights == 1) {
                firstAt = form->Score();
                EXPECT_TRUE(form->m_CloudGame8RoleAni->activeSelf())
                    << "the blade light swings the swordsman";
                EXPECT_FALSE(form->m_CloudGame8Role->activeSelf());
                // Time for both strokes to play, after which the false swing message changes the
                // swinging figure back to the standing one.
                Seconds(0.6);
                EXPECT_FALSE(form->m_CloudGame8RoleAni->activeSelf()) << "its strokes over, he stands again";
                EXPECT_TRUE(form->m_CloudGame8Role->activeSelf());
            }
        }
        // The third stage has to be on exactly while the score is below 20, so starting early and
        // starting late both clear the flag.
        if (form->ThirdLevelBegun() != (form->Score() < 20)) thirdStageBelowTwenty = false;
        for (int f = 0; f < 3; ++f) {
            Frames(1);
            mostLightning = std::max(mostLightning, form->CurLightCount());
            // Checked after every frame and not just once a tap, because bolts are made and handed
            // back between taps. A drop in the allowance has to hold from the first frame on.
            ASSERT_LE(form->CurLightCount(), form->LightMaxCount()) << "after " << tap << " taps";
            ASSERT_GE(form->CurLightCount(), 0);
        }
    }
    EXPECT_FLOAT_EQ(form->Score(), 0);
    EXPECT_EQ(bladeLights, 8);
    // Seven steps of 0.6 after the one that lands on 60 give 60 - 4.2 = 55.8.
    EXPECT_NEAR(firstAt, 55.8, 1e-3) << "the step that lands on 60 counts towards the first";
    EXPECT_EQ(form->LightMaxCount(), 0);
    EXPECT_GE(mostLightning, 1) << "lightning came while the bout ran";
    EXPECT_TRUE(thirdStageBelowTwenty);
    EXPECT_GT(Posted("MonsterFightPanelReturnLightToPool"), 0) << "struck bolts go back to the pool";
}

// A bout begun again while bolts of the last start still strike: they stay counted until they go back, so
// the count always matches the bolts on screen.
TEST_F(MonsterFightPanelTest, BoltsStillStrikingWhenABoutBeginsAgainStayCounted) {
    MonsterFightPanel* form = Open(std::any(ExtraGameType::CloudGame8));
    ASSERT_NE(form, nullptr);
    // Long enough for at least one bolt to be on screen, without which the case would prove
    // nothing.
    Seconds(1.2);
    ASSERT_GE(form->BoltsInFlight(), 1);
    // No frame runs between the reset and the new start, so the bolts in flight cross over into
    // the new bout.
    form->ResetGame();
    form->BeginFight({});
    for (int frame = 0; frame < 60 * 4; ++frame) {
        // A restart that set the count to zero would already differ at frame 0. The later returns
        // of the old bolts would then take off strikes that were never counted.
        ASSERT_EQ(form->CurLightCount(), form->BoltsInFlight()) << "frame " << frame;
        ASSERT_LE(form->CurLightCount(), form->LightMaxCount());
        Frames(1);
    }
}

}  // namespace
}  // namespace monster_fight_panel_tests
