// The secret area's entry: the checks that keep a player out, the price, the catch-pet guide before the first
// search, and a search that starts at once once the guide is seen.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/FindPetPanel.h"
#include "game/home/PetLogic.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::FindPetPanel;

// The tables are loaded once for the suite, while the player, account data and forms are made anew
// for each test.
class FindPetPanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/FindPetPanel.json", "ui/PetEmoji.json", "ui/GuidePanel.json"});
        // A fresh instance keeps account data of an earlier test from reaching this one.
        Halvoran::GeneralInfoLogic::SetInstance(std::make_shared<Halvoran::GeneralInfoLogic>());
        FindPetPanel::RegisterType();
        Halvoran::GuidePanel::RegisterType();
        player = std::make_shared<Halvoran::PlayerLogic>();
        player->SetLifeTimeLimit(1e6);
        player->SetLifeTime(1000);
        Halvoran::PlayerLogic::SetCurrent(player);
        auto sect = std::make_shared<Halvoran::SectLogic>();
        sect->Init(false);
        sect->JoinOrDefect(true, *player);
        Frames(2);
        // Joining wakes the game manager; the forms here talk to the test's.
        Halvoran::IGameMgr::Install(&gameMgr);
        // Set last, after the sect has been joined, so nothing done on joining can change them.
        // With no pets, this money and no cool-down let the player through every entry check;
        // tests spoil one at a time.
        player->SetMoney(1e7);
        player->SetFindPetCd(0);
    }
    void TearDown() override { FormTest::TearDown(); }
    // Looks at the whole parent chain, so a part under a hidden parent counts as hidden. A null
    // part does too.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    std::shared_ptr<Halvoran::PlayerLogic> player;
};

TEST_F(FindPetPanelTest, TheEntryKeepsOutWhileCoolingWithTooManyPetsOrTooLittleMoney) {
    FindPetPanel* panel = OpenForm<FindPetPanel>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* what;
        float cd;
        int pets;
        double money;
        std::string toast;
    } cases[] = {
        {"cooling down", 10, 0, 1e7, "秘境尚未重开，请耐心等待"},
        {"fifteen pets", 0, 15, 1e7, "你的灵宠太多，照看不过来了"},
        {"no money", 0, 0, 0, "灵石不足，进不了秘境"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetFindPetCd(c.cd);
        player->Pets().clear();
        // Only the number of pets matters here, so empty ones will do. The list is cleared first,
        // or the fifteen would stay for the money case.
        for (int i = 0; i < c.pets; ++i) player->Pets().push_back(std::make_shared<Halvoran::PetLogic>());
        player->SetMoney(c.money);
        // Without this, the last toast could be left over from the case before.
        toasts.clear();
        panel->Enter();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back().info, c.toast);
        EXPECT_FALSE(toasts.back().needNote);
        // The price is taken only after the checks pass, so a refused entry leaves even a large
        // sum untouched.
        EXPECT_DOUBLE_EQ(player->Money(), c.money) << "nothing is paid";
        EXPECT_TRUE(Shown(panel->m_EntryRectTransform));
        EXPECT_FALSE(TimePaused());
    }
}

TEST_F(FindPetPanelTest, TheFirstSearchWaitsForTheCatchPetGuide) {
    FindPetPanel* panel = OpenForm<FindPetPanel>();
    ASSERT_NE(panel, nullptr);
    // All entry checks pass here, so the unseen guide is the one thing that holds the search back.
    panel->Enter();
    Frames(3);
    Halvoran::GuidePanel* guide = ui->Get<Halvoran::GuidePanel>();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(Shown(panel->m_SearchAniRectTransform)) << "the search waits for the guide";
    EXPECT_TRUE(TimePaused());
    // The guide is looked up again before each tap, because the pointer must not be used once the
    // form has closed. The limit of two pages ends the loop if it never does.
    for (int page = 0; page < 2 && ui->Has<Halvoran::GuidePanel>(); ++page) {
        Tap(guide->m_FindPetNextPageButton->gameObject());
        Frames(3);
    }
    EXPECT_FALSE(ui->Has<Halvoran::GuidePanel>());
    EXPECT_TRUE(Halvoran::GuidePanel::IsFinished(*player, Halvoran::GuideType::CatchPet));
    EXPECT_TRUE(Shown(panel->m_SearchAniRectTransform)) << "the guide's end starts the search";
}

TEST_F(FindPetPanelTest, PayingStartsTheSearchAtOnceOnceTheGuideIsSeen) {
    // Marked before Enter, which then has no guide to open.
    player->FinishGuides().push_back(Halvoran::GuideType::CatchPet);
    FindPetPanel* panel = OpenForm<FindPetPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->canFoundIds.empty()) << "the secret area's pool";
    const double money = player->Money();
    panel->Enter();
    EXPECT_FALSE(ui->Has<Halvoran::GuidePanel>());
    // Only a drop is checked, so the price may change in the tables without breaking this test.
    EXPECT_LT(player->Money(), money);
    EXPECT_TRUE(TimePaused()) << "time stops once the player pays";
    // No frames pass between Enter and these checks: payment, pause and the switch to the search
    // all happen within the call.
    EXPECT_FALSE(Shown(panel->m_EntryRectTransform));
    EXPECT_TRUE(Shown(panel->m_SearchAniRectTransform));
    // The creature appears only after the search has played, so the test waits before reading it.
    Seconds(2);
    ASSERT_NE(panel->curPetLogic, nullptr) << "a creature of the pool";
    EXPECT_TRUE(Shown(panel->m_PetPartRectTransform));

    // Leaving empty-handed restarts the cool-down and lets time run.
    panel->FindBack();
    Frames(2);
    EXPECT_FLOAT_EQ(player->FindPetCd(), player->FindPetCdLimit());
    EXPECT_FALSE(TimePaused());
    EXPECT_EQ(toasts.back().info, "你空手离开了秘境");
}

}  // namespace
