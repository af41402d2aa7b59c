// The sect fairyland: the info line and the shared cool-down that guards the cushion, statue and cornucopia
// (also across sects), the statue's offering share and its refusal, the cornucopia's bag check, reward rates
// and buffs, the herb spot's planting, keeping and harvest, and the draws that find nothing, which take
// nothing.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/CornucopiaConfig.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/SectFairylandConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/events/SacrificeParas.h"
#include "game/home/HarvestTip.h"
#include "game/home/HerbLogic.h"
#include "game/home/PlantTip.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/FairylandSpots.h"
#include "game/sect/SectFairyland.h"
#include "game/sect/SectLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using namespace Halvoran;
using Config::ConfigStore;
using Config::ConfigType;
using Config::ConsumableType;
using Config::SectFairylandType;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// The tests compare these with the last toast for equality, so they must match the form's texts
// character for character. The first three also serve the other way round: at a cool-down of 0 the
// same click must not end in them.
constexpr const char* kCushionCooling = "蒲团灵气未复，暂时无法修炼";
constexpr const char* kStatueCooling = "仙像沉寂无光，暂时无法供奉";
constexpr const char* kCornucopiaCooling = "聚宝盆已空，需等它重新聚宝";
constexpr const char* kBagFull = "背包已满，无法拿取财宝";

// Gives each test a fresh account and a player who has just joined a sect, and puts the config
// tables back afterwards, so a test may swap a table or spend the player's goods without touching
// the next one.
class SectFairylandTest : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for the whole suite, not per test. A test that replaces one
    // therefore has to leave the store as it found it, which SetUp and TearDown see to through
    // shipped.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SectFairyland.json", "ui/Cushion.json", "ui/Statue.json",
                             "ui/Cornucopia.json", "ui/Shtm.json", "ui/PlantTip.json", "ui/HarvestTip.json",
                             "ui/HerbTag.json", "ui/SacrificeWnd.json", "ui/SacrificeBuffUI.json"});
        UIFormType::Register<SectFairyland>();
        // The account and the player are made current before JoinNewSect, which already works on
        // the player. The fixture keeps its own pointers so that tests can read the harvest count
        // and the player's values directly.
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        JoinNewSect();
        // After joining: the sect's entries set the life's limit anew.
        player->SetLifeTimeLimit(1e6);
        // The limit is raised before the life is set, so that 5000 years lie far below it. The
        // test of the empty draws expects exactly these 5000 at its end.
        player->SetLifeTime(5000);
        IGameMgr::Install(&gameMgr);
        // Remembers each registered table before the test body runs. LoadTable empties the whole
        // store, and as the suite loads the tables only once, this list is what TearDown rebuilds
        // them from.
        for (ConfigType type : Config::AllConfigTypes()) shipped.emplace_back(type, ConfigStore::Get(type));
        // Only the reward request that an offering sends is recorded, so the size of rewards tells
        // how many offerings went through.
        rewards.Listen({"SacrificeWndGetSacrificeReward"}, ui.get());
    }
    // The tables go back first, by clearing the store and registering the remembered ones, so a
    // replaced table can't reach the next test. The profile manager may outlive the test and is
    // told to let go of its player before the base fixture tears down.
    void TearDown() override {
        ConfigStore::Clear();
        for (const auto& [type, table] : shipped) ConfigStore::Register(type, table);
        if (ProfileMgr::HasInstance()) ProfileMgr::Instance()->SetPlayerSave(nullptr);
        FormTest::TearDown();
    }

    // Makes a sect that is not detached and joins it, after which the player holds the sect. The
    // two frames leave time for what joining finishes later, such as the posts. It can be called
    // again once the player has left the old sect.
    void JoinNewSect() {
        auto sect = std::make_shared<SectLogic>();
        sect->Init(false);
        sect->JoinOrDefect(true, *player);
        Frames(2);
    }
    // The form open with the spot of that kind built.
    SectFairyland* Open(SectFairylandType type) {
        // The type is given twice, once as the player's current spot before opening and once to
        // Refresh, so both agree on what to build. The six frames let the spot be built. The
        // result is null if the form did not open, so callers check it before use.
        player->SetCurFairylandType(type);
        SectFairyland* form = OpenForm<SectFairyland>();
        if (!form) return nullptr;
        form->Refresh(type);
        Frames(6);
        return form;
    }
    // The shipped tables with this one in place of its own.
    void LoadTable(ConfigType type, const char* json) {
        // A table that fails to parse ends this helper before the store is touched, with the
        // loader's errors in the message. The assertion leaves only the helper, not the calling
        // test, which would go on with the old tables.
        std::vector<std::string> errors;
        auto table =
            Config::ConfigLoader::LoadTable(Config::ConfigSchema::Game(), type, json, "table", errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        // The full list is gathered before the store is cleared, since afterwards there would be
        // nothing left to fetch. The shared pointers keep the tables alive in between.
        std::vector<std::pair<ConfigType, std::shared_ptr<Config::ConfigTable>>> now;
        for (ConfigType t : Config::AllConfigTypes())
            now.emplace_back(t, t == type ? table : ConfigStore::Get(t));
        ConfigStore::Clear();
        for (const auto& [t, kept] : now) ConfigStore::Register(t, kept);
    }
    // Adds herbs made from the first row of the herb table until no slot is free. Each round needs
    // its own HerbLogic, as each is a separate item. A refused item ends the loop through the
    // assertion, which otherwise would run forever on a count that never falls.
    void FillBag() {
        auto row = ConfigDataMgr::GetHerbConfig()->BaseItemList.front();
        while (player->GetFreeAirBagCount() > 0) {
            auto herb = std::make_shared<HerbLogic>();
            herb->Init(*row);
            ASSERT_TRUE(player->AddItem(herb, false, false, true));
        }
    }
    // Returns an empty string when no toast came, so a check that the last toast is not a certain
    // text also passes when nothing was said at all.
    std::string LastToast() const { return toasts.empty() ? std::string() : toasts.back().info; }
    // A null counts as not shown, and so does an object that is active itself but lies under a
    // hidden parent. There are two overloads because the spots hand out both components and plain
    // transforms.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    // Owns the tables as they were at the start of the test, which keeps a shipped table alive
    // while another stands in its place.
    std::vector<std::pair<ConfigType, std::shared_ptr<Config::ConfigTable>>> shipped;
    game_test_support::MessageSpy<SacrificePara> rewards;
};

TEST_F(SectFairylandTest, TheLineTellsTheSpotWhenReadyAndTheYearsLeftWhileCooling) {
    SectFairyland* form = Open(SectFairylandType::Cornucopia);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->curCornucopia.Get(), nullptr);
    // No frame runs between setting the cool-down and reading the line, here and below, so the
    // line has to change within the setter itself and not on the next update.
    player->SetSectFairylandCd(0);
    EXPECT_EQ(form->m_InfoText->text(), "聚宝盆中灵光流转，可从中拿取一件宗门财宝") << "0 is ready";
    // The line follows the cool-down while the form is open; the years are rounded to whole ones.
    player->SetSectFairylandCd(12.6);
    EXPECT_EQ(form->m_InfoText->text(), "仙境灵气尚在恢复，还需13年方可再用");
    // Takes 12.6 years off the 12.6 that are left. As a float 12.6 is a touch larger than as a
    // double, so the rest comes out at zero or just below it, and both must count as ready.
    player->RefreshSectFairylandCd(12.6f);
    EXPECT_EQ(form->m_InfoText->text(), "聚宝盆中灵光流转，可从中拿取一件宗门财宝");
}

// Runs the same two clicks on each of the three spots that share the cool-down, first with half a
// year left and then with none. The herb spot is left out, as it works while the others cool.
TEST_F(SectFairylandTest, ACoolingSpotRefusesWithItsToastAndAReadyOneAtZeroIsUsed) {
    struct Case {
        SectFairylandType type;
        const char* cooling;
    };
    for (const Case& c :
         {Case{SectFairylandType::Cushion, kCushionCooling}, Case{SectFairylandType::Statue, kStatueCooling},
          Case{SectFairylandType::Cornucopia, kCornucopiaCooling}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SectFairyland* form = Open(c.type);
        ASSERT_NE(form, nullptr);
        // Clicks whichever spot the open form holds; the others are null and skipped, so one
        // lambda serves all three cases. The frames after it give a question or a choice time to
        // appear.
        auto use = [&] {
            if (Cushion* s = form->curCushion.Get()) s->OnClickPractice();
            if (Statue* s = form->curStatue.Get()) s->OnClickStatue();
            if (Cornucopia* s = form->curCornucopia.Get()) s->OnClickCornucopia();
            Frames(3);
        };
        const double money = player->Money(), exp = player->Exp();
        // Half a year is enough to refuse: the check is on anything above zero, not on a whole
        // year. The refusal must leave the cool-down, the money and the experience as they were
        // and open neither the question nor the choice.
        player->SetSectFairylandCd(0.5);
        toasts.clear();
        use();
        EXPECT_EQ(LastToast(), c.cooling);
        EXPECT_DOUBLE_EQ(player->SectFairylandCd(), 0.5);
        EXPECT_FALSE(ui->Has<ConfirmPanel>());
        if (form->curStatue.Get()) {
            EXPECT_FALSE(form->curStatue->ChoiceShown());
        }
        EXPECT_DOUBLE_EQ(player->Money(), money);
        EXPECT_DOUBLE_EQ(player->Exp(), exp);

        player->SetSectFairylandCd(0);
        toasts.clear();
        use();
        EXPECT_NE(LastToast(), c.cooling);
        // A ready spot answers in its own way. The cushion asks first and the statue offers a
        // choice, so neither has spent anything yet, while the cornucopia pays at once and so
        // starts its cool-down with this very click.
        if (c.type == SectFairylandType::Cushion) {
            EXPECT_TRUE(ui->Has<ConfirmPanel>()) << "the question comes";
        }
        if (c.type == SectFairylandType::Statue) {
            EXPECT_TRUE(form->curStatue->ChoiceShown());
        }
        if (c.type == SectFairylandType::Cornucopia) {
            EXPECT_DOUBLE_EQ(player->SectFairylandCd(), ConfigDataMgr::GetCdTimeBySFType(c.type));
        }
        // Without this the cushion's question would still be open in the next round and break the
        // check that a refused click opens none.
        ui->Close<ConfirmPanel>();
        Frames(2);
    }
}

TEST_F(SectFairylandTest, TheCoolDownIsThePlayersAndFollowsHimIntoANewSect) {
    SectFairyland* form = Open(SectFairylandType::Cushion);
    ASSERT_NE(form, nullptr);
    // Practises directly, past the question that a click on the cushion would raise, and so starts
    // the cool-down at once.
    form->curCushion->PracticeClick();
    const double cd = player->SectFairylandCd();
    ASSERT_GT(cd, 0);
    // Leaves the old sect before joining another. The cool-down is kept on the player, so a change
    // of sect must not reset it, and the statue of the new sect refuses because of a practice on
    // the old one's cushion.
    player->SectLogic()->JoinOrDefect(false, *player);
    JoinNewSect();
    EXPECT_DOUBLE_EQ(player->SectFairylandCd(), cd);
    form = Open(SectFairylandType::Statue);
    ASSERT_NE(form->curStatue.Get(), nullptr);
    toasts.clear();
    form->curStatue->OnClickStatue();
    EXPECT_EQ(LastToast(), kStatueCooling);
    EXPECT_FALSE(form->curStatue->ChoiceShown());
}

TEST_F(SectFairylandTest, TheCushionPaysTheDrawnYearsAtThePlayersSpeed) {
    SectFairyland* form = Open(SectFairylandType::Cushion);
    ASSERT_NE(form, nullptr);
    // The limit is set far above what twelve practices can add, so that no cap can cut a gain and
    // spoil the sum.
    player->SetExpLimit(1e9);
    player->SetExpIncSpeed(7);
    // The speed is read back instead of taken as 7, because other effects such as a sect's entries
    // may add to the value that was set.
    const double speed = player->GetCurValue(Config::AttributeType::ExpIncSpeed);
    ASSERT_GT(speed, 0);
    // The outcome is drawn at random, so several draws are tried. Each one is checked against its
    // own years: an outcome of 2 years at a speed of 7 has to add 14.
    for (int i = 0; i < 12; ++i) {
        player->SetSectFairylandCd(0);
        const double before = player->Exp();
        form->curCushion->PracticeClick();
        // Years stays 0 if the kept id matches no row of the table, and the assertion after the
        // loop then reports it.
        float years = 0;
        for (const auto& outcome : ConfigDataMgr::GetSectFairylandConfig()->PracticeDatas)
            if (outcome.Id == form->curCushion->practiceId) years = outcome.PracticeYear;
        ASSERT_GT(years, 0) << "the outcome's id is kept";
        EXPECT_DOUBLE_EQ(player->Exp() - before, speed * years);
        EXPECT_DOUBLE_EQ(player->SectFairylandCd(),
                         ConfigDataMgr::GetCdTimeBySFType(SectFairylandType::Cushion));
    }
}

// Of 12345 coins seven tenths are 8641.5, so 8641 go and 3704 stay. Of 1000 years 699 go and 301
// stay, not 700 and 300: a share held as the float 0.7 lies slightly below seven tenths, and
// rounding down then loses one.
TEST_F(SectFairylandTest, TheStatueTakesSevenTenthsRoundedDownAndAsksForItsReward) {
    struct Case {
        ConsumableType type;
        double before, after;
        Config::SacrificeType place;
    };
    SectFairyland* form = Open(SectFairylandType::Statue);
    ASSERT_NE(form, nullptr);
    // Both cases expect a good offering, so the rate for it is raised before the loop.
    player->SetGoodRateTimes(2);
    for (const Case& c : {Case{ConsumableType::Life, 1000, 301, Config::SacrificeType::SecretArea},
                          Case{ConsumableType::Money, 12345, 3704, Config::SacrificeType::Temple}}) {
        SCOPED_TRACE(c.before);
        // Cleared in each round, so that the single request expected below can only be the one
        // from this offering.
        rewards.clear();
        player->SetSectFairylandCd(0);
        player->SetLifeTimeLimit(1e6);
        if (c.type == ConsumableType::Life)
            player->SetLifeTime(c.before);
        else
            player->SetMoney(c.before);
        form->curStatue->OnClickStatue();
        ASSERT_TRUE(form->curStatue->ChoiceShown());
        // Offers directly, without the offering form in between. The kind of gift decides the
        // place in the request: life goes to the secret area, money to the temple.
        form->curStatue->Offer(c.type);
        EXPECT_DOUBLE_EQ(c.type == ConsumableType::Life ? player->LifeTime() : player->Money(), c.after);
        EXPECT_DOUBLE_EQ(player->SectFairylandCd(),
                         ConfigDataMgr::GetCdTimeBySFType(SectFairylandType::Statue));
        EXPECT_FALSE(form->curStatue->ChoiceShown());
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].sacrificeType, c.place);
        EXPECT_TRUE(rewards[0].isSect);
        EXPECT_TRUE(rewards[0].isGood);
    }
}

TEST_F(SectFairylandTest, TooLittleMoneyIsRefusedByTheOfferingFormAndTheChoiceStays) {
    SectFairyland* form = Open(SectFairylandType::Statue);
    ASSERT_NE(form, nullptr);
    Frames(3);
    player->SetMoney(999);
    form->curStatue->OnClickStatue();
    toasts.clear();
    // Goes through the button and not through Offer, because the refusal comes from the form
    // behind the button. That form owns the wording, so only the presence of a toast is checked,
    // and then that nothing was paid, started or requested.
    Tap(form->curStatue->btnChooseMoney->gameObject());
    Frames(3);
    EXPECT_FALSE(toasts.empty()) << "the offering form says why";
    EXPECT_TRUE(form->curStatue->ChoiceShown());
    EXPECT_DOUBLE_EQ(player->Money(), 999);
    EXPECT_DOUBLE_EQ(player->SectFairylandCd(), 0);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(SectFairylandTest, AFullBagIsToldBeforeTheCoolDown) {
    SectFairyland* form = Open(SectFairylandType::Cornucopia);
    ASSERT_NE(form, nullptr);
    FillBag();
    // Now both reasons to refuse hold at once, a full bag and five years of cool-down. The toast
    // shows which is checked first.
    player->SetSectFairylandCd(5);
    toasts.clear();
    form->curCornucopia->OnClickCornucopia();
    EXPECT_EQ(LastToast(), kBagFull);
    EXPECT_DOUBLE_EQ(player->SectFairylandCd(), 5);
}

TEST_F(SectFairylandTest, ATreasureGrantsRowsBelowTheirRateAndAlwaysItsBuffs) {
    // The only treasure spans the grades from Five to One, so it serves whatever grade the new
    // sect rolled. A row of rate 0 must never pay and one of rate 1 must always pay, which makes
    // the random draw predictable.
    LoadTable(ConfigType::CornucopiaConfig,
              R"({"BaseItemList": [{"Id": 1, "Desc": "一盆金光", "MinLv": "Five",
        "MaxLv": "One", "RewardItems": [{"RewardType": "Money", "Value": 500, "Rate": 0},
                                        {"RewardType": "Money", "Value": 7, "Rate": 1}],
        "RewardBuffs": [{"Type": "Atk", "Value": 5, "DuraType": "FixedTime", "Duration": 10}]}]})");
    SectFairyland* form = Open(SectFairylandType::Cornucopia);
    ASSERT_NE(form, nullptr);
    player->SetMoney(0);
    const double atk = player->GetCurValue(Config::AttributeType::Atk);
    // Twenty takes at 7 coins make 140. A single slip of the row with rate 0 would add 500 and
    // show at once in the sum.
    for (int i = 1; i <= 20; ++i) {
        player->SetSectFairylandCd(0);
        toasts.clear();
        form->curCornucopia->TakeTreasure();
        Frames(2);
        EXPECT_EQ(LastToast(), "一盆金光");
    }
    EXPECT_DOUBLE_EQ(player->Money(), 20 * 7) << "the row of rate 0 never came";
    EXPECT_GT(player->GetCurValue(Config::AttributeType::Atk), atk) << "the buffs took effect";
}

TEST_F(SectFairylandTest, ADrawThatFindsNothingTakesNothing) {
    // No treasure serves the sect's grade, the cushion has no outcome, no herb grows for so few years.
    LoadTable(ConfigType::CornucopiaConfig, R"({"BaseItemList": [{"Id": 1, "Desc": "", "MinLv": "One",
        "MaxLv": "One", "RewardItems": [{"RewardType": "Money", "Value": 500}]}]})");
    LoadTable(ConfigType::SectFairylandConfig,
              R"({"CushionCdTime": 20, "StatueCdTime": 30, "CornucopiaCdTime": 40, "PracticeDatas": []})");
    // Fixes the grade that joining rolled at random. With Five the sect lies outside the
    // treasure's range, which is One alone, so the draw has nothing to choose from.
    player->SectLogic()->SetSectLv(Config::SectLv::Five);
    player->SetMoney(100);
    const double exp = player->Exp();
    SectFairyland* form = Open(SectFairylandType::Cornucopia);
    ASSERT_NE(form, nullptr);
    toasts.clear();
    form->curCornucopia->TakeTreasure();
    EXPECT_EQ(LastToast(), "聚宝盆中空空如也，什么也没拿到");
    form = Open(SectFairylandType::Cushion);
    form->curCushion->PracticeClick();
    EXPECT_EQ(LastToast(), "蒲团灵气散乱，今日无从修炼");
    form = Open(SectFairylandType::Shtm);
    ASSERT_NE(form->CurShtm(), nullptr);
    // Ten years are too few for any herb in the shipped table, so the planting reports false and
    // must not take the years first.
    EXPECT_FALSE(form->CurShtm()->PlantByLife(10));
    EXPECT_EQ(LastToast(), "灵鼎里种不出灵草");
    // Checked once after all three draws, so none of them may have started the shared cool-down or
    // taken anything. The life is still the 5000 from SetUp.
    EXPECT_DOUBLE_EQ(player->SectFairylandCd(), 0);
    EXPECT_DOUBLE_EQ(player->Money(), 100);
    EXPECT_DOUBLE_EQ(player->Exp(), exp);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 5000);
    EXPECT_EQ(player->ShtmHerb(), nullptr);
}

TEST_F(SectFairylandTest, PlantingAsksForTheYearsItCostsAndWorksWhileTheSpotsCool) {
    SectFairyland* form = Open(SectFairylandType::Shtm);
    ASSERT_NE(form, nullptr);
    Shtm* spot = form->CurShtm();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->curPlantTip.Get(), nullptr);
    player->SetSectFairylandCd(30);
    // Starts with 999 years, which the button must refuse without planting or taking a year. Then
    // exactly 1000 are set and paid whole, so a life equal to the cost is enough.
    player->SetLifeTime(999);
    spot->ClickQuadripod();
    EXPECT_TRUE(Shown(spot->curPlantTip.Get())) << "the herb spot has no cool-down";
    toasts.clear();
    Tap(spot->curPlantTip->btnOccultPlant->gameObject());
    EXPECT_EQ(LastToast(), "寿元不足，无法种植");
    EXPECT_DOUBLE_EQ(player->LifeTime(), 999);
    EXPECT_EQ(player->ShtmHerb(), nullptr);

    player->SetLifeTime(1000);
    ASSERT_TRUE(spot->PlantByLife(1000));
    EXPECT_LT(player->LifeTime(), 1) << "a life paid whole ends";
    ASSERT_NE(player->ShtmHerb(), nullptr);
    // The spot and the player hold the same herb object, not two copies, so growth on the player's
    // side is seen by the spot.
    EXPECT_EQ(spot->CurLogic(), player->ShtmHerb());
    EXPECT_DOUBLE_EQ(player->SectFairylandCd(), 30);
    Frames(3);
    EXPECT_TRUE(Shown(spot->imgHerb));
    EXPECT_TRUE(Shown(spot->qualityRim));
    // A herb just planted counts as one year old, not zero.
    EXPECT_EQ(spot->txtTime->text(), "1年");
    EXPECT_EQ(spot->HerbTags().size(), 1u);
    toasts.clear();
    // With a herb in place the same click no longer opens the planting tip but only tells that the
    // place is taken.
    spot->ClickQuadripod();
    EXPECT_EQ(LastToast(), "灵鼎中已有灵草在生长");
}

TEST_F(SectFairylandTest, AKeptHerbIsShownAgainGrowsAndIsHarvestedIntoTheBag) {
    auto herb = std::make_shared<HerbLogic>();
    herb->Init(*ConfigDataMgr::GetHerbDataByCost(100));
    // The herb is given to the player before the form opens, as after loading a save, so the spot
    // has to pick it up while it is being built.
    player->SetShtmHerb(herb);
    SectFairyland* form = Open(SectFairylandType::Shtm);
    ASSERT_NE(form, nullptr);
    Shtm* spot = form->CurShtm();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->CurLogic(), herb);
    EXPECT_TRUE(Shown(spot->imgHerb));
    // The herb starts at one year and gains ten for each year that passes: 1 + 3 x 10 = 31. The
    // text is read without a frame in between, so it must follow the growth directly.
    player->RefreshAttrByYear(3, false);
    EXPECT_EQ(spot->txtTime->text(), "31年") << "three years grow it by thirty";

    const int harvests = account->HarvestCount();
    const int free = player->GetFreeAirBagCount();
    // The harvest takes two taps: one on the herb to open the tip, one on the tip's button. It
    // must then clear the herb from both player and spot, use one bag slot and count one harvest.
    Tap(spot->imgHerb->gameObject());
    Frames(2);
    ASSERT_TRUE(Shown(spot->curHarvestTip.Get()));
    Tap(spot->curHarvestTip->btnHarvest->gameObject());
    Frames(3);
    EXPECT_EQ(player->ShtmHerb(), nullptr);
    EXPECT_EQ(spot->CurLogic(), nullptr);
    EXPECT_EQ(player->GetFreeAirBagCount(), free - 1);
    EXPECT_EQ(account->HarvestCount(), harvests + 1);
    EXPECT_FALSE(Shown(spot->imgHerb));
    EXPECT_FALSE(Shown(spot->qualityRim));
    EXPECT_FALSE(Shown(spot->timeRim));
    EXPECT_TRUE(spot->HerbTags().empty());
}

TEST_F(SectFairylandTest, AHerbRisingInQualityRecoloursTheSpotsRim) {
    auto herb = std::make_shared<HerbLogic>();
    herb->Init(*ConfigDataMgr::GetHerbDataByCost(100));
    player->SetShtmHerb(herb);
    SectFairyland* form = Open(SectFairylandType::Shtm);
    ASSERT_NE(form, nullptr);
    // Closing leaves the form object in place, and the test goes on reading its spot. The rim has
    // to follow the herb's own change, as no refresh of an open form can do it here.
    ui->Close<SectFairyland>();
    Frames(2);
    // At its cap a sure rise lifts the quality; the closed form's spot follows.
    herb->SetCurLv(herb->UpgradeLimit());
    herb->SetUpgradeRate(0.1f);
    // The loop ends with the first quality above White, so the herb has to start as White. The
    // limit of 400 tries keeps a herb that never rises from hanging the test; the assertion after
    // it then fails.
    for (int i = 0; i < 400 && herb->Quality() == Config::ItemQuality::White; ++i)
        herb->Grow(0, Config::ElementType::Gold);
    ASSERT_NE(herb->Quality(), Config::ItemQuality::White);
    EXPECT_EQ(form->CurShtm()->qualityRim->color(), GameMgr::GetColorByQuality(herb->Quality()));
}

TEST_F(SectFairylandTest, OpenHoldsRandomEventsBackAndTheBackKeyCloses) {
    SectFairyland* form = Open(SectFairylandType::Cushion);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(RandEventMgr::Instance()->DontTriggerEvent());
    EXPECT_FALSE(TimePaused()) << "the fairyland lets the years run";
    // False means that the press was used up by the form and did not reach the question of leaving
    // the game. Closing takes a few frames, and only then are random events let loose again.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "the back key closes the form, not the game";
    Frames(3);
    EXPECT_FALSE(ui->Has<SectFairyland>());
    EXPECT_FALSE(RandEventMgr::Instance()->DontTriggerEvent());
}

}  // namespace
