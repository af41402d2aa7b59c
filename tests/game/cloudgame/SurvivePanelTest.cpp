// The tribulation: the bolt's block window (a tap in time blocks it, an untapped one strikes and then
// finishes), the trial won by blocking every bolt (the player keeps the trial's lifetime over what the
// success action did), lost by letting them strike (the fail action at the strike that empties the
// lifetime, no further rounds), the block button's rest, the cancel that runs neither ending, and the
// first trial's guide, whose end starts the trial.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIFormType.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/cloudgame/Lightning.h"
#include "game/cloudgame/SurvivePanel.h"
#include "game/core/GameMgr.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace survive_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfigDataMgr;
using Halvoran::CoroutineManager;
using Halvoran::GuidePanel;
using Halvoran::GuideType;
using Halvoran::Lightning;
using Halvoran::PlayerLogic;
using Halvoran::SurviveInfo;
using Halvoran::SurvivePanel;

// Plays the tribulation by tapping its buttons while frames pass, and tries a single bolt on its
// own. Each test gets one character with 350 years left, which is both the current player and the
// one handed to the panel, next to closures that count wins and losses. Open shows the confirm
// dialog, Begin must follow to reach the rounds, and Play then steps frames until the trial ends.
// Outcomes are judged by the panel's own counters, the closure counts and the character's lifetime
// together.
class SurvivePanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/SurvivePanel.json");
        stage.Copy("ui/Lightning.json");
        stage.Copy("ui/GuidePanel.json");
        stage.Entry(SurvivePanel::kLightningKey, "ui/Lightning.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        SurvivePanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTimeLimit(1000);
        player->SetLifeTime(350);
        player->SetHighLv(3);
        // The trial's guide was seen in an earlier life; the guide's own case clears this.
        player->FinishGuides().push_back(GuideType::Survive);
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override { FormTest::TearDown(); }

    SurvivePanel* Open() {
        SurviveInfo info;
        info.curCharacter = player;
        info.SuccessAction = [this] {
            ++won;
            // The trial's own lifetime is written after this.
            player->SetLifeTime(999);
        };
        info.FailAction = [this] { ++lost; };
        SurvivePanel* form = OpenForm<SurvivePanel>(std::any(info));
        Seconds(0.4);
        return form;
    }
    // Through the confirm dialog and both explanation pages into the rounds.
    void Begin(SurvivePanel* form) {
        Tap(form->m_ConfirmButton->gameObject());
        Seconds(0.4);
        // One button serves both pages, so it takes one tap to turn to the second and another to
        // leave it.
        Tap(form->m_SurviveTipBkgButton->gameObject());
        Tap(form->m_SurviveTipBkgButton->gameObject());
    }
    // Runs the rounds until the trial ends, blocking bolts with the button while fewer than `blockUpTo`
    // were blocked.
    void Play(SurvivePanel* form, int blockUpTo) {
        // A lost trial closes the panel by itself while a won one stays up for its end screen, so
        // both have to end the loop; 3000 frames cap it otherwise.
        for (int frame = 0; frame < 60 * 50 && ui->Has<SurvivePanel>() && !form->IsOver(); ++frame) {
            // Pressing outside the window rests the button for two seconds and could lose the next
            // bolt, so it is tapped only when a bolt can be blocked. A blockUpTo of 0 lets every
            // bolt strike, and 99 stands for no limit.
            if (form->BoltInWindow() && form->m_SurviveTipButton->interactable() &&
                form->Blocked() < blockUpTo) {
                Tap(form->m_SurviveTipButton->gameObject());
                continue;
            }
            Frames(1);
        }
    }

    std::shared_ptr<PlayerLogic> player;
    int won = 0;
    int lost = 0;
};

TEST_F(SurvivePanelTest, ABoltBlockedInItsWindowNeverStrikesAndAnUnblockedOneStrikesThenFinishes) {
    struct Case {
        const char* what;
        double tapAfter;  // seconds after Show, or below 0 for no tap
        int trues, falses, finishes;
    };
    // The strike falls between 0.5 and 1.0 seconds after Show: a click at 0.5 still blocks, one at
    // 1.0 changes nothing. Exactly one of the two block reports arrives, and the finish callback
    // belongs to the strike alone, so a blocked bolt must not be waited for through it.
    for (const Case& c :
         {Case{"tapped while it fades in", 0.1, 1, 0, 0}, Case{"tapped while it waits", 0.5, 1, 0, 0},
          Case{"tapped after it struck", 1.0, 0, 1, 1}, Case{"not tapped", -1, 0, 1, 1}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = engine::CreateUIObject("Bolt", nullptr);
        go->AddComponent<engine::Image>();
        engine::CreateUIObject("Light", go)->AddComponent<engine::Image>();
        auto* bolt = go->AddComponent<Lightning>();
        bolt->Init(0, 0);
        EXPECT_TRUE(bolt->CanClick());
        int trues = 0, falses = 0, finishes = 0;
        // The callbacks write to locals of this loop pass, so the bolt has to be gone before the
        // pass ends; the wait below sees to that.
        bolt->Show([&] { ++finishes; }, [&](bool blocked) { ++(blocked ? trues : falses); }, false);
        // The bolt may be destroyed during the wait, so its end is observed through a Ref and not
        // through the raw pointer.
        engine::Ref<engine::GameObject> alive(go);
        if (c.tapAfter >= 0) {
            Seconds(c.tapAfter);
            bolt->Click();
        }
        Seconds(1.5);
        EXPECT_EQ(trues, c.trues);
        EXPECT_EQ(falses, c.falses);
        EXPECT_EQ(finishes, c.finishes);
        EXPECT_EQ(alive.Get(), nullptr) << "a bolt of no pool destroys itself";
    }
}

TEST_F(SurvivePanelTest, ATwinklingBoltPulsesBetweenFullAndItsLeastAlphaWhileItsObjectIsActive) {
    engine::GameObject* go = engine::CreateUIObject("Bolt", nullptr);
    auto* image = go->AddComponent<engine::Image>();
    engine::CreateUIObject("Light", go)->AddComponent<engine::Image>();
    auto* bolt = go->AddComponent<Lightning>();
    bolt->Init(0, 0);
    // A pulse lasts 0.4 seconds, so the alpha is 1 at 0.2, 0.3 at 0.4 and 1 again at 0.6.
    CoroutineManager::Run("LightningTwinkle", bolt->AutoFade(0.4f, 0.3f));
    Seconds(0.2);
    EXPECT_NEAR(image->color().a, 1, 0.05) << "full half way through a twinkle";
    Seconds(0.2);
    EXPECT_NEAR(image->color().a, 0.3, 0.05) << "down to its least alpha at the end of it";
    Seconds(0.2);
    EXPECT_NEAR(image->color().a, 1, 0.05) << "and again";
    go->SetActive(false);
    Seconds(0.5);
    const float resting = image->color().a;
    go->SetActive(true);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(image->color().a, resting) << "a hidden bolt stops twinkling";
    // Stopped under the name it was run with, so no twinkle carries on into a later test.
    CoroutineManager::StopSpecificCoroutine("LightningTwinkle");
}

TEST_F(SurvivePanelTest, BlockingEveryBoltWinsAndThePlayerKeepsTheTrialsLifetime) {
    SurvivePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(form->m_ConfirmPanel->activeInHierarchy());
    EXPECT_DOUBLE_EQ(form->CurDamage(), 100);
    EXPECT_NE(form->m_ConfirmInfoText->text().find("100"), std::string::npos)
        << form->m_ConfirmInfoText->text();
    Begin(form);
    EXPECT_TRUE(form->m_HeadBkg->activeInHierarchy());
    EXPECT_GE(form->RoundCount(), SurvivePanel::kFewestRounds);
    EXPECT_LE(form->RoundCount(), SurvivePanel::kMostRounds);
    Play(form, 99);
    ASSERT_TRUE(form->IsOver());
    // Each round sends one bolt, so a perfect trial blocks as many as there were rounds.
    EXPECT_EQ(form->Blocked(), form->RoundCount());
    EXPECT_EQ(form->Struck(), 0);
    // The success action runs when the last round ends, not when the end screen is tapped away;
    // the second check of won below shows that the tap does not run it again.
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(player->LifeTime(), 350) << "the trial's lifetime stands over the success action's";
    EXPECT_TRUE(form->m_OverBkgButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(TimePaused()) << "the end screen still holds time";
    Tap(form->m_OverBkgButton->gameObject());
    Frames(2);
    EXPECT_FALSE(ui->Has<SurvivePanel>());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(won, 1);
}

// 350 years against strikes of 100: three strikes leave 50, the fourth empties the lifetime and loses.
TEST_F(SurvivePanelTest, StrikesThatEmptyTheLifetimeLoseAtOnceAndThreeLeaveFifty) {
    SurvivePanel* form = Open();
    ASSERT_NE(form, nullptr);
    Begin(form);
    Play(form, 0);
    EXPECT_FALSE(ui->Has<SurvivePanel>()) << "a lost trial closes at once";
    EXPECT_EQ(form->Struck(), 4);
    EXPECT_EQ(form->CurRound(), 4) << "no round after the loss";
    EXPECT_TRUE(form->IsDead());
    // Four strikes take 400 from 350; the panel reports 0 and not -50.
    EXPECT_EQ(form->LifeTimeLeft(), 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0);
    EXPECT_FALSE(TimePaused());

    // Clears the first trial's loss and its lifetime, so the second starts from the same 350.
    lost = 0;
    player->SetLifeTime(350);
    form = Open();
    Begin(form);
    // Blocks all but the first three.
    for (int frame = 0; frame < 60 * 50 && !form->IsOver(); ++frame) {
        if (form->Struck() >= 3 && form->BoltInWindow() && form->m_SurviveTipButton->interactable()) {
            Tap(form->m_SurviveTipButton->gameObject());
            continue;
        }
        Frames(1);
    }
    EXPECT_EQ(form->Struck(), 3);
    EXPECT_EQ(won, 1);
    // The success action wrote 999, yet what stands is the trial's own result, 350 less three
    // strikes of 100.
    EXPECT_EQ(player->LifeTime(), 50);
}

// A lifetime limit of 0 (a character the limit was never set on) fills both bars 0, never NaN.
TEST_F(SurvivePanelTest, ALifetimeLimitOfZeroFillsBothBarsZero) {
    player->SetLifeTimeLimit(0);
    SurvivePanel* form = Open();
    ASSERT_NE(form, nullptr);
    Begin(form);
    EXPECT_EQ(form->m_LifeProcessImage->fillAmount(), 0.0f);
    EXPECT_EQ(form->m_LifeProcessAfterImage->fillAmount(), 0.0f);
    // The first strike changes the lifetime, so the bars are checked again after it; the two
    // seconds leave any movement of the bars time to end.
    for (int frame = 0; frame < 60 * 10 && form->Struck() == 0 && !form->IsOver(); ++frame) Frames(1);
    Seconds(2.0);
    EXPECT_EQ(form->m_LifeProcessImage->fillAmount(), 0.0f);
    EXPECT_EQ(form->m_LifeProcessAfterImage->fillAmount(), 0.0f);
}

TEST_F(SurvivePanelTest, APressBeforeTheBoltBlocksNothingAndRestsTheButtonTwoSeconds) {
    SurvivePanel* form = Open();
    Begin(form);
    // No bolt is in its window yet, so the press is spent and the button starts its two-second
    // rest.
    Tap(form->m_SurviveTipButton->gameObject());
    EXPECT_FALSE(form->m_SurviveTipButton->interactable());
    EXPECT_NE(form->m_SurviveInfoText->text().find("00:02"), std::string::npos)
        << form->m_SurviveInfoText->text();
    Seconds(1.05);
    // After 1.05 seconds 0.95 are left, and the text shows 00:01, not 00:00.
    EXPECT_NE(form->m_SurviveInfoText->text().find("00:01"), std::string::npos)
        << form->m_SurviveInfoText->text();
    Seconds(1.0);
    EXPECT_TRUE(form->m_SurviveTipButton->interactable());
    Seconds(1.0);
    EXPECT_EQ(form->Blocked(), 0);
    EXPECT_EQ(form->Struck(), 1) << "the first bolt came after the press and struck";
}

TEST_F(SurvivePanelTest, CancellingRunsNeitherEndingAndLeavesTheCharacterAsItWas) {
    SurvivePanel* form = Open();
    ASSERT_NE(form, nullptr);
    Tap(form->m_CancelButton->gameObject());
    Seconds(2.5);
    EXPECT_FALSE(ui->Has<SurvivePanel>());
    EXPECT_EQ(won + lost, 0);
    EXPECT_EQ(player->LifeTime(), 350);
    EXPECT_EQ(player->HighLv(), 3);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(TimePaused());
}

TEST_F(SurvivePanelTest, TheFirstTrialShowsItsGuideWhoseStartButtonBeginsTheRounds) {
    // Recording saves; with the offline settlement pending nothing is written.
    Halvoran::GameMgr::Instance()->SetGotOfflineOver(false);
    Halvoran::IGameMgr::Install(&gameMgr);
    // Only this case lets the guide open, so its panel type is registered here and not in SetUp.
    GuidePanel::RegisterType();
    for (const bool dontShowAgain : {false, true}) {
        SCOPED_TRACE(dontShowAgain ? "not shown again" : "shown again next time");
        // Undoes the entry made in SetUp, and on the second pass whatever the first one recorded.
        player->FinishGuides().clear();
        SurvivePanel* form = Open();
        ASSERT_NE(form, nullptr);
        Begin(form);
        Frames(2);
        GuidePanel* guide = ui->Get<GuidePanel>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->CurGuideType(), GuideType::Survive);
        EXPECT_FALSE(form->m_HeadBkg->activeInHierarchy()) << "the rounds wait for the guide";
        EXPECT_EQ(form->CurRound(), 0);
        // The toggle is set before the start button is tapped, because that tap closes the guide
        // and settles whether it counts as finished.
        guide->m_FinishSurviveTogToggle->SetIsOn(dontShowAgain);
        Tap(guide->m_StartSurviveButton->gameObject());
        Frames(2);
        EXPECT_FALSE(ui->Has<GuidePanel>());
        EXPECT_TRUE(form->m_HeadBkg->activeInHierarchy());
        EXPECT_EQ(GuidePanel::IsFinished(*player, GuideType::Survive), dontShowAgain);
        // The rounds are under way and neither won nor lost, so the panel is closed directly to
        // let the next pass open a new one.
        ui->Close<SurvivePanel>();
        Frames(2);
    }
}

}  // namespace
}  // namespace survive_tests
