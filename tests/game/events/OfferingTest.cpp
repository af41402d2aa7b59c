// Offerings on the shipped tables and templates: what an offering costs and whom it refuses, the drawn
// outcome with its toast, the window's buff rows counting the years down, and the temple with its money
// texts, its animation and its back-key entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventBuffUI.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/events/SacrificeBuffUI.h"
#include "game/events/SacrificeParas.h"
#include "game/events/SacrificeRules.h"
#include "game/events/SacrificeWnd.h"
#include "game/events/TemplePanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::PlayerLogic;
using Halvoran::SacrificeBuffLogic;
using Halvoran::SacrificePara;
using Halvoran::SacrificeWnd;
using Halvoran::TemplePanel;
using Halvoran::TipType;
using Halvoran::Config::ConsumableType;
using Halvoran::Config::SacrificeRewardType;
using Halvoran::Config::SacrificeType;
namespace SacrificeRules = Halvoran::SacrificeRules;

// Fixture for the offering tests: the tables are loaded once for the suite, while each test gets
// its own account and player, so money, buffs and the cool-down do not carry over. The base form
// fixture supplies the toasts, the UI, the game manager and the clock that the tests drive by
// hand.
class OfferingTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    // The base goes first, as the rest builds on what it prepares. The player is made current
    // before the query context is installed. The fixture keeps its own pointers to account and
    // player, so a test can set them up directly.
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SacrificeWnd.json", "ui/TemplePanel.json", "ui/SacrificeBuffUI.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        Halvoran::GameQueryContext::Install();
    }
    // The three frames run while player and forms are still in place, so work a test left for
    // later frames can end there. The save is taken from the profile manager before the base
    // clears up.
    void TearDown() override {
        Frames(3);
        Halvoran::ProfileMgr::Instance()->SetPlayerSave(nullptr);
        FormTest::TearDown();
    }

    // May return null if the form does not open, so callers assert on the result before they touch
    // its fields.
    SacrificeWnd* OpenWnd() {
        SacrificeWnd* wnd = OpenForm<SacrificeWnd>();
        Frames(2);
        return wnd;
    }
    // A blessing: every one open to a beginner leaves a timed favour.
    std::shared_ptr<SacrificeBuffLogic> Bless() {
        // SetIsGood(true) settles the kind of outcome beforehand; which blessing comes is still up
        // to the draw. The result is the first offering buff on the player, or null if there is
        // none.
        SacrificeRules::GetSacrificeReward(SacrificePara().SetType(SacrificeType::Temple).SetIsGood(true));
        Frames(3);
        for (const auto& buff : player->Buffs())
            if (auto offering = std::dynamic_pointer_cast<SacrificeBuffLogic>(buff)) return offering;
        return nullptr;
    }
    // A null text gives a marker string, so a text missing from a template fails the comparison
    // readably instead of crashing the run.
    static std::string Shown(engine::Text* text) { return text ? text->text() : "<no text>"; }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
};

// The rows sit on both sides of the limit: 1000 passes and 999 is refused. Each refused row holds
// 5000 of the other good, so a check of the wrong one would let it pass. Renown passes with no
// money and 500 years, and without a toast.
TEST_F(OfferingTest, AnOfferingAsksForAThousandOfWhatIsOffered) {
    struct Case {
        ConsumableType type;
        double money, life;
        bool affordable;
        const char* toast;
    };
    const Case cases[] = {
        {ConsumableType::Money, 1000, 500, true, nullptr},
        {ConsumableType::Money, 999, 5000, false, "灵石不足1000，神明不肯收下"},
        {ConsumableType::Life, 0, 1000, true, nullptr},
        {ConsumableType::Life, 5000, 999, false, "寿元不足1000年，献不出这份寿元"},
        {ConsumableType::Renown, 0, 500, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        toasts.clear();
        player->SetMoney(c.money);
        // The limit goes in before the lifetime and lies above the largest lifetime in the table,
        // 5000.
        player->SetLifeTimeLimit(10000);
        player->SetLifeTime(c.life);
        EXPECT_EQ(SacrificeRules::Judge(c.type), c.affordable);
        // Fatal on purpose: toasts[0] below must not be read when no toast came.
        ASSERT_EQ(toasts.size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_EQ(toasts[0].info, c.toast);
            EXPECT_FALSE(toasts[0].needNote);
        }
    }
}

// Seven tenths of 1000 is 700, which leaves 300. For a lifetime of 1500 the cost is 1050, leaving
// 450; a reduction of 50 halves it to 525, leaving 975.
TEST_F(OfferingTest, TheCostIsSevenTenthsWithTheLifetimeReductionRoundedUp) {
    struct Case {
        ConsumableType type;
        double before;
        float reduce;
        double after;
    };
    const Case cases[] = {
        {ConsumableType::Money, 1000, 0, 300},   {ConsumableType::Money, 1001, 0, 301},
        {ConsumableType::Life, 1500, 0, 450},    {ConsumableType::Life, 1500, 50, 975},
        {ConsumableType::Renown, 1500, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        player->SetMoney(c.before);
        player->SetLifeTimeLimit(10000);
        player->SetLifeTime(c.before);
        player->SetReduceSacrificeCost(c.reduce);
        SacrificeRules::TakeCost(*player, c.type);
        // Renown takes the lifetime branch, so its row shows that the lifetime stays at 1500 and
        // does not look at the money.
        const double left = c.type == ConsumableType::Money ? player->Money() : player->LifeTime();
        EXPECT_DOUBLE_EQ(left, c.after);
    }
}

TEST_F(OfferingTest, ALuckyOfferingIsABlessingToastedAndNotedThenTheWeightsDraw) {
    player->SetGoodRateTimes(1);
    // Seven tenths of 5000 is 3500, so 1500 is left before any blessing adds to it.
    player->SetMoney(5000);
    SacrificeRules::Sacrifice(Halvoran::SacrificeTypePara()
                                  .SetConsumableType(ConsumableType::Money)
                                  .SetSacrificeType(SacrificeType::Temple));
    // The single lucky time is used up by this one offering.
    EXPECT_EQ(player->GoodRateTimes(), 0);
    Frames(2);
    // One blessing gives 300 more.
    EXPECT_TRUE(player->Money() == 1500 || player->Money() == 1800) << player->Money();
    EXPECT_TRUE(player->IsSacrificeCd());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, TipType::News);
    EXPECT_TRUE(toasts[0].needNote);
    // rfind with position 0 can match at the very start alone, so this asks whether the text
    // begins with the blessing heading.
    EXPECT_EQ(toasts[0].info.rfind("赐福：", 0), 0u) << toasts[0].info;

    // Without lucky times every kind the temple weighs is drawn, and none comes back empty.
    std::vector<bool> seen(3, false);
    // The draw is called directly, without Sacrifice and without SetIsGood, so the weights decide.
    // The result is random: 200 rounds are there to make it unlikely that a weighted kind stays
    // out. Clearing the toasts each round makes toasts[0] the text of that round.
    for (int i = 0; i < 200; ++i) {
        toasts.clear();
        SacrificeRules::GetSacrificeReward(SacrificePara().SetType(SacrificeType::Temple));
        ASSERT_EQ(toasts.size(), 1u);
        ASSERT_FALSE(toasts[0].info.empty()) << "an outcome without a text";
        if (toasts[0].info.rfind("赐福：", 0) == 0)
            seen[0] = true;
        else if (toasts[0].info.rfind("降罚：", 0) == 0)
            seen[1] = true;
        else
            seen[2] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true));
}

TEST_F(OfferingTest, AnExtraOfferingJoinsTwoOutcomesBySeparator) {
    // At a rate of 100 the test counts on the second outcome coming every time.
    player->SetExtraSacrificeRate(100);
    SacrificeRules::GetSacrificeReward(SacrificePara().SetType(SacrificeType::Temple).SetIsGood(true));
    ASSERT_EQ(toasts.size(), 1u);
    const std::string& text = toasts[0].info;
    const std::string prefix = "赐福：";
    // The search starts behind the first heading and looks for a full-width space followed by
    // another one, so a single blessing cannot satisfy it.
    EXPECT_NE(text.find("　" + prefix, prefix.size()), std::string::npos) << text;
}

// Follows one blessing from its row's first text to its end. The drawn blessing has to last longer
// than three years, since the second step passes the remaining years - 3. For one of 50 years the
// row would read 47 after the first step and the fill would be 3/50 = 0.06.
TEST_F(OfferingTest, ABuffRowCountsTheYearsDownAndGoesWithItsBuff) {
    SacrificeWnd* wnd = OpenWnd();
    ASSERT_NE(wnd, nullptr);
    auto buff = Bless();
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(wnd->buffUis.size(), 1u);
    ASSERT_EQ(wnd->eventBuffs.size(), 1u);
    Halvoran::SacrificeBuffUI* row = wnd->buffUis[0];
    const int years = static_cast<int>(buff->Duration());
    EXPECT_EQ(Shown(row->txtEffect), buff->Desc());
    EXPECT_EQ(Shown(row->txtYears), "剩余" + std::to_string(years) + "年");
    auto* icon = row->gameObject()->Find("BuffIcon")->GetComponent<Halvoran::EventBuffUI>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->CurBuffLogic(), buff);

    player->RefreshCharacterBuff(3);
    EXPECT_EQ(Shown(row->txtYears), "剩余" + std::to_string(years - 3) + "年");
    // The text is checked at once, but the icon's fill only after a little over a second of play.
    Seconds(1.1);
    EXPECT_NEAR(icon->imgProcess->fillAmount(), 3.0f / static_cast<float>(years), 1e-3) << "the passed share";

    // 3 and years - 3 add up to the full duration, so the buff ends exactly here. The frames after
    // it give the window time to drop the row.
    player->RefreshCharacterBuff(static_cast<float>(years - 3));
    Frames(2);
    EXPECT_TRUE(wnd->buffUis.empty());
    EXPECT_TRUE(wnd->eventBuffs.empty());
    EXPECT_EQ(std::find(player->Buffs().begin(), player->Buffs().end(), buff), player->Buffs().end());
    // The test still holds the buff, so its timer is alive and can show that row and icon have
    // both let go.
    EXPECT_EQ(buff->BuffTimer().OnCurTime.listenerCount(), 0);
}

TEST_F(OfferingTest, ARowDestroyedBeforeItsBuffEndsNoLongerListensToItsTimer) {
    SacrificeWnd* wnd = OpenWnd();
    ASSERT_NE(wnd, nullptr);
    auto buff = Bless();
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(wnd->buffUis.size(), 1u);
    const int listening = buff->BuffTimer().OnCurTime.listenerCount();
    // Taken as a starting value because others may listen to the end of the buff as well; the row
    // accounts for just one of them.
    const int finishing = buff->OnFinish.listenerCount();
    EXPECT_EQ(listening, 2) << "the row and its icon";
    engine::GameObject::DestroyImmediate(wnd->buffUis[0]->gameObject());
    EXPECT_EQ(buff->BuffTimer().OnCurTime.listenerCount(), 0);
    EXPECT_EQ(buff->OnFinish.listenerCount(), finishing - 1);
    // Emptied by hand so that the window cannot reach the destroyed row when the buff ends below.
    wnd->buffUis.clear();
    // The buff runs on without its row.
    player->RefreshCharacterBuff(buff->Duration());
    EXPECT_TRUE(buff->IsDone());
}

TEST_F(OfferingTest, ThePlaceButtonsRefuseDuringTheCoolDownAndWithAFullBag) {
    SacrificeWnd* wnd = OpenWnd();
    ASSERT_NE(wnd, nullptr);
    player->SetIsSacrificeCd(true);
    wnd->m_TempleButton->Press();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "神明还在回应上一次祭祀，100年后再来吧");
    EXPECT_EQ(ui->Get<TemplePanel>(), nullptr);

    // The cool-down is lifted first, which leaves the full bag as the reason for the next refusal.
    player->SetIsSacrificeCd(false);
    player->SetBagSlotCount(0);
    toasts.clear();
    wnd->m_TempleButton->Press();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, "背包已满，腾出一个空位再来祭祀");
    EXPECT_EQ(ui->Get<TemplePanel>(), nullptr);

    player->SetBagSlotCount(20);
    wnd->m_TempleButton->Press();
    Frames(2);
    EXPECT_NE(ui->Get<TemplePanel>(), nullptr);
}

TEST_F(OfferingTest, TheLuckyVideoIsOfferedThroughTheAdFormAndThePressAloneGrantsNothing) {
    SacrificeWnd* wnd = OpenWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(Shown(wnd->m_LuckyTimesText), "幸运次数：3（必得赐福）");
    // The capture has to exist before the press to catch what the press logs.
    engine::LogCapture log;
    wnd->m_GetLuckyButton->Press();
    EXPECT_TRUE(log.Contains("ADPanel")) << "the offer goes to the ad form (not registered here)";
    EXPECT_EQ(player->GoodRateTimes(), 3);
    player->SetGoodRateTimes(0);
    EXPECT_EQ(Shown(wnd->m_LuckyTimesText), "幸运次数已用完");
}

TEST_F(OfferingTest, TheTempleShowsTheCostAndFollowsTheMoney) {
    // Set before the form opens, so the first texts come from opening it. The later ones must
    // follow SetMoney at once, as no frame runs in between.
    player->SetMoney(999);
    TemplePanel* temple = OpenForm<TemplePanel>();
    ASSERT_NE(temple, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(Shown(temple->m_CostMoneyText), "灵石不足1000，无法祭祀");
    EXPECT_EQ(Shown(temple->m_MoneyText), "现有灵石：999");
    player->SetMoney(1000);
    EXPECT_EQ(Shown(temple->m_CostMoneyText), "此次祭祀将献出700灵石");
    player->SetMoney(1001);
    EXPECT_EQ(Shown(temple->m_CostMoneyText), "此次祭祀将献出701灵石");
    EXPECT_EQ(Shown(temple->m_MoneyText), "现有灵石：1001");
}

TEST_F(OfferingTest, TheTempleOffersAfterTheAnimationAndCloses) {
    ASSERT_NE(OpenWnd(), nullptr);
    player->SetMoney(1001);
    TemplePanel* temple = OpenForm<TemplePanel>();
    ASSERT_NE(temple, nullptr);
    temple->m_EnterButton->Press();
    Frames(2);
    ASSERT_NE(ui->Get<Halvoran::ProcessAni>(), nullptr);
    EXPECT_DOUBLE_EQ(player->Money(), 1001) << "nothing is taken before the animation ends";
    // Long enough for the animation to end and the offering to follow. 1001 less 700 is 301, or
    // 601 with a blessing of 300.
    Seconds(2.7);
    EXPECT_EQ(ui->Get<TemplePanel>(), nullptr);
    EXPECT_TRUE(player->Money() == 301 || player->Money() == 601) << "700 taken, a blessing may give 300";
    EXPECT_TRUE(player->IsSacrificeCd());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0) << "the temple's back-key entry is gone";
}

TEST_F(OfferingTest, TheTempleTakesOffTheBackKeyEntryItPushedHoweverItCloses) {
    // The exit action puts an entry at the bottom of the stack, so the depth is 1 without the
    // temple and 2 with it. Closing must remove the temple's entry and leave the other.
    gameMgr.SetExitGameAction([] {});
    for (const char* how : {"close button", "back key", "close button again"}) {
        SCOPED_TRACE(how);
        TemplePanel* temple = OpenForm<TemplePanel>();
        ASSERT_NE(temple, nullptr);
        EXPECT_EQ(gameMgr.ExitStack().Depth(), 2);
        // Turned into a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(how) == "back key")
            gameMgr.ExitStack().PressBack();
        else
            temple->m_CloseButton->Press();
        Frames(2);
        EXPECT_EQ(ui->Get<TemplePanel>(), nullptr);
        EXPECT_EQ(gameMgr.ExitStack().Depth(), 1) << "the entry below stays";
        EXPECT_FALSE(TimePaused());
    }
}

}  // namespace
}  // namespace dialog_tests
