// The player status display: its first set-up, the practice click with its gates, the experience limit,
// the bow-fragment count, the level entry the practice tips fly to, and the texts of its change handlers.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/IConfigQueryContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributeInfo.h"
#include "game/character/AttributeWnd.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/PlayerStatusWnd.h"
#include "game/mainui/PracticeTip.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using namespace Halvoran;
namespace fs = std::filesystem;
using Corvane::Framework::Runtime::CoreMain;

// Drives the status form through the UI messages and player events it listens to, then reads back
// its rows, texts, toasts and the player's own counters. The suite start notes the content
// directory and loads the tables once; the set-up of each test then copies templates from that
// noted directory into the one ContentDir names at that point, installs a fresh player and opens
// the form. The player has to be current before the form opens, and the rows need some frames
// before a test may touch them. Clicks go in as the practice message rather than as taps, so the
// gates can be tried one at a time.
std::string& ShippedDir() {
    static std::string dir;
    return dir;
}

// The shipped status form with its row and tip templates over the dialog fixture, the shipped tables, a
// fresh account record and a living player at level 0 with room for experience. The life's click count
// and the bow-fragment event are recorded through the display's hooks; the year clock stands.
class PlayerStatusWndTest : public FormTest {
protected:
    static void SetUpTestSuite() {
        // Noted before any test's set-up runs, so the copies in SetUp have a source that does not
        // depend on what ContentDir names later.
        ShippedDir() = engine::Paths::ContentDir();
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(engine::Paths::Join(ShippedDir(), "config"), errors))
            << (errors.empty() ? "" : errors.front());
    }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    // The order matters: the base set-up comes first, then the templates, the account record and
    // hooks, then the player, and the form last, since it reads all of them as it opens.
    void SetUp() override {
        FormTest::SetUp();
        // Overwriting lets the copy succeed when the target directory already holds a template of
        // that name; without the option copy_file would throw.
        for (const char* file : {"ui/PlayerStatusWnd.json", "ui/AttributeInfo.json", "ui/PracticeTip.json"})
            fs::copy_file(fs::path(ShippedDir()) / file, fs::path(engine::Paths::ContentDir()) / file,
                          fs::copy_options::overwrite_existing);
        // Drops the account record, so AccountClicks starts from zero in each test whatever an
        // earlier one clicked.
        GeneralInfoLogic::SetInstance(nullptr);
        GameQueryContext::Install();
        GameMgrHooks::Reset();
        // With this flag down the year clock stands, so no test sees life time move by itself. The
        // year clock test raises it again.
        GameMgr::Inited = false;
        // The gate lives on a singleton, so it is opened here in case an earlier test left it
        // shut.
        GameMgr::Instance()->SetCanGetPracticeInc(true);

        player = std::make_shared<PlayerLogic>();
        player->SetLifeTimeLimit(100);
        player->SetLifeTime(50);
        // A limit far above what a few clicks give, so only the tests that lower it ever meet the
        // limit.
        player->SetExpLimit(1e6);
        PlayerLogic::SetCurrent(player);
        PlayerStatusWnd::RegisterType();
        form = OpenForm<PlayerStatusWnd>();
        ASSERT_NE(form, nullptr);
        // Six rows at one a frame need at least six frames; ten leave a margin for the start
        // actions that follow the last row.
        Frames(10);  // a row a frame
        ASSERT_EQ(form->attributeInfos.size(), 6u);
    }
    void TearDown() override {
        // The character window the portrait opens makes its rows a frame each.
        Frames(30);
        // Stopped before the base tear-down, so that no coroutine a form started goes on running
        // into the next test.
        CoroutineManager::StopAllCo();
        FormTest::TearDown();
    }

    // Sends the message the form treats as a practice tap, with the touch point as a Vector3. The
    // point 540, 960 lands on the origin of the form's canvas, as the touch point test shows.
    void Click() {
        ui->SendUIMessage("PlayerStatusWndPracticeClick", std::any(engine::Vector3{540, 960, 0}));
    }
    // The setting is stored as an integer, 1 or 0. With it on, the gain travels with a tip and
    // arrives late; with it off, the click adds it straight away.
    void SetClickEffect(bool on) { CoreMain::Setting->SetInt("ClickEffect", on ? 1 : 0); }
    // The experience one click gives now.
    double Gain() const { return player->GetCurPracticeInc() * player->ClickRate(); }
    int AccountClicks() const { return GeneralInfoLogic::Instance()->ClickCount(); }
    static std::string Text(engine::Text* text) { return text ? text->text() : "<none>"; }

    std::shared_ptr<PlayerLogic> player;
    PlayerStatusWnd* form = nullptr;
    int LifeClicks() const { return player->ClickCount(); }
};

// Checks the order as well as the presence of the rows: each sits 63 units below the one before,
// so row 5, MoneyInc, stands at y = -315.
TEST_F(PlayerStatusWndTest, TheFormShowsThePlayerOnceItsRowsAreMadeAndDrawsAt9000) {
    EXPECT_EQ(form->Canvas()->sortingOrder(), PlayerStatusWnd::kSortingOrder);
    const char* names[] = {"Exp", "ExpInc", "Life", "LifeInc", "Money", "MoneyInc"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        AttributeInfo* row = form->Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject()->name(), names[i]);
        EXPECT_EQ(row->gameObject()->transform()->parent(), form->m_AttributeGroupRect);
        EXPECT_EQ(engine::RectTransform::Of(row->gameObject())->anchoredPosition(),
                  (engine::Vector2{-65, -63.0f * static_cast<float>(i)}));
    }
    // The start actions ran after the last row: the rows show the player's values.
    EXPECT_EQ(Text(form->Row(2)->txtValue), "50年");
    EXPECT_EQ(Text(form->m_SectValueText), "宗门：无");
    // Only checked for not being empty here, since the level name comes from the tables; the badge
    // test compares the exact name.
    EXPECT_FALSE(Text(form->m_LvIconLvIconInfo->txtLvInfo).empty());
}

TEST_F(PlayerStatusWndTest, ATapRisesAsATipAndTheExperienceArrivesWhenItLands) {
    // Both figures are read before the click, so the later comparisons do not depend on anything
    // the click itself changes.
    const double gain = Gain();
    const double before = player->Exp();
    Click();
    Frames(3);
    EXPECT_DOUBLE_EQ(player->Exp(), before) << "the tip is still on its way";
    PracticeTip* tip = engine::GameObject::FindObjectOfType<PracticeTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Text(tip->info), "+" + GameMgr::GetValueChineseString(gain, true, 2));
    // Long enough for the rise, the flight and the fade. The gain is handed over at the end of
    // that path, which is why nothing had arrived after three frames.
    Seconds(1.5);
    EXPECT_DOUBLE_EQ(player->Exp(), before + gain);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<PracticeTip>(), nullptr) << "the tip is gone";
    EXPECT_EQ(AccountClicks(), 1);
    EXPECT_EQ(LifeClicks(), 1);
}

TEST_F(PlayerStatusWndTest, WithTheClickEffectOffTheExperienceArrivesAtOnceAndSpeedUpDoublesIt) {
    SetClickEffect(false);
    player->SetClickRate(3);
    // Taken after the click rate is set, since the rate is a factor of the gain, and before the
    // speed-up, so it stays the plain amount for one click.
    const double gain = Gain();
    Click();
    EXPECT_DOUBLE_EQ(player->Exp(), gain);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<PracticeTip>(), nullptr);
    player->SetSpeedUpLeftTime(5);
    Click();
    // The first click gave one gain and the second, under the speed-up, two, so the total is three
    // gains from a start of zero.
    EXPECT_DOUBLE_EQ(player->Exp(), gain + 2 * gain);
}

// Each case changes one condition on top of a tap that would count, and the experience, the
// account count and the life count must agree on the outcome. A gate that stopped the experience
// but still counted the click would fail here.
TEST_F(PlayerStatusWndTest, TapsThatMustNotCountAddNothing) {
    SetClickEffect(false);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool counts;
    };
    engine::GameObject* other = engine::CreateUIObject("btnOther");
    other->AddComponent<engine::Button>();
    // This object has a Button too, yet a tap with it selected counts. The advance button and the
    // object named ClickPractice are the exceptions to the rule that a selected button swallows
    // the tap.
    engine::GameObject* advance = form->m_btnAdvancedButton->gameObject();
    engine::GameObject* practice = engine::CreateUIObject("ClickPractice");
    practice->AddComponent<engine::Button>();
    // No Button is added, so a selected object alone does not block the tap.
    engine::GameObject* plain = engine::CreateUIObject("Backdrop");
    auto select = [](engine::GameObject* go) { engine::EventSystem::current()->SetSelectedGameObject(go); };
    const std::vector<Case> cases = {
        {"practice gain blocked", [] { GameMgr::Instance()->SetCanGetPracticeInc(false); }, false},
        {"in battle", [] { BattleMgr::Instance()->SetIsInBattle(true); }, false},
        {"on another button", [&] { select(other); }, false},
        {"on the advance button", [&] { select(advance); }, true},
        {"on the practice surface", [&] { select(practice); }, true},
        {"on something without a button", [&] { select(plain); }, true},
        {"the player is dead", [&] { player->SetIsDead(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The baselines are read after the case is arranged, so only the click itself can account
        // for a difference.
        const double exp = player->Exp();
        const int account = AccountClicks(), life = LifeClicks();
        Click();
        EXPECT_EQ(player->Exp() > exp, c.counts);
        EXPECT_EQ(AccountClicks() - account, c.counts ? 1 : 0);
        EXPECT_EQ(LifeClicks() - life, c.counts ? 1 : 0);
        // Back to a tap that counts.
        GameMgr::Instance()->SetCanGetPracticeInc(true);
        BattleMgr::Instance()->SetIsInBattle(false);
        // All gates are reopened after each case, not just the one that was shut, so the cases can
        // be reordered or extended without affecting one another.
        select(nullptr);
        player->SetIsDead(false);
    }
}

TEST_F(PlayerStatusWndTest, AtTheExperienceLimitBelowTheTopLevelATapOnlyWarns) {
    SetClickEffect(false);
    player->SetExpLimit(100);
    // Experience equal to the limit already counts as full; it does not have to go beyond it.
    player->SetExp(100);
    Click();
    EXPECT_DOUBLE_EQ(player->Exp(), 100);
    ASSERT_EQ(toasts.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
    // rest of the warning's wording free.
    EXPECT_EQ(toasts[0].info.rfind("修为已满", 0), 0u) << toasts[0].info;
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(AccountClicks(), 0);
    EXPECT_EQ(LifeClicks(), 0);
}

TEST_F(PlayerStatusWndTest, AtTheTopLevelOrWithTheWarningSilencedTapsAtTheLimitGoOn) {
    SetClickEffect(false);
    struct Case {
        const char* name;
        int level;
        bool silenced;
    };
    // Levels count from zero, so the highest one is the number of level names less one.
    const int top = ConfigDataMgr::GetPracticeLvNameCount() - 1;
    for (const Case& c : {Case{"top level", top, false}, Case{"warning silenced", 0, true}}) {
        SCOPED_TRACE(c.name);
        // The level is set before the limit and the experience, so those two hold at the click
        // whatever a change of level does to them. The second case also puts the level back to 0.
        player->SetHighLv(c.level);
        ui->SendUIMessage("PlayerStatusWndChangeShowTipState", std::any(c.silenced));
        player->SetExpLimit(100);
        player->SetExp(100);
        // Clears what the arranging may have shown, so an entry found below can come only from the
        // click.
        toasts.clear();
        const int account = AccountClicks();
        Click();
        EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(AccountClicks(), account + 1);
        // Whether the gain sticks is the player's rule: beyond the limit only at the top level.
        if (c.level == top) {
            EXPECT_GT(player->Exp(), 100);
        }
    }
}

TEST_F(PlayerStatusWndTest, EveryFiveHundredthClickOfTheLifeTriggersTheBowFragmentOnce) {
    SetClickEffect(false);
    player->SetHasTriggerArchery(true);
    engine::LogCapture log;
    const auto rolls = [&log] { return log.Count(engine::LogLevel::Debug, "bow fragment 3 rolls"); };
    // Starting at 496, three clicks reach 499 and roll nothing, and the fourth reaches 500 and
    // rolls. Another 499 clicks reach 999 without a roll, and the next one makes 1000 and the
    // second roll.
    player->SetClickCount(496);
    for (int i = 0; i < 3; ++i) Click();
    EXPECT_EQ(rolls(), 0) << "up to 500";
    Click();
    EXPECT_EQ(rolls(), 1);
    for (int i = 0; i < 499; ++i) Click();
    EXPECT_EQ(rolls(), 1);
    Click();
    EXPECT_EQ(rolls(), 2) << "the 1000th";
}

TEST_F(PlayerStatusWndTest, EveryClickCountsForTheLifeAndTheAccountAndFiresTheCountEvent) {
    SetClickEffect(false);
    std::vector<int> seen;
    player->OnClickCount.AddListener([&](int n) { seen.push_back(n); });
    for (int i = 0; i < 3; ++i) Click();
    // The event carries the running total, not a step of one, and fires once for each click in
    // order.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(AccountClicks(), 3);
}

TEST_F(PlayerStatusWndTest, TipsFlyToTheExperienceRowWhileItIsShownElseToNothing) {
    std::vector<engine::Transform*> targets;
    // The callback is declared with its exact type because std::any hands a value back only under
    // the type it was stored as; a bare lambda in the message would not be recognised as a
    // MoveTipCallback.
    PracticeTip::MoveTipCallback record = [&](engine::Transform* t) { targets.push_back(t); };
    ui->SendUIMessage("PlayerStatusWndMoveToLvPos", std::any(record));
    form->Row(0)->gameObject()->SetActive(false);
    ui->SendUIMessage("PlayerStatusWndMoveToLvPos", std::any(record));
    // Two entries prove that the callback is answered both times. A hidden row gives null instead
    // of no call, which a waiting tip needs in order to fade where it stands.
    EXPECT_EQ(targets, (std::vector<engine::Transform*>{form->Row(0)->transform(), nullptr}));
}

TEST_F(PlayerStatusWndTest, AHiddenExperienceRowStillLetsTheTipHandItsGainOver) {
    form->Row(0)->gameObject()->SetActive(false);
    const double gain = Gain();
    Click();
    // Without a target the tip skips its flight, so it finishes sooner than in the shown case and
    // 1.2 s is enough.
    Seconds(1.2);
    EXPECT_DOUBLE_EQ(player->Exp(), gain);
}

// Each case makes one change and reads one text straight afterwards with no frame between, so the
// handlers have to write at once.
TEST_F(PlayerStatusWndTest, TheChangeHandlersWriteTheirTexts) {
    auto sect = std::make_shared<SectLogic>();
    sect->SetName("青云宗");
    struct Case {
        const char* name;
        std::function<void()> change;
        engine::Text* text;
        std::string expected;
    };
    // The order of the two sect cases matters: the text starts as the one for no sect, so only
    // after a sect was shown does the second case prove that it is written again. Fractions are
    // cut, not rounded, so 12.7 gives 12 and 1234.9 gives 1234.
    const std::vector<Case> cases = {
        {"total life, whole years", [&] { player->SetTotalLifeTime(12.7); }, form->m_TotalLifeValueText,
         "12年"},
        {"name", [&] { player->SetName("李逍遥"); }, form->m_NameText, "李逍遥"},
        {"renown, rounded down", [&] { player->SetRenown(1234.9); }, form->m_RenownValueText, "1234"},
        {"a sect", [&] { player->SetSectLogic(sect); }, form->m_SectValueText, "宗门：青云宗"},
        {"no sect", [&] { player->SetSectLogic(nullptr); }, form->m_SectValueText, "宗门：无"},
        {"standpoint", [&] { player->OnStandPoint.Invoke(Config::StandPoint::Evil); },
         form->m_StandPointValueText, "立场：" + ItemEnum::GetStandPointLv(Config::StandPoint::Evil)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(Text(c.text), c.expected);
    }
}

TEST_F(PlayerStatusWndTest, ANewLevelRefreshesTheBadge) {
    player->SetHighLv(4);
    // The expected name is looked up in the same tables the form uses, so a change to the level
    // names does not break the test.
    EXPECT_EQ(Text(form->m_LvIconLvIconInfo->txtLvInfo), ConfigDataMgr::GetPracticeLvNameByLv(4, 0));
    EXPECT_EQ(form->m_LvIconLvIconInfo->txtLvInfo->color(), form->GetColorByHtmlStr("#E9E1FB"));
}

TEST_F(PlayerStatusWndTest, TheYearClockRunsFromTheFormsFirstSetUp) {
    // SetUp opened the form with this flag down. Raising it now, with no further set-up of the
    // form, shows that the clock was already running and only waiting for the flag.
    GameMgr::Inited = true;
    GameMgr::IsLoaded = false;
    const double years = player->TotalLifeTime();
    // Just over two seconds must give exactly one year; this is the same rate at which the save
    // chooser turns 600 seconds into 300 years.
    Seconds(2.1);
    EXPECT_DOUBLE_EQ(player->TotalLifeTime(), years + 1);
}

TEST_F(PlayerStatusWndTest, TheBagFormThatIsNotBuiltYetIsSkippedQuietlyOnClose) {
    // A build without the bag: the status window still closes; a bag never built was never open, so closing
    // it has nothing to tell.
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Unregister("AirBag");
    // Capturing starts after the form type is unregistered, so only lines written by the close are
    // examined.
    engine::LogCapture log;
    ui->Close<PlayerStatusWnd>();
    Frames(2);
    EXPECT_FALSE(log.Contains("the form AirBag is not registered")) << log.Dump();
}

TEST_F(PlayerStatusWndTest, ThePortraitClicksAndOpensTheCharacterWindowForThePlayer) {
    // This window's templates are not among those SetUp copies, so they have to be in place before
    // the tap that opens it.
    for (const char* file : {"ui/AttributeWnd.json", "ui/AttrInfo.json"})
        fs::copy_file(fs::path(ShippedDir()) / file, fs::path(engine::Paths::ContentDir()) / file,
                      fs::copy_options::overwrite_existing);
    AttributeWnd::RegisterType();
    engine::LogCapture log;
    Tap(form->m_HeadIconImage->gameObject());
    Frames(3);
    // The exact list means that one sound was played and no other, even though a window opened as
    // well.
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    auto* wnd = ui->Get<AttributeWnd>();
    ASSERT_NE(wnd, nullptr);
    // Compares pointers, so the window must hold this very player and not a copy with equal
    // values. The cast only brings both sides to the same pointer type.
    EXPECT_EQ(wnd->CurCharacter(), std::static_pointer_cast<CharacterLogic>(player));
    ui->Close<AttributeWnd>();
    Frames(3);
}

TEST_F(PlayerStatusWndTest, ABreakthroughAdvancesThePlayerAndRefreshesTheLifeGrowthRow) {
    const int level = player->HighLv();
    ui->SendUIMessage("PlayerStatusWndPlayerAdvance", std::any());
    EXPECT_EQ(player->HighLv(), level + 1);
    // The expected text is built from the player's value after the advance, so a row still showing
    // the growth of the old level would not match if the two differ.
    EXPECT_EQ(Text(form->Row(3)->txtValue),
              GameMgr::GetValueChineseString(player->GetCurValue(Config::AttributeType::LifeTimeIncSpeed),
                                             true, 2) +
                  "/年");
}

TEST_F(PlayerStatusWndTest, TouchPointsLandInTheFormsCanvasSpace) {
    // The point 540, 960 maps to the origin, and moving 100 right and 100 down gives 100, -100, so
    // here one touch unit is one canvas unit and y is not flipped.
    EXPECT_EQ(form->GetPositionByTouchPoint(false, 540, 960), (engine::Vector2{0, 0}));
    EXPECT_EQ(form->GetPositionByTouchPoint(true, 640, 860), (engine::Vector2{100, -100}))
        << "no object is tagged as the UI camera";
}

// Needs no form, since the function is static, and so runs outside the fixture. Values equal to a
// bound come back unchanged.
TEST(PlayerStatusWndLimit, JudgeLimitHelpClampsTestingTheUpperBoundFirst) {
    struct Case {
        double pre, min, max, expected;
    };
    // In the last row 5 is above the upper bound 2, so the result is 2. Testing the lower bound
    // first would find 5 below 8 and return 8.
    const Case cases[] = {{5, 0, 10, 5},
                          {-1, 0, 10, 0},
                          {11, 0, 10, 10},
                          {0, 0, 10, 0},
                          {10, 0, 10, 10},
                          // crossed bounds: the upper one wins
                          {5, 8, 2, 2}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PlayerStatusWnd::JudgeLimitHelp(c.pre, c.min, c.max), c.expected) << c.pre;
}

}  // namespace
}  // namespace dialog_tests
