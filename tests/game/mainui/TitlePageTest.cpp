// The title page, the loading form and the loading caption: the two views and their taps, the logos by
// language, when closing the page lets the game save (the offline reward, also without network time), the
// loading form's action and closing times, and the caption's dots.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/AutoLoadingText.h"
#include "game/mainui/BeginPage.h"
#include "game/mainui/Loading.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::Localization::Language;
using Halvoran::BeginPage;
using Halvoran::GameMgr;
using Halvoran::GameMgrHooks;
using Halvoran::Loading;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;

// A form that stands for the ones other features open from the title page.
class StandInForm : public Halvoran::UIFormRoot {};

// Adds the title page and loading form to the dialog fixture and puts the game's global state at a
// known start: no load running, saving not yet allowed, no save loaded. The network is simulated
// by two members that the game manager's hooks read and write.
class TitlePageTest : public FormTest {
protected:
    void SetUp() override {
        // Taken before the base SetUp, because the copies below go from this folder into the one
        // that ContentDir gives afterwards.
        const std::string shipped = engine::Paths::ContentDir() + "/ui/";
        FormTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"BeginPage.json", "Loading.json"})
            fs::copy_file(shipped + name,
                          engine::Paths::Join(engine::Paths::ContentDir(), std::string("ui/") + name),
                          fs::copy_options::overwrite_existing);
        // The forms the page reaches by name stand absent here, whatever an earlier test registered.
        for (const char* name : {"ChooseSavePanel", "OfflinePanel"}) UIFormType::Unregister(name);
        // Registration comes after the templates are copied, so both are in place before a test
        // opens either form.
        BeginPage::RegisterType();
        Loading::RegisterType();
        // These values live in statics and singletons that outlast a test, so each test has to set
        // them back itself.
        GameMgr::IsLoaded = false;
        GameMgr::Instance()->SetGotOfflineOver(false);
        ProfileMgr::Instance()->SetPlayerSave(nullptr);
        // The game manager installs itself on waking; the forms here talk to the fixture's.
        Halvoran::IGameMgr::Install(&gameMgr);
        // The hook reads the member on each call, so a test can bring the network up halfway by
        // setting internet to true. The second hook counts how often the page asks for the time.
        GameMgrHooks::hasInternet = [this] { return internet; };
        GameMgrHooks::refreshNetworkTime = [this] { ++refreshes; };
    }
    void TearDown() override { FormTest::TearDown(); }
    static bool Active(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    // The flag that closing the title page has to raise sooner or later; while it is false, the
    // tests take saving as not yet allowed.
    static bool CanSave() { return GameMgr::Instance()->GotOfflineOver(); }
    // The parameter is unused and lets a test write Close(OpenForm<BeginPage>()), where the page
    // is opened as the argument is evaluated, before the body closes it.
    void Close(BeginPage*) {
        ui->Close<BeginPage>();
        Frames(1);
    }

    // Offline by default, so a living save waits unless the test says otherwise.
    bool internet = false;
    int refreshes = 0;
};

TEST_F(TitlePageTest, TheFirstTapShowsTheSecondViewAndTheEntriesAndTheChooserHidesTheLogos) {
    BeginPage* page = OpenForm<BeginPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Canvas()->sortingOrder(), BeginPage::kSortingOrder);
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(page->m_ClickTipText->text(), "点击任意处开始");
    EXPECT_EQ(page->m_ClickTipRectTransform->anchoredPosition(), (engine::Vector2{0, -666}));
    // The page starts on the foreign view alone; the domestic view and the entry buttons must stay
    // hidden until the first tap.
    EXPECT_TRUE(Active(page->m_ForeignLoadingRectTransform));
    EXPECT_FALSE(Active(page->m_DomesticLoadingRectTransform));
    EXPECT_FALSE(Active(page->m_ManualEntryButton));
    EXPECT_FALSE(Active(page->m_PrivicayButton));

    // Started before the tap, because the request for the chooser is logged while the tap is
    // handled.
    engine::LogCapture log;
    Tap(page->m_ForeignBkgMaskButton->gameObject());
    EXPECT_FALSE(Active(page->m_ForeignLoadingRectTransform));
    EXPECT_TRUE(Active(page->m_DomesticLoadingRectTransform));
    EXPECT_TRUE(Active(page->m_ManualEntryButton));
    EXPECT_TRUE(Active(page->m_AchieveEntryButton));
    // The first tap also asks for the network time, exactly once.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(log.Contains("BeginPage: the form ChooseSavePanel is not registered; skipped"))
        << "the chooser is asked for by name";
    EXPECT_TRUE(Active(page->m_LogoRectTransform));

    // Sent by hand here, since the chooser is not registered in this fixture and cannot open.
    ui->SendUIMessage("BeginPageHideInfo", std::any());
    EXPECT_FALSE(Active(page->m_LogoRectTransform));
    EXPECT_FALSE(Active(page->m_Logo_TCRectTransform));
    EXPECT_FALSE(Active(page->m_FeijianRectTransform));
    EXPECT_FALSE(Active(page->m_ClickTipRectTransform));
}

TEST_F(TitlePageTest, OnlyTheLogoOfTheCurrentChineseShows) {
    struct Case {
        Language language;
        bool simplified, traditional;
    };
    // Simplified and traditional Chinese each have a logo of their own; English shows neither.
    const Case cases[] = {{Language::ChineseSimplified, true, false},
                          {Language::ChineseTraditional, false, true},
                          {Language::English, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        CoreMain::Loc->SetLanguage(c.language);
        // OnInit runs once per instance: each case needs a new page.
        ui->Release<BeginPage>();
        BeginPage* page = OpenForm<BeginPage>();
        ASSERT_NE(page, nullptr);
        // The logos are looked at after the first tap, when the second view is up.
        Tap(page->m_ForeignBkgMaskButton->gameObject());
        EXPECT_EQ(Active(page->m_LogoRectTransform), c.simplified);
        EXPECT_EQ(Active(page->m_Logo_TCRectTransform), c.traditional);
        ui->Close<BeginPage>();
    }
}

TEST_F(TitlePageTest, TheSecondTapStoresThePrivacyChoiceAndLocksTheToggle) {
    BeginPage* page = OpenForm<BeginPage>();
    ASSERT_NE(page, nullptr);
    Tap(page->m_ForeignBkgMaskButton->gameObject());
    // Switched off so that the value to store is 0. The read below falls back to -1, so a 0 must
    // really have been written.
    page->m_AgreePrivicayTogToggle->SetIsOn(false);
    Tap(page->m_BkgMaskButton->gameObject());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AgreedPrivicay", -1), 0);
    // Once stored, the choice can no longer be changed on this page.
    EXPECT_FALSE(page->m_AgreePrivicayTogToggle->interactable());
}

TEST_F(TitlePageTest, ClosingWithoutALivingSaveLetsTheGameSaveAtOnce) {
    struct Case {
        const char* name;
        bool hasSave, dead, samsara;
    };
    // Three ways to have no living player: no save at all, a dead one, and one in samsara. None of
    // them has an offline reward to wait for.
    const Case cases[] = {
        {"empty slot", false, false, false}, {"dead", true, true, false}, {"reborn", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left the flag true, which would let this one succeed without the page
        // doing anything.
        GameMgr::Instance()->SetGotOfflineOver(false);
        std::shared_ptr<PlayerLogic> save;
        if (c.hasSave) {
            save = std::make_shared<PlayerLogic>();
            save->SetIsDead(c.dead);
            save->SetIsInSamsara(c.samsara);
        }
        ProfileMgr::Instance()->SetPlayerSave(save);
        Close(OpenForm<BeginPage>());
        // Close steps a single frame, so the flag must be raised on closing and not after a wait.
        EXPECT_TRUE(CanSave());
        EXPECT_FALSE(TimePaused());
    }
}

TEST_F(TitlePageTest, ALivingSaveWaitsForNetworkTimeThenOpensTheOfflineReward) {
    UIFormType::Register<StandInForm>();
    // A new player is neither dead nor in samsara, so closing the page starts the wait for network
    // time.
    ProfileMgr::Instance()->SetPlayerSave(std::make_shared<PlayerLogic>());
    Close(OpenForm<BeginPage>());
    Seconds(2);
    // Still offline after 2 s: the wait neither gives up this early nor lets the game save in the
    // meantime.
    EXPECT_FALSE(CanSave());
    EXPECT_EQ(ui->Get<StandInForm>(), nullptr);

    // The offline reward is reached by its name.
    UIFormType::Unregister("StandInForm");
    engine::LogCapture log;
    internet = true;
    // Two frames are enough for the waiting page to notice the network, although it is already
    // closed.
    Frames(2);
    EXPECT_TRUE(log.Contains("BeginPage: the form OfflinePanel is not registered; skipped"));
    EXPECT_TRUE(CanSave()) << "a game without the reward form must not refuse saving for good";
}

TEST_F(TitlePageTest, WithoutNetworkTimeTheOfflineRewardIsSettledAsNothingGranted) {
    ProfileMgr::Instance()->SetPlayerSave(std::make_shared<PlayerLogic>());
    Close(OpenForm<BeginPage>());
    engine::LogCapture log;
    // One second short of the limit nothing is settled yet; the 2 s that follow end one second
    // past it. The network stays down throughout.
    Seconds(BeginPage::kInternetWaitSeconds - 1);
    EXPECT_FALSE(CanSave());
    Seconds(2);
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(log.Contains("BeginPage: no network time; the offline reward is settled as nothing granted"));
}

TEST_F(TitlePageTest, TheLoadingFormRunsItsActionOnceShownAndClosesAfterTheLoad) {
    struct Case {
        const char* name;
        double loadSeconds;      // after the fade
        double closedBySeconds;  // after the fade
    };
    // A load within 1 s closes at the first check; a longer one at the next 0.2 s check.
    const Case cases[] = {{"short load", 0.5, 1.0}, {"load of 1.5 s", 1.5, 1.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // True means that a load is in progress: the form stays open while it is set and closes
        // after it turns false.
        GameMgr::IsLoaded = true;
        int ran = 0;
        // Stored as a std::function on purpose. An any gives its value back only as the exact type
        // put in, and a bare lambda has a type of its own.
        std::function<void()> action = [&] { ++ran; };
        ui->Open<Loading>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, std::any(action));
        Frames(1);
        Loading* form = ui->Get<Loading>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Canvas()->sortingOrder(), Loading::kSortingOrder);
        EXPECT_EQ(form->m_LoadTextText->text(), "加載中.");
        // The action must wait for the fade to finish, so that the work starts behind a fully
        // visible form.
        EXPECT_EQ(ran, 0);
        Seconds(Loading::kFadeSeconds + 0.05);
        EXPECT_EQ(ran, 1);
        EXPECT_FLOAT_EQ(form->m_LoadingCanvasGroup->alpha(), 1.0f);
        Seconds(c.loadSeconds);
        GameMgr::IsLoaded = false;
        // Together with the 0.05 s spent above, this stops 0.05 s before the expected closing: at
        // 0.95 s for the short load and 1.55 s for the long one. The next 0.2 s go past it.
        Seconds(c.closedBySeconds - c.loadSeconds - 0.1);
        EXPECT_NE(ui->Get<Loading>(), nullptr);
        Seconds(0.2);
        EXPECT_EQ(ui->Get<Loading>(), nullptr);
        EXPECT_FLOAT_EQ(form->m_LoadingCanvasGroup->alpha(), 0.0f);
        EXPECT_EQ(ran, 1);
    }
}

TEST_F(TitlePageTest, TheLoadingCaptionCyclesItsDotsWhileTheLoadGoesOn) {
    // Never set back to false in this test, so the caption can be watched without the form
    // closing.
    GameMgr::IsLoaded = true;
    Loading* form = OpenForm<Loading>();
    ASSERT_NE(form, nullptr);
    // The extra 0.05 s puts each sample between two of the 0.2 s steps, so a frame more or less
    // does not change the text read.
    Seconds(Loading::kFadeSeconds + 1.05);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(form->m_LoadTextText->text());
        Seconds(0.2);
    }
    // Three texts in turn: the fourth sample is the first one again.
    EXPECT_EQ(seen, (std::vector<std::string>{"加載中.", "加載中..", "加載中...", "加載中."}));
    EXPECT_NE(ui->Get<Loading>(), nullptr) << "a load that never ends keeps the form open";
}

TEST_F(TitlePageTest, TheAutoCaptionCyclesEveryFourTenthsUntilItIsHidden) {
    engine::GameObject* go = engine::CreateUIObject("Caption");
    auto* text = go->AddComponent<engine::Text>();
    auto* caption = go->AddComponent<Halvoran::AutoLoadingText>();
    Frames(1);
    // One dot is only the starting text. The cycle itself runs over two, three and four dots, so
    // one dot does not come back.
    EXPECT_EQ(text->text(), "加載中.");
    ASSERT_EQ(caption->infos.size(), 3u);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Seconds(Halvoran::AutoLoadingText::kStepSeconds);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"加載中..", "加載中...", "加載中....", "加載中.."}));
    go->SetActive(false);
    // Had the cycle gone on, the second after showing again would hold two steps of 0.4 s and move
    // the text from two dots to four.
    Seconds(1);
    go->SetActive(true);
    Seconds(1);
    EXPECT_EQ(text->text(), "加載中..") << "the cycle ended for good when hidden";
}

}  // namespace
}  // namespace dialog_tests
