// The offline reward panel: it waits for network time before it shows the years away, pays them once,
// keeps itself open and pays nothing when the video fails or the network is gone, and on closing lets
// time run, saves and starts the guides that are due. The title page reaches it by name.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/mainui/BeginPage.h"
#include "game/mainui/OfflinePanel.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/AskedGuide.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::Localization::Language;
using Halvoran::BeginPage;
using Halvoran::ConfigDataMgr;
using Halvoran::GameMgr;
using Halvoran::GameMgrHooks;
using Halvoran::GuideType;
using Halvoran::OfflinePanel;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;

// The toasts are compared with these texts character for character, so a change of wording in the
// game has to be made here too.
constexpr const char* kNoNetworkText = "网络连接异常，请检查网络后重试";
constexpr const char* kAdFailedText = "视频播放失败，请稍后再试";

// The panel sees a clock and a network that the test controls: the hooks read now and internet
// from the fixture, and refreshes counts the requests for the time. Payment is measured as the
// growth of the player's total life since SetUp, and a save is recognised by its time stamp.
class OfflinePanelTest : public FormTest {
protected:
    // The tables are loaded once for the whole suite and unloaded after its last test, so a test
    // must not change them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/OfflinePanel.json", "ui/BeginPage.json"});
        Halvoran::GeneralInfoLogic::SetInstance(nullptr);
        Halvoran::GameQueryContext::Install();
        OfflinePanel::RegisterType();
        // The flag lives in a singleton that outlasts the test, so it is cleared here and again in
        // TearDown.
        GameMgr::Instance()->SetGotOfflineOver(false);
        // The game manager installs itself on waking; the forms here talk to the fixture's.
        Halvoran::IGameMgr::Install(&gameMgr);
        // The hooks read the members when they are called, so a test moves time or cuts the
        // network simply by assigning to now or internet, even with the panel open.
        GameMgrHooks::networkNow = [this] { return now; };
        GameMgrHooks::hasInternet = [this] { return internet; };
        GameMgrHooks::refreshNetworkTime = [this] { ++refreshes; };

        player = std::make_shared<PlayerLogic>();
        // The limit lies far above the age, so that the years paid cannot end the player's life.
        player->SetLifeTimeLimit(1e9);
        player->SetLifeTime(1e6);
        // Ten minutes away, as the slot chooser measured them.
        player->SetLeftTime(now.AddSeconds(-600));
        // Agrees with the ten minutes above: 600 seconds at two seconds a year are 300 years.
        player->SetCanGetOfflineTime(300);
        PlayerLogic::SetCurrent(player);
        // Taken last, once the ages are set, because YearsPaid() subtracts it from the later
        // total.
        lived = player->TotalLifeTime();
    }
    void TearDown() override {
        // The profile manager outlasts the test too and must not keep this test's player.
        ProfileMgr::Instance()->SetPlayerSave(nullptr);
        GameMgr::Instance()->SetGotOfflineOver(false);
        FormTest::TearDown();
    }

    OfflinePanel* Open() { return OpenForm<OfflinePanel>(); }
    // Returns null when the panel is not open, which is how the tests see that it has closed.
    OfflinePanel* Shown() const { return ui->Get<OfflinePanel>(); }
    static engine::GameObject* Object(engine::Component* c) { return c->gameObject(); }
    static bool Active(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    // Reads the flag that the offline reward is over.
    static bool CanSave() { return GameMgr::Instance()->GotOfflineOver(); }
    double YearsPaid() const { return player->TotalLifeTime() - lived; }
    // SetUp puts the leaving time 600 seconds before now, so the two are equal only after
    // something has stamped it anew.
    bool Saved() const { return player->LeftTime().Ticks() == now.Ticks(); }

    engine::DateTime now{2024, 3, 15, 12};
    bool internet = true;
    int refreshes = 0;
    std::shared_ptr<PlayerLogic> player;
    double lived = 0;
};

TEST_F(OfflinePanelTest, ThePanelWaitsForNetworkTimeThenShowsTheYearsAwayAndWhatTheyBring) {
    internet = false;
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), OfflinePanel::kSortingOrder);
    EXPECT_FALSE(Active(form->m_LoadingRect));
    // Without network the texts must stay empty instead of showing a time that cannot be trusted.
    Seconds(1);
    EXPECT_EQ(form->m_TimeText->text(), "");
    EXPECT_EQ(form->m_InfoText->text(), "");

    internet = true;
    // The panel notices the network by itself in the following frames; nothing is sent to it.
    Frames(2);
    // Ten real minutes are 300 game years; the real time shown is two seconds a year.
    EXPECT_EQ(form->m_TimeText->text(), "你已离开00:10:00，山中岁月流转300年");
    EXPECT_EQ(form->m_InfoText->text(), player->GetOfflineInfo(300));
    EXPECT_EQ(YearsPaid(), 0) << "showing pays nothing";
    EXPECT_FALSE(CanSave());
}

TEST_F(OfflinePanelTest, TheRimTakesThePictureOfTheLanguage) {
    struct Case {
        Language language;
        const char* sprite;
    };
    // The sprite names keep their quotes because the search is for a part of the line: without the
    // closing quote the first name would also be found in the one ending in _TC.
    for (const Case& c : {Case{Language::ChineseSimplified, "\"OffLine_MianBan\""},
                          Case{Language::ChineseTraditional, "\"OffLine_MianBan_TC\""}}) {
        SCOPED_TRACE(c.sprite);
        CoreMain::Loc->SetLanguage(c.language);
        // Drops the form of the previous case, so that the next Open() makes a new one and chooses
        // its picture under the new language.
        ui->ReleaseAll(true);
        engine::LogCapture log;
        // The test's content holds no pictures: the missing one is named and the panel works on.
        ASSERT_NE(Open(), nullptr);
        bool named = false;
        for (const auto& line : log.Lines())
            if (line.text.find(c.sprite) != std::string::npos) named = true;
        EXPECT_TRUE(named);
    }
}

TEST_F(OfflinePanelTest, TheRefreshMessageMeasuresTheTimeAwayAgain) {
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    // The player is now away for a day and ten minutes, but the time counted stops at 12 hours:
    // 43200 seconds at two seconds a year are 21600 years.
    now = now.AddSeconds(24 * 3600);
    ui->SendUIMessage("OfflinePanelRefreshInfo", std::any());
    Frames(1);
    EXPECT_EQ(form->m_TimeText->text(), "你已离开12:00:00，山中岁月流转21600年") << "a day away hits the cap";
}

TEST_F(OfflinePanelTest, TheRewardIsPaidOnceAndClosingLetsTimeRunAndSaves) {
    // Time is paused first, so that the later check shows that closing set it running.
    gameMgr.ChangeTimePauseState(true);
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Saved());

    Tap(Object(form->m_GetRewardButton));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_DOUBLE_EQ(YearsPaid(), 300);
    EXPECT_TRUE(CanSave());
    EXPECT_FALSE(TimePaused());
    EXPECT_TRUE(Saved()) << "the save stamps the time it was made";

    // A video that reports back after the reward was taken pays nothing more.
    form->OnAdSuccess();
    // The call goes through the pointer of a form that has already closed, so closing must leave
    // the object alive, and the form has to remember that it has paid.
    EXPECT_DOUBLE_EQ(YearsPaid(), 300);
}

TEST_F(OfflinePanelTest, AWatchedVideoPaysTwiceTheStoredYearsAndIsReported) {
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    // Stands in for the advertising kit, which this platform does not have, by calling the success
    // handler directly.
    form->OnAdSuccess();
    EXPECT_EQ(Shown(), nullptr);
    // 2 x 300 = 600 is the whole payment; the plain reward is not added to it.
    EXPECT_DOUBLE_EQ(YearsPaid(), 600);
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(log.Contains("EventLog ad_suc 1"));
}

TEST_F(OfflinePanelTest, AFailedVideoKeepsThePanelOpenAndPaysNothing) {
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    // This platform has no advertising kit: the video fails at once.
    Tap(Object(form->m_GetDoubleButton));
    EXPECT_TRUE(log.Contains("ADMgr: no rewarded video on this platform (None)"));
    EXPECT_EQ(Shown(), form);
    EXPECT_EQ(YearsPaid(), 0);
    EXPECT_FALSE(CanSave());
    // An ASSERT, because the next lines read the first toast and must not run on an empty list.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, kAdFailedText);
    EXPECT_FALSE(toasts[0].needNote);

    // The plain reward is still there to take.
    Tap(Object(form->m_GetRewardButton));
    // The failed video did not use up the reward: the full 300 years are still paid.
    EXPECT_DOUBLE_EQ(YearsPaid(), 300);
}

TEST_F(OfflinePanelTest, WithoutNetworkEitherButtonOnlyTellsAndAsksForTheTimeAgain) {
    struct Case {
        const char* name;
        bool doubleButton;
    };
    for (const Case& c : {Case{"reward", false}, Case{"double", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so what the previous round changed is set back before the
        // panel opens.
        internet = true;
        toasts.clear();
        refreshes = 0;
        OfflinePanel* form = Open();
        ASSERT_NE(form, nullptr);
        // The network goes only after the panel has opened normally, so it is the tap that meets
        // the loss.
        internet = false;
        engine::LogCapture log;
        Tap(Object(c.doubleButton ? form->m_GetDoubleButton : form->m_GetRewardButton));
        EXPECT_EQ(Shown(), form);
        EXPECT_EQ(YearsPaid(), 0);
        EXPECT_FALSE(CanSave());
        // One tap asks for the network time exactly once.
        EXPECT_EQ(refreshes, 1);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, kNoNetworkText);
        EXPECT_FALSE(toasts[0].needNote);
        EXPECT_FALSE(log.Contains("ADMgr: no rewarded video on this platform (None)"))
            << "no video without network";

        // The retry waits for the time and then shows it, the clock having moved on.
        now = now.AddSeconds(600);
        internet = true;
        Frames(2);
        // 600 seconds before and 600 since make 20 minutes, which is 1200 / 2 = 600 years.
        EXPECT_EQ(form->m_TimeText->text(), "你已离开00:20:00，山中岁月流转600年");
        ui->Close<OfflinePanel>();
        Frames(1);
        // Puts the clock back, so that the second button also starts from ten minutes away.
        now = now.AddSeconds(-600);
    }
}

TEST_F(OfflinePanelTest, ClosingStartsTheGuidesThatAreDue) {
    struct Case {
        const char* name;
        int highLv;
        int xinfas;
        std::vector<GuideType> finished;
        bool treeGuide, sacrificeGuide;
    };
    // The rows lie on both sides of the two limits: the tree guide is due from high level 2 and
    // the offering guide from three arts, unless that guide is already finished. Another finished
    // guide, as in the last row, holds back neither.
    const Case cases[] = {
        {"a beginner", 1, 2, {}, false, false},
        {"past the first level", 2, 0, {}, true, false},
        {"the tree guide done", 2, 0, {GuideType::FindTree}, false, false},
        {"three arts learnt", 1, 3, {}, false, true},
        {"the offering guide done", 1, 3, {GuideType::FindSacrifice}, false, false},
        {"both due", 3, 5, {GuideType::MainFunc}, true, true},
    };
    // The guide form comes up, as in play (a guide whose form cannot come up is passed over).
    UseShippedTemplates({"ui/GuidePanel.json"});
    Halvoran::GuidePanel::RegisterType();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all the cases, so level, arts and finished guides are replaced in each
        // round.
        player->SetHighLv(c.highLv);
        player->LearntXinfas().clear();
        for (int i = 0; i < c.xinfas; ++i)
            player->LearntXinfas().push_back(std::make_shared<Halvoran::XinfaLogic>());
        player->FinishGuides() = c.finished;
        ASSERT_NE(Open(), nullptr);
        // Each guide that is due asks for the guide form in turn: the second waits for the first to close.
        std::vector<GuideType> asked;
        // Closes the panel without taking the reward: the guides depend on the closing, not on the
        // payment.
        ui->Close<OfflinePanel>();
        // Two rounds are enough for the two possible guides. Closing the first and letting frames
        // pass gives the second its turn; when none was asked for, the round adds nothing.
        for (int i = 0; i < 2; ++i) {
            if (const auto* guide = game_test_support::AskedGuide()) asked.push_back(guide->Type());
            game_test_support::CloseGuide();
            Frames(2);
        }
        EXPECT_EQ(player->TreeNotes().size(), c.treeGuide ? 1u : 0u) << "the guide writes its tree note";
        // The next case counts its tree notes from zero.
        player->TreeNotes().clear();
        std::vector<GuideType> expected;
        // The order matters in the comparison: with both due, the tree guide must come before the
        // offering guide.
        if (c.treeGuide) expected.push_back(GuideType::FindTree);
        if (c.sacrificeGuide) expected.push_back(GuideType::FindSacrifice);
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(OfflinePanelTest, TheSpinnerTurnsForThreeSecondsThenHidesAndRunsItsAction) {
    OfflinePanel* form = Open();
    ASSERT_NE(form, nullptr);
    int ran = 0;
    form->ShowLoading([&] { ++ran; });
    EXPECT_TRUE(Active(form->m_LoadingRect));
    // Checks at 2.5 and then 3.5 seconds enclose the end at three seconds without depending on the
    // exact frame.
    Seconds(2.5);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(Active(form->m_LoadingRect));
    Seconds(1);
    // Exactly one run: the action must not be repeated in the frames after the spinner has
    // stopped.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Active(form->m_LoadingRect));
    // -2700 degrees are seven and a half turns: it stops upside down.
    EXPECT_NEAR(std::fabs(std::remainder(form->m_LoadingRect->localEulerZ(), 360.0f)), 180, 0.01);
}

TEST_F(OfflinePanelTest, TheTitlePageOpensThePanelForALivingSaveAndSavingWaitsForTheReward) {
    BeginPage::RegisterType();
    // The title page is given its save through the profile manager, so this has to be set before
    // the page opens.
    ProfileMgr::Instance()->SetPlayerSave(player);
    internet = false;
    ASSERT_NE(OpenForm<BeginPage>(), nullptr);
    // Closing the page is what leads on to the panel, and the lack of network then holds the panel
    // back.
    ui->Close<BeginPage>();
    Frames(2);
    EXPECT_EQ(Shown(), nullptr) << "the panel waits for network time";
    internet = true;
    Frames(3);
    OfflinePanel* form = Shown();
    ASSERT_NE(form, nullptr);
    // The panel being open does not yet clear the way for saving; the flag changes only when the
    // reward is taken.
    EXPECT_FALSE(CanSave());
    Tap(Object(form->m_GetRewardButton));
    EXPECT_TRUE(CanSave());
    EXPECT_DOUBLE_EQ(YearsPaid(), 300);
}

}  // namespace
}  // namespace dialog_tests
