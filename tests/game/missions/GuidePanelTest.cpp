// The tutorial guide on its shipped layout: the main-function guide handing over to the art guide by
// taps, the practice page driven by the player's experience, the paid study its page asks for, the equipment
// guide's messages and its hand-over, the tree guide shown again from its first page, the endings that record
// two guides or none, and the guards: a request without a layout or not a request at all, a confirmation
// nobody takes, and the experience listener dropped on close and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/LearnPara.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/mainui/WndName.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"

namespace guide_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::GuidePanel;
using Halvoran::GuidePara;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
using Halvoran::WndName;

// A null component counts as not shown, and so does an active object under an inactive parent,
// because the whole chain of parents must be active.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// Opens the guide form with a continuation that counts its runs, and records the messages the form
// sends, so a test can check pages, messages, recorded guides and the pause state together. The
// player and the counter are new for each test.
class GuidePanelTest : public dialog_tests::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The study form is prepared along with the guide because the art guide opens it from its
        // second page.
        UseShippedTemplates({"ui/GuidePanel.json", "ui/LearnXinfaPanel.json"});
        GuidePanel::RegisterType();
        Halvoran::LearnXinfaPanel::RegisterType();
        // Recording saves; with the offline settlement pending nothing is written. The game manager
        // installs itself on waking: the form talks to the fixture's.
        Halvoran::GameMgr::Instance()->SetGotOfflineOver(false);
        Halvoran::IGameMgr::Install(&gameMgr);
        // The player has to be current before a form opens: the tests drive the practice page and
        // read the finished guides through this same object.
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        messages.Listen({"ChangePanelShowSpecificWnd", "ChangePanelShowHomeWnd", "AirBagChangeBagState",
                         "AirBagShowFirstEquipInfo", "AirBagRefineFirstEquip"},
                        ui.get());
    }
    void TearDown() override { FormTest::TearDown(); }

    GuidePanel* Open(GuideType type) {
        // The any must hold a GuidePara itself. A bare GuideType is turned away, as a later test
        // shows. The continuation captures the fixture, so each run shows up in the counter.
        return OpenForm<GuidePanel>(std::any(GuidePara().SetType(type).SetFinish([this] { ++continued; })));
    }
    bool FormOpen() const { return ui->Get<GuidePanel>() != nullptr; }
    // The art guide on its study page: practice reached ten (experience already reached waits for the
    // next change), the study form opened, the next page passed.
    GuidePanel* ToStudyPage() {
        // The cap of 100 lies above the aim, so the aim stays at ten. The stored experience of 12
        // is already past it, yet the page opens at 0/10 on step 0, because it turns on a reported
        // change and not on the value it finds.
        player->SetExpLimit(100);
        player->SetExp(12);
        GuidePanel* form = Open(GuideType::LearnXinfa);
        // The ASSERT macros work only in functions returning void, so a missing form is handed
        // back as null and the caller's ASSERT_NE stops the test.
        if (!form) return nullptr;
        EXPECT_EQ(form->m_ClickScreenTextText->text(), "当前修为：0/10");
        EXPECT_EQ(form->CurStep(), 0);
        // Invoking the event reports a value without touching the stored experience. A report of 4
        // is below ten and changes just the prompt; 11 passes the aim and turns the page.
        player->OnCurExp.Invoke(4);
        EXPECT_EQ(form->m_ClickScreenTextText->text(), "当前修为：4/10");
        EXPECT_EQ(form->CurStep(), 0);
        player->OnCurExp.Invoke(11);
        EXPECT_EQ(form->CurStep(), 1);
        // Leaving the practice page undoes what it set up: the listener goes, its button is
        // disabled and taps no longer earn experience. The next button stays locked until the
        // study form has been opened.
        EXPECT_FALSE(form->ListensToExp());
        EXPECT_FALSE(form->m_ClickPracticeButton->interactable());
        EXPECT_FALSE(gameMgr.CanGetPracticeInc());
        EXPECT_FALSE(form->m_LearnXinfaNextButton->interactable());
        // The frames give the study form time to come up. The next button is free on step 2 and
        // locked again on step 3, where the start button has to be used instead.
        Tap(form->m_OpenLearnXinfaButton->gameObject());
        Frames(2);
        EXPECT_EQ(form->CurStep(), 2);
        EXPECT_TRUE(form->m_LearnXinfaNextButton->interactable());
        Tap(form->m_LearnXinfaNextButton->gameObject());
        EXPECT_EQ(form->CurStep(), 3);
        EXPECT_FALSE(form->m_LearnXinfaNextButton->interactable());
        return form;
    }
    // The message names in the order they were sent, so comparing the whole list catches an extra
    // message as well as a missing or misplaced one.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& m : messages) keys.push_back(m.first);
        return keys;
    }

    std::shared_ptr<PlayerLogic> player;
    // Counts the runs of the continuation given by Open, and by the tests that call
    // GuidePanel::Request themselves. A test that opens several guides has to reset it or allow
    // for the earlier runs.
    int continued = 0;
    game_test_support::MessageSpy<> messages;
};

TEST_F(GuidePanelTest, TheMainGuideWalksByTapsAndHandsOverToTheArtGuide) {
    GuidePanel* form = Open(GuideType::MainFunc);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), GuidePanel::kSortingOrder);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(Shown(form->GetTransParentByType(GuideType::MainFunc)));
    EXPECT_FALSE(Shown(form->m_BkgRectTransform)) << "the main guide shows the screen as it is";
    // Walks through each guide type by its number, so a layout left visible beside the main
    // guide's would be caught.
    for (int i = 0; i < GuidePanel::kGuideCount; ++i) {
        const bool shown = Shown(form->GetTransParentByType(static_cast<GuideType>(i)));
        EXPECT_EQ(shown, i == static_cast<int>(GuideType::MainFunc)) << i;
    }
    ASSERT_EQ(form->CurGuideTrans().size(), 5u);

    Tap(form->m_NextMainFuncButton->gameObject());
    Tap(form->m_NextMainFuncButton->gameObject());
    EXPECT_EQ(form->CurStep(), 2);
    EXPECT_TRUE(Shown(form->m_MainFuncStepRectTransforms[2]));
    EXPECT_FALSE(Shown(form->m_MainFuncStepRectTransforms[1]));
    EXPECT_FALSE(form->m_NextMainFuncButton->interactable()) << "the third page is left by its own button";
    // Tapping a disabled button must leave the step at 2; this checks the effect of the lock as
    // well as the flag.
    Tap(form->m_NextMainFuncButton->gameObject());
    EXPECT_EQ(form->CurStep(), 2);

    // This page's own button sends the window change and turns the page, and the next button works
    // again afterwards. The any_cast needs the payload to be exactly a WndName and throws
    // otherwise.
    Tap(form->m_OpenXinfaButton->gameObject());
    EXPECT_EQ(form->CurStep(), 3);
    ASSERT_EQ(Keys(), std::vector<std::string>{"ChangePanelShowSpecificWnd"});
    EXPECT_EQ(std::any_cast<WndName>(messages[0].second), WndName::PracticeWnd);
    EXPECT_TRUE(Shown(form->m_BkgRectTransform));
    EXPECT_TRUE(form->m_NextMainFuncButton->interactable());

    // The five pages are steps 0 to 4. From step 3 the first tap goes to step 4 and the second
    // passes the end, which starts the hand-over.
    Tap(form->m_NextMainFuncButton->gameObject());
    Tap(form->m_NextMainFuncButton->gameObject());
    // Handed over in the same open form, on the art guide's first page.
    EXPECT_EQ(ui->Get<GuidePanel>(), form);
    EXPECT_EQ(player->FinishGuides(), std::vector<GuideType>{GuideType::MainFunc});
    EXPECT_EQ(continued, 1) << "the continuation runs at the hand-over";
    EXPECT_EQ(form->CurGuideType(), GuideType::LearnXinfa);
    EXPECT_EQ(form->CurStep(), 0);
    EXPECT_FALSE(Shown(form->GetTransParentByType(GuideType::MainFunc)));
    EXPECT_TRUE(Shown(form->m_XinfaStepRectTransforms[0]));
    EXPECT_TRUE(form->ListensToExp());
    EXPECT_TRUE(gameMgr.CanGetPracticeInc()) << "taps earn experience while the guide holds time";
    EXPECT_TRUE(TimePaused());

    ui->Close<GuidePanel>();
    Frames(1);
    EXPECT_EQ(continued, 1) << "closing after a hand-over does not run the continuation again";
    EXPECT_FALSE(form->ListensToExp());
}

TEST_F(GuidePanelTest, TheArtGuidePractisesToTenThenMakesAPaidStudyAndEndsRecordedWithTimeRunning) {
    // A second spy is needed because this message carries a LearnPara, whose cost flag and extra
    // action the test reads back.
    game_test_support::MessageSpy<Halvoran::LearnPara> studies({"GotXinfaPanelConfirmLearnXinfa"}, ui.get());
    GuidePanel* form = ToStudyPage();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ui->Get<Halvoran::LearnXinfaPanel>()) << "the study page opens the study form";

    Tap(form->m_StartLearnButton->gameObject());
    ASSERT_EQ(studies.size(), 1u);
    EXPECT_TRUE(studies[0].NeedCost()) << "the guide's study is paid for";
    EXPECT_EQ(form->CurStep(), 3) << "the page waits for the study to be done";
    // The study's end runs the extra action: the page turns and time holds again.
    gameMgr.ChangeTimePauseState(false);
    // Asserted first because the next line calls the action. The test itself plays the end of the
    // study here; confirming alone left the page on step 3.
    ASSERT_TRUE(studies[0].ExtraAc());
    studies[0].ExtraAc()();
    EXPECT_EQ(form->CurStep(), 4);
    EXPECT_TRUE(TimePaused());

    // Two taps from step 4 pass the last page. The art guide hands over to no other guide, so the
    // form closes, time runs again and just this guide is recorded.
    Tap(form->m_LearnXinfaNextButton->gameObject());
    Tap(form->m_LearnXinfaNextButton->gameObject());
    Frames(1);
    EXPECT_FALSE(FormOpen());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(player->FinishGuides(), std::vector<GuideType>{GuideType::LearnXinfa});
    EXPECT_EQ(continued, 1);
}

TEST_F(GuidePanelTest, AStudyNobodyTakesLetsTheArtGuideGoOn) {
    GuidePanel* form = ToStudyPage();
    ASSERT_NE(form, nullptr);
    // ToStudyPage leaves the study form open, so it has to be closed first, with a frame for the
    // close to finish, for the confirmation to find no taker.
    ui->Close<Halvoran::LearnXinfaPanel>();
    Frames(1);
    // No learning form takes the confirmation: the page would wait for ever, so it goes on with its line.
    engine::LogCapture log;
    Tap(form->m_StartLearnButton->gameObject());
    EXPECT_TRUE(log.Contains("GuidePanel: no form takes GotXinfaPanelConfirmLearnXinfa"));
    EXPECT_EQ(form->CurStep(), 4);
}

// The aim is the smaller of ten and the cap, here 8. A report of 7 is still short, while 8 turns
// the page although it is below ten.
TEST_F(GuidePanelTest, ALifeCappedBelowTheAimFinishesItsPracticeAtItsCap) {
    player->SetExpLimit(8);
    GuidePanel* form = Open(GuideType::LearnXinfa);
    ASSERT_NE(form, nullptr);
    player->OnCurExp.Invoke(7);
    EXPECT_EQ(form->CurStep(), 0);
    EXPECT_EQ(form->m_ClickScreenTextText->text(), "当前修为：7/8")
        << "the prompt names the aim the page waits for";
    player->OnCurExp.Invoke(8);
    EXPECT_EQ(form->CurStep(), 1) << "the experience cannot pass its cap: the page would wait for ever";
}

TEST_F(GuidePanelTest, ALifeStartingAtItsCapTurnsThePracticePageWithATap) {
    player->SetExpLimit(100);
    // Experience equal to its cap is the special case. In ToStudyPage 12 of 100 can still grow, so
    // the page there waits for a change; at 100 of 100 no change can come.
    player->SetExp(100);
    GuidePanel* form = Open(GuideType::LearnXinfa);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurStep(), 0);
    // No tap can change the experience, so the tap itself turns the page.
    Tap(form->m_ClickPracticeButton->gameObject());
    EXPECT_EQ(form->CurStep(), 1);
    EXPECT_FALSE(form->ListensToExp());
}

TEST_F(GuidePanelTest, BelowTheCapATapWaitsForTheExperienceItEarns) {
    player->SetExpLimit(100);
    player->SetExp(40);
    GuidePanel* form = Open(GuideType::LearnXinfa);
    ASSERT_NE(form, nullptr);
    Tap(form->m_ClickPracticeButton->gameObject());
    EXPECT_EQ(form->CurStep(), 0);
    // The tap alone does not turn the page, though 40 is already past ten. Raising the stored
    // value to 41 reports the change the page was waiting for.
    player->SetExp(41);
    EXPECT_EQ(form->CurStep(), 1);
}

TEST_F(GuidePanelTest, TheEquipmentGuideDrivesTheBagThenShowsTheHomeGuide) {
    GuidePanel* form = Open(GuideType::Equip);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Shown(form->m_BkgRectTransform));
    // The three taps send one bag message each and move from step 0 to step 3. The click area then
    // neither turns the page nor adds a message, as the list of four names below confirms.
    Tap(form->m_AirBagButton->gameObject());
    Tap(form->m_FirstEquipButton->gameObject());
    Tap(form->m_RefineButton->gameObject());
    Tap(form->m_EquipClickAreaButton->gameObject());
    EXPECT_EQ(form->CurStep(), 3) << "the click area beside the pages does nothing";
    Tap(form->m_HomeEnterButton->gameObject());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"AirBagChangeBagState", "AirBagShowFirstEquipInfo",
                                                "AirBagRefineFirstEquip", "ChangePanelShowHomeWnd"}));
    EXPECT_EQ(form->CurGuideType(), GuideType::Home);
    EXPECT_TRUE(Shown(form->m_HomeStep_0RectTransform));
    EXPECT_EQ(continued, 1);
    // The home guide has two pages, so the second tap ends it. Both guides are recorded, in the
    // order they were finished.
    Tap(form->m_HomeNextStepButton->gameObject());
    Tap(form->m_HomeNextStepButton->gameObject());
    Frames(1);
    EXPECT_FALSE(FormOpen());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(player->FinishGuides(), (std::vector<GuideType>{GuideType::Equip, GuideType::Home}));
}

TEST_F(GuidePanelTest, TheTreeGuideStartsAgainOnItsFirstPageEveryTime) {
    // The second round opens the guide after it was walked to its last page, so a step or a
    // visible page kept from the first round would fail the checks at the top of the loop.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GuidePanel* form = Open(GuideType::Tree);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(Shown(form->m_TreeStepRectTransforms[0]));
        EXPECT_FALSE(Shown(form->m_TreeStepRectTransforms[2]));
        EXPECT_EQ(form->m_NextTreeInfoText->text(), "继续");
        // The button's label belongs to the page shown and differs on each of the three, so the
        // label also proves that the tap turned the page.
        Tap(form->m_TreeNextStepButton->gameObject());
        EXPECT_EQ(form->m_NextTreeInfoText->text(), "下一步");
        Tap(form->m_TreeNextStepButton->gameObject());
        EXPECT_EQ(form->m_NextTreeInfoText->text(), "知道了");
        Tap(form->m_TreeNextStepButton->gameObject());
        Frames(1);
        EXPECT_FALSE(FormOpen());
    }
    // Recorded each time: the list only tells whether a guide was seen.
    EXPECT_EQ(player->FinishGuides(), (std::vector<GuideType>{GuideType::Tree, GuideType::Tree}));
}

TEST_F(GuidePanelTest, EndingsRecordWhatTheyFinish) {
    // One row for each ending. The toggle value matters just for the cloud games, and resumed
    // tells whether the ending itself lets time run again once the form has closed.
    struct Case {
        const char* name;
        GuideType type;
        bool toggleOn;
        std::vector<GuideType> recorded;
        bool resumed;
    };
    // Of these endings, the offering tip alone resumes time, and it alone records two guides. The
    // cloud game appears twice because its toggle decides whether it is recorded.
    const Case cases[] = {
        {"the offering tip records the way there too",
         GuideType::SacrificeTip,
         false,
         {GuideType::FindSacrifice, GuideType::SacrificeTip},
         true},
        {"the way to the offerings", GuideType::FindSacrifice, false, {GuideType::FindSacrifice}, false},
        {"a cloud game left to show again", GuideType::CloudGame_5, false, {}, false},
        {"a cloud game not to show again", GuideType::CloudGame_5, true, {GuideType::CloudGame_5}, false},
        {"the mini-game", GuideType::MonsterFight, false, {GuideType::MonsterFight}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player and the counter are shared by the rows, so both are cleared before each one;
        // otherwise the exact comparisons would include earlier endings.
        player->FinishGuides().clear();
        continued = 0;
        GuidePanel* form = Open(c.type);
        ASSERT_NE(form, nullptr);
        switch (c.type) {
            case GuideType::SacrificeTip:
                Tap(form->m_StartSacrificeButton->gameObject());
                break;
            case GuideType::FindSacrifice:
                Tap(form->m_OpenSacrificePanelButton->gameObject());
                break;
            case GuideType::MonsterFight:
                Tap(form->m_StartMonsterFightButton->gameObject());
                break;
            default: {
                // CloudGame_5 uses index 5 - 2 = 3 in both the toggles and the start buttons. The
                // 5 is written out, so a row for another cloud game would need its own index here.
                const std::size_t game = static_cast<std::size_t>(5 - 2);
                form->m_FinishCloudGameToggles[game]->SetIsOn(c.toggleOn);
                Tap(form->m_StartCloudGameButtons[game]->gameObject());
                break;
            }
        }
        Frames(1);
        EXPECT_FALSE(FormOpen());
        EXPECT_EQ(player->FinishGuides(), c.recorded);
        EXPECT_EQ(continued, 1) << "the continuation runs when the form closes";
        EXPECT_EQ(!TimePaused(), c.resumed);
        // Four of the five rows leave time paused. It is released here so that one row's pause is
        // not carried into the next.
        gameMgr.ChangeTimePauseState(false);
    }
}

TEST_F(GuidePanelTest, ARequestWithoutALayoutOrNoRequestAtAllClosesWithoutRecording) {
    engine::LogCapture log;
    // kGuideCount is one past the last guide, 27 as the log line shows, so it is the first number
    // with no layout. The form closes while opening, which is why OpenForm returns null, yet the
    // continuation still runs.
    GuidePanel* form = OpenForm<GuidePanel>(
        std::any(GuidePara().SetType(static_cast<GuideType>(GuidePanel::kGuideCount)).SetFinish([this] {
            ++continued;
        })));
    Frames(1);
    EXPECT_EQ(form, nullptr);
    EXPECT_FALSE(FormOpen()) << "no modal form with nothing to press";
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(continued, 1) << "the feature goes on";
    EXPECT_TRUE(player->FinishGuides().empty());
    EXPECT_TRUE(log.Contains("GuidePanel: the guide 27 has no layout; it closes without recording"));

    // A bare guide type, as older senders passed it.
    OpenForm<GuidePanel>(std::any(GuideType::InSect));
    Frames(1);
    EXPECT_FALSE(FormOpen());
    EXPECT_FALSE(TimePaused());
    EXPECT_TRUE(player->FinishGuides().empty());
    EXPECT_TRUE(log.Contains("GuidePanel: opened without a GuidePara; it closes"));
}

TEST_F(GuidePanelTest, TheExperienceListenerGoesWithTheFormsCloseAndRelease) {
    // The count is compared with its value before the form opens, so listeners added elsewhere do
    // not matter. The second opening must also give one more and not two, which shows that
    // reopening does not add a second listener.
    const int before = player->OnCurExp.listenerCount();
    ASSERT_NE(Open(GuideType::LearnXinfa), nullptr);
    EXPECT_EQ(player->OnCurExp.listenerCount(), before + 1);
    ui->Close<GuidePanel>();
    Frames(1);
    EXPECT_EQ(player->OnCurExp.listenerCount(), before);

    ASSERT_NE(Open(GuideType::LearnXinfa), nullptr);
    EXPECT_EQ(player->OnCurExp.listenerCount(), before + 1);
    // Released while still open, without a close first, so the release has to drop the listener by
    // itself.
    ui->Release<GuidePanel>();
    Frames(1);
    EXPECT_EQ(player->OnCurExp.listenerCount(), before);
    player->OnCurExp.Invoke(20);  // nothing left to reach a released form
}

TEST_F(GuidePanelTest, ARequestForAFinishedGuideRunsTheContinuationWithoutTheForm) {
    // Marking InSect as finished is enough to skip its form. FindSect is not in the list, so its
    // request opens the form and holds the continuation back.
    player->FinishGuides().push_back(GuideType::InSect);
    GuidePanel::Request(GuideType::InSect, [this] { ++continued; });
    Frames(2);
    EXPECT_FALSE(FormOpen());
    EXPECT_EQ(continued, 1);
    GuidePanel::Request(GuideType::FindSect, [this] { ++continued; });
    Frames(2);
    EXPECT_TRUE(FormOpen());
    EXPECT_EQ(continued, 1) << "the continuation waits for the guide";
}

TEST_F(GuidePanelTest, AGuideWhoseFormCannotComeUpIsPassedOverSoWhatWaitsOnItGoesOn) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // The broken layout is therefore on disk before the first request starts to load it.
    std::ofstream(std::filesystem::path(engine::Paths::ContentDir()) / "ui/GuidePanel.json") << "{ \"broken";
    engine::LogCapture log;
    GuidePanel::Request(GuideType::FindSect, [this] { ++continued; });
    GuidePanel::Request(GuideType::InSect, [this] { ++continued; });  // asked while the first one loads
    // Loading takes frames, so neither request has finished yet. When the load fails, both waiting
    // continuations run, which makes 2. The third request comes after the failure and runs without
    // a frame in between, which makes 3.
    EXPECT_EQ(continued, 0);
    Frames(3);
    EXPECT_FALSE(FormOpen());
    EXPECT_EQ(continued, 2) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GuidePanel")) << "the broken layout is reported";
    GuidePanel::Request(GuideType::LearnXinfa, [this] { ++continued; });
    EXPECT_EQ(continued, 3) << "a request after the failure goes on at once";
    EXPECT_TRUE(player->FinishGuides().empty()) << "a guide passed over is not recorded as seen";
}

// A request that sets no type therefore asks for the dance guide. Its continuation is empty, so it
// has to be checked before it is called.
TEST(GuideParaTest, ANewRequestShowsTheDanceGuideWithNothingNamed) {
    GuidePara para;
    EXPECT_EQ(para.Type(), GuideType::Dance);
    EXPECT_TRUE(para.Trans().empty());
    EXPECT_FALSE(para.Finish());
}

}  // namespace
}  // namespace guide_tests
