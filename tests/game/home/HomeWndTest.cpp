// The home window: its plots made in the diamond's order at their places, the herbs laid out plot by plot,
// the home's texts, adding reiki paid with lifetime, the pet corner, the pet's random harvest, and the
// hidden opening a saved life makes, after which the window is closed but its handlers still work.
#include "tests/game/home/HomeWndTest.h"

#include <cmath>
#include <map>

#include "config/model/ConfigEnums.h"
#include "config/tables/HomeLevelConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/Language.h"
#include "game/core/GameMgr.h"
#include "game/home/EarthAreaPara.h"
#include "game/home/HarvestTip.h"
#include "game/home/PetLogic.h"
#include "game/home/PetWidgets.h"
#include "game/home/ReikiLvLogic.h"
#include "game/mainui/Bubble.h"
#include "tests/game/support/ShippedTexts.h"

namespace home_wnd_tests {
namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Halvoran::EarthArea;
using Halvoran::EarthAreaPara;
using Halvoran::EarthAreaState;
using Halvoran::HerbLogic;
using Halvoran::HomeWnd;

// The texts are loaded once, on the first call. An unknown key gives "missing " and the key, so a
// comparison fails with the key in its message instead of matching an empty string.
std::string Text(const char* key) {
    static const std::map<std::string, std::string> texts =
        game_test_support::ShippedScriptTexts(Language::ChineseSimplified);
    auto it = texts.find(key);
    return it == texts.end() ? std::string("missing ") + key : it->second;
}

// Asks for activity in the hierarchy, so a widget under a hidden parent counts as hidden. A null
// component also counts as not active, which means EXPECT_FALSE(Active(x)) passes for a widget
// that does not exist.
bool Active(engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

TEST(HomeWndPlotPlaces, EachIdHasItsPlaceAndAnyOtherSitsInTheMiddle) {
    struct Case {
        int id;
        engine::Vector2 at;
    };
    // Neighbouring places in the diamond differ by 170 across and 110 up or down. Id 5 belongs in
    // the middle, so its place is the same as the fallback given to 0, 10 and -3.
    for (const Case& c : {Case{1, {-340, 0}}, Case{2, {-170, 110}}, Case{3, {0, 220}}, Case{4, {-170, -110}},
                          Case{5, {0, 0}}, Case{6, {170, 110}}, Case{7, {0, -220}}, Case{8, {170, -110}},
                          Case{9, {340, 0}}, Case{0, {0, 0}}, Case{10, {0, 0}}, Case{-3, {0, 0}}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HomeWnd::PositionOf(c.id).x, c.at.x);
        EXPECT_EQ(HomeWnd::PositionOf(c.id).y, c.at.y);
    }
}

TEST(HomeWndPlotPara, TheIdsAreCopiedAndNoListGivesNone) {
    std::vector<int32_t> ids{3, 1};
    EarthAreaPara para;
    EXPECT_EQ(para.EquipId(), -1);
    para.SetIds(ids).SetEquipId(4);
    // Pushed after SetIds: had the parameter kept a reference to the list, Ids() would now give 3,
    // 1, 9.
    ids.push_back(9);
    EXPECT_EQ(para.Ids(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(para.EquipId(), 4);
    // Null has to clear the 3 and 1 set earlier, not leave them in place.
    para.SetIds(nullptr);
    EXPECT_TRUE(para.Ids().empty());
}

TEST_F(HomeWndTest, PlotsAreMadeTopOfTheDiamondFirstAtTheirPlacesWithoutRepeats) {
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        std::vector<engine::Vector2> at;
    };
    // The expected places run by falling y and, at equal y, by rising x. Ids 9, 1 and 5 all lie at
    // y 0, so they come out as 1, 5, 9; in the second case id 3 at y 220 comes before the single
    // plot left for the two 5s.
    const std::vector<Case> cases = {
        {"9, 1, 5", {9, 1, 5}, {{-340, 0}, {0, 0}, {340, 0}}},
        {"a repeated id", {5, 5, 3}, {{0, 220}, {0, 0}}},
        {"ids beyond the nine", {0, 12, 7}, {{0, -220}}},
        {"all nine",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, 220},
          {-170, 110},
          {170, 110},
          {-340, 0},
          {0, 0},
          {340, 0},
          {-170, -110},
          {170, -110},
          {0, -220}}},
    };
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so each refresh must replace the plots of the case before
        // it. Three plots left over from the first case would fail the size check of the second,
        // which expects two.
        Send("HomeWndRefreshEarthArea", std::any(EarthAreaPara().SetIds(c.ids).SetEquipId(7)));
        const std::vector<engine::Vector2> at = Positions(*form);
        ASSERT_EQ(at.size(), c.at.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_EQ(at[i].x, c.at[i].x) << i;
            EXPECT_EQ(at[i].y, c.at[i].y) << i;
            EXPECT_EQ(form->EarthAreas()[i]->curPosition.y, c.at[i].y) << i;
        }
    }
}

TEST_F(HomeWndTest, TheRefinedPieceGivesThePlotsAndWithoutOneTheHomeMakesNone) {
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EarthAreas().size(), 3u) << "the refined piece's 9, 1 and 5";

    // Another home without a refined piece to take ids from (and no super-equipment row listing any).
    equip->SetIsRefine(false);
    auto other = std::make_shared<Halvoran::HomeLogic>();
    other->Init("别院");
    other->SetEquipId(-1);
    Send("HomeWndRefreshInfo", std::any(other));
    // The new home becomes the current one even though the plots on screen still come from the
    // previous piece.
    EXPECT_EQ(form->EarthAreas().size(), 3u) << "a home of no piece keeps the plots";
    EXPECT_EQ(form->CurHomeLogic(), other);

    Send("HomeWndResetCurHomeLogic");
    EXPECT_EQ(form->CurHomeLogic(), nullptr);
    equip->SetIsRefine(true);
    // AreaIds() gives access to the piece's own list, so this changes the piece. One plot instead
    // of three then proves that the plots were built anew from the list and not merely kept.
    equip->AreaIds() = {2};
    Send("HomeWndRefreshInfo", std::any(home));
    EXPECT_EQ(form->EarthAreas().size(), 1u) << "a forgotten home rebuilds on the next refresh";
}

TEST_F(HomeWndTest, EveryLayoutPutsTheHerbsIntoTheFirstPlotsInListOrder) {
    // Set before the window opens, because the opening makes the plots from this list.
    equip->AreaIds() = {1, 2, 3, 4, 5};
    auto a = Herb("甲", 10);
    auto b = Herb("乙", 20);
    auto c = Herb("丙", 30);
    player->HomeHerbs() = {a, b, c};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->EarthAreas().size(), 5u);
    EXPECT_EQ(Shown(*form), (std::vector<std::shared_ptr<HerbLogic>>{a, b, c, nullptr, nullptr}));
    EXPECT_EQ(form->EarthAreas()[0]->areaState, EarthAreaState::Full);
    EXPECT_EQ(form->EarthAreas()[3]->areaState, EarthAreaState::Empty);
    EXPECT_FALSE(Active(form->EarthAreas()[3]->icon));
    EXPECT_FALSE(Active(form->EarthAreas()[3]->timeRim));
    EXPECT_TRUE(Active(form->EarthAreas()[0]->timeRim));
    EXPECT_EQ(form->EarthAreas()[0]->txtTime->text(), "10年");

    // The second plot harvested by the player, a herb planted in the fifth: between layouts they stay.
    form->EarthAreas()[1]->Harvest();
    // The harvest takes b out of the player's list but moves no other herb, and the planted herb
    // goes to the end of the list. List and plots therefore differ for now: the list is a, c,
    // planted, while the plots still show gaps in second and fourth place.
    ASSERT_TRUE(form->EarthAreas()[4]->PlantByLife(100));
    const auto planted = form->EarthAreas()[4]->curLogic;
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(player->HomeHerbs(), (std::vector<std::shared_ptr<HerbLogic>>{a, c, planted}));
    EXPECT_EQ(Shown(*form), (std::vector<std::shared_ptr<HerbLogic>>{a, nullptr, c, nullptr, planted}));

    // A plot gained by the piece lays every herb out again.
    Send("HomeWndCreateEarthArea", std::any(std::vector<int32_t>{9}));
    // The layout follows the player's list and closes the gaps: c moves from the third plot to the
    // second and the planted herb from the fifth to the third.
    EXPECT_EQ(Shown(*form),
              (std::vector<std::shared_ptr<HerbLogic>>{a, c, planted, nullptr, nullptr, nullptr}));
    // The gained plot is added at the end and not sorted in: id 9 lies at (340, 0), and sorting by
    // height would have left id 4 at (-170, -110) as the last one.
    EXPECT_EQ(Positions(*form).back().x, 340);
}

TEST_F(HomeWndTest, ARisenHerbRecoloursTheRimOfItsOwnPlotOnly) {
    auto a = Herb("甲", 10);
    auto b = Herb("乙", 20);
    player->HomeHerbs() = {a, b};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    // Read before the message, so that the first plot can be compared with its own earlier colour
    // and not with an assumed one.
    const engine::Color before = form->EarthAreas()[0]->qualityRim->color();
    b->SetQuality(Halvoran::Config::ItemQuality::Purple);
    // The message carries the herb, not a plot number; b is second in the list and so sits in the
    // second plot.
    Send("HomeWndSetQualityRim", std::any(b));
    const engine::Color purple = Halvoran::GameMgr::GetColorByQuality(Halvoran::Config::ItemQuality::Purple);
    EXPECT_EQ(form->EarthAreas()[1]->qualityRim->color(), purple);
    EXPECT_EQ(form->EarthAreas()[0]->qualityRim->color(), before);
    // A herb in no plot changes nothing.
    Send("HomeWndSetQualityRim", std::any(Herb("丙", 5)));
    EXPECT_EQ(form->EarthAreas()[1]->qualityRim->color(), purple);
}

TEST_F(HomeWndTest, OnePlotAtMostIsSelectedAndItsMarkerBlinksUntilDropped) {
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    // A std::any holds one exact type, so the messages below are given plain EarthArea pointers
    // and not the handles kept in EarthAreas().
    EarthArea* first = form->EarthAreas()[0].Get();
    EarthArea* second = form->EarthAreas()[1].Get();
    Send("HomeWndChooseArea", std::any(first));
    first->ChangeChooseState(true);
    EXPECT_FALSE(first->isStop);
    // The waits land near the two ends of the blink: almost opaque at 0.28 seconds, almost clear
    // at 0.58. The tolerance of 0.1 leaves room for the two moments not being met exactly.
    Seconds(0.28);
    EXPECT_NEAR(first->imgChooseTip->color().a, 1, 0.1);
    Seconds(0.3);
    EXPECT_NEAR(first->imgChooseTip->color().a, 0, 0.1) << "it fades back and forth";

    // The test never tells the first plot to stop; choosing the second one has to end its marker.
    Send("HomeWndChooseArea", std::any(second));
    EXPECT_TRUE(first->isStop);
    EXPECT_FALSE(Active(first->imgChooseTip));
    EXPECT_EQ(form->CurChooseArea(), second);
    Send("HomeWndCancelChooseArea");
    EXPECT_EQ(form->CurChooseArea(), nullptr);
}

TEST_F(HomeWndTest, TheHomeTextsFollowItsReikiAndLevel) {
    // Set before the opening, so the texts checked first are those the opening itself fills in.
    home->SetCurReiki(0);
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_NameText->text(), "玉铃" + Text("[HomeWndLogic.f0adc8727986deae99c888bb843bde21]"));
    EXPECT_EQ(form->m_CurReikiText->text(), "当前灵气：0");
    EXPECT_EQ(form->m_CostEffectText->text(), "每年消耗灵气：0.9");
    EXPECT_EQ(form->m_UpgradeReikiNeedText->text(), "提升品质需一次注入：220");
    EXPECT_EQ(form->m_GrowEffectText->text(), "灵草生长：每年+1年") << "with no reiki the herbs grow a year";

    struct Case {
        int quality;
        const char* key;
    };
    for (const Case& c : {Case{0, "[HomeWndLogic.777fda6c519cd062e6d8414e96a4605e]"},
                          Case{1, "[HomeWndLogic.2f9ca81c1120e2e6c4e252855fae634b]"},
                          Case{2, "[HomeWndLogic.2a04072f758502e03b8446218f8ebc13]"},
                          Case{3, "[HomeWndLogic.ae7fe32139c7a72d0269dccee5c215be]"},
                          Case{4, "[HomeWndLogic.448fc1a998dfddd27ff008c33ec7c327]"},
                          Case{5, "[HomeWndLogic.5d4184e39640548acbdf5d6c008b3592]"}}) {
        SCOPED_TRACE(c.quality);
        // Setting the quality is followed by an explicit RefreshInfo, so the text is read after
        // the window has taken up the new level.
        home->SetReikiQuality(c.quality);
        form->RefreshInfo(home);
        EXPECT_EQ(form->m_QualityText->text(), Text(c.key));
    }
    // The loop above left the home at quality 5, which this check depends on.
    EXPECT_EQ(form->m_UpgradeReikiNeedText->text(), Text("[HomeWndLogic.c9122c3cf5fd7c82ff895f3c582c14d2]"))
        << "the last level has nothing to reach";

    // A gather rate of 2 with reiki held; none gathered shows no sign.
    struct Grow {
        float gather;
        const char* text;
    };
    for (const Grow& g : {Grow{2, "灵草生长：每年+2年"}, Grow{0, "灵草生长：每年0年"}}) {
        SCOPED_TRACE(g.text);
        auto level = std::make_shared<Halvoran::ReikiLvLogic>();
        // The values are given by position: id 0, need 220, gather rate, yearly cost 1. A change
        // in the order of the struct's fields would change their meaning here.
        level->Init(Halvoran::Config::ReikiLvData{0, 220, g.gather, 1});
        home->SetReikiLvLogic(level);
        // Both cases need reiki in the home, because with none the text reads +1 year, as checked
        // above, and the gather rate would not show.
        home->SetCurReiki(50);
        form->RefreshInfo(home);
        EXPECT_EQ(form->m_GrowEffectText->text(), g.text);
    }
}

TEST_F(HomeWndTest, AddingReikiPaysTheWholeYearsAndRefusesWhatTheLifeCannotSpare) {
    struct Case {
        const char* name;
        double life;
        float amount;
        double lifeAfter;
        double reikiAfter;
        bool refused;
    };
    // The amount is cut to whole years: 150.7 takes 150 from a life of 1000, leaving 850, and adds
    // 150 reiki. A life of 150 is refused for the same amount, and neither number changes. An
    // amount of 0 is not a refusal: it changes nothing but still raises its one toast.
    for (const Case& c : {Case{"150.7 with more life left", 1000, 150.7f, 850, 150, false},
                          Case{"exactly the years asked for", 150, 150.7f, 150, 0, true},
                          Case{"nothing typed", 1000, 0, 1000, 0, false}}) {
        SCOPED_TRACE(c.name);
        home->SetCurReiki(0);
        player->SetLifeTime(c.life);
        HomeWnd* form = OpenShown();
        ASSERT_NE(form, nullptr);
        // Cleared after the opening, so only what AddReiki shows is counted. The count is asserted
        // before toasts[0] is read.
        toasts.clear();
        form->AddReiki(c.amount);
        EXPECT_EQ(player->LifeTime(), c.lifeAfter);
        EXPECT_EQ(home->CurReiki(), c.reikiAfter);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_FALSE(toasts[0].needNote);
        if (c.refused)
            EXPECT_EQ(toasts[0].info, Text("[HomeWndLogic.8519e02206343e29ab445e0c03c8cc20]"));
        else
            EXPECT_EQ(form->m_CurReikiText->text(),
                      "当前灵气：" + std::to_string(static_cast<int>(c.reikiAfter)));
    }
}

TEST_F(HomeWndTest, TheQualityRisesByOneStepWhenOneAdditionReachesTheNeedOfItsLevel) {
    struct Case {
        const char* name;
        int quality;
        double held;
        float amount;
        int after;
    };
    // Shipped needs: 220 at quality 0, 5153 at quality 4.
    for (const Case& c : {Case{"0 reached", 0, 0, 220, 1}, Case{"0 short by one", 0, 0, 219, 0},
                          Case{"held reiki does not count", 0, 5000, 100, 0},
                          Case{"4 still rises", 4, 0, 5153, 5}, Case{"5 rises no more", 5, 0, 50000, 5}}) {
        SCOPED_TRACE(c.name);
        home->SetReikiQuality(c.quality);
        home->SetCurReiki(c.held);
        HomeWnd* form = OpenShown();
        ASSERT_NE(form, nullptr);
        form->AddReiki(c.amount);
        EXPECT_EQ(home->ReikiQuality(), c.after);
        // The level object has to move together with the quality number; its id is the quality it
        // belongs to.
        EXPECT_EQ(home->ReikiLvLogic()->Id(), c.after);
    }
}

TEST_F(HomeWndTest, TheNeedIsRoundedHalfToEven) {
    // This points at the row inside the shared table, so the needs written below would be seen by
    // later tests if the shipped value were not put back at the end. The fatal assertions all come
    // before the first write, and the EXPECT checks in the loop do not return, so the restoring
    // line is reached.
    Halvoran::Config::ReikiLvData* row = Halvoran::ConfigDataMgr::GetQiLvDataById(0);
    ASSERT_NE(row, nullptr);
    const double shipped = row->UpgradeNeed;
    struct Case {
        double need;
        float amount;
        int after;
    };
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    // A need of 2.5 becomes 2, so adding 2 is enough; rounding halves up would ask for 3. A need
    // of 3.5 becomes 4, so 3 falls short and 4 is enough; cutting the fraction off would let 3
    // pass.
    for (const Case& c : {Case{2.5, 2, 1}, Case{3.5, 3, 0}, Case{3.5, 4, 1}}) {
        SCOPED_TRACE(c.need);
        row->UpgradeNeed = c.need;
        // Undoes the rise of the first case, so that every case starts from the row being changed.
        home->SetReikiQuality(0);
        form->AddReiki(c.amount);
        EXPECT_EQ(home->ReikiQuality(), c.after) << c.amount;
    }
    row->UpgradeNeed = shipped;
}

TEST_F(HomeWndTest, ThePetCornerShowsTheFirstPetOrItsWalkAndIsHiddenWithoutPets) {
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Active(form->m_HomePetRectTransform)) << "no pet";

    auto pet = std::make_shared<Halvoran::PetLogic>();
    pet->SetName("小白");
    // The pet joins after the window has opened, so the corner is checked only once the refresh
    // message has been sent.
    player->Pets().push_back(pet);
    Send("HomeWndRefreshPetIcon");
    EXPECT_TRUE(Active(form->m_HomePetRectTransform));
    EXPECT_TRUE(form->m_HomePetImage->enabled());
    EXPECT_FALSE(Active(form->m_WalkTipRectTransform));

    {
        // The tip shows the first pet, and the corner greets with a mirrored bubble asking a question.
        Tap(form->m_HomePetAreaButton->gameObject());
        Frames(3);
        Halvoran::HomePetTip* tip = form->m_HomePetTipHomePetTip;
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
        EXPECT_EQ(tip->curLogic, pet);
        EXPECT_EQ(tip->txtName->text(), "小白");
        EXPECT_EQ(tip->txtEffect->text(), pet->GetEffectDesc());
        Halvoran::Bubble* bubble = nullptr;
        // Searches only the corner's direct children and keeps the last bubble found; the
        // assertion after it stops the test before a null one is used.
        for (engine::GameObject* child : form->m_HomePetRectTransform->gameObject()->Children())
            if (auto* b = child->GetComponent<Halvoran::Bubble>()) bubble = b;
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->Line(), "？") << "the bubble types this line out";
        EXPECT_EQ(bubble->transform()->localScale().x, -1);
        EXPECT_EQ(engine::RectTransform::Of(bubble->gameObject())->anchoredPosition().x, -120);
        // A press anywhere but on its walk button hides it.
        Tap(form->m_EarthRectTransform->gameObject());
        Frames(2);
        EXPECT_FALSE(tip->gameObject()->activeInHierarchy());
        // Hiding the tip also lets go of the pet it showed.
        EXPECT_EQ(tip->curLogic, nullptr);
    }

    pet->SetIsWalk(true);
    pet->SetWalkCd(42);
    Send("HomeWndRefreshPetIcon");
    EXPECT_TRUE(Active(form->m_HomePetRectTransform));
    // Only the picture component is switched off while the pet walks. The corner stays active, so
    // its button still takes the tap below, which now brings a toast with the years left instead
    // of the tip.
    EXPECT_FALSE(form->m_HomePetImage->enabled());
    EXPECT_TRUE(Active(form->m_WalkTipRectTransform));
    toasts.clear();
    Tap(form->m_HomePetAreaButton->gameObject());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "小白外出游玩中，还需42年才会归来");
    EXPECT_FALSE(toasts[0].needNote);
}

TEST_F(HomeWndTest, ThePetHarvestsOneRandomPlantedPlotAndNothingWhenNoneIsPlanted) {
    equip->AreaIds() = {1, 2, 3};
    auto pet = std::make_shared<Halvoran::PetLogic>();
    pet->SetName("小白");
    player->Pets().push_back(pet);
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);

    toasts.clear();
    // A pet is there but every plot is empty, so nothing may be picked and no toast shown.
    Send("HomeWndRandHarvest");
    EXPECT_TRUE(toasts.empty());

    auto herb = Herb("灵芝", 12);
    player->HomeHerbs() = {herb};
    // The herb was put into the list after the window opened, so no plot holds it yet. Gaining a
    // plot forces a new layout, which places it in the first one.
    Send("HomeWndCreateEarthArea", std::any(std::vector<int32_t>{4}));
    ASSERT_EQ(Shown(*form)[0], herb);
    // The count lives in a shared instance and may not start at zero, so it is compared with its
    // value just before the harvest.
    const int harvests = Halvoran::GeneralInfoLogic::Instance()->HarvestCount();
    Send("HomeWndRandHarvest");
    EXPECT_TRUE(player->HomeHerbs().empty());
    EXPECT_EQ(form->EarthAreas()[0]->curLogic, nullptr);
    EXPECT_EQ(Halvoran::GeneralInfoLogic::Instance()->HarvestCount(), harvests) << "the pet's does not count";
    // With one planted plot the random choice has a single outcome, so the herb's name in the
    // toast is certain.
    ASSERT_EQ(ToastTexts(), std::vector<std::string>{"小白偷偷从灵田里摘回了灵芝"});
}

TEST_F(HomeWndTest, ASavedLifeBuildsTheWindowHiddenAndItsHandlersWorkWhileItIsClosed) {
    auto herb = Herb("灵芝", 12);
    player->HomeHerbs() = {herb};
    player->LoadHome();
    // Gives the hidden opening enough frames to build the plots and close again before the state
    // is checked.
    Frames(14);
    EXPECT_FALSE(Halvoran::FormsByName::IsOpen("HomeWnd"));
    EXPECT_EQ(ui->Get<HomeWnd>(), nullptr);
    EXPECT_EQ(sent.Count("ChangePanelSetPanelState"), 1) << "closing gives the navigation bar back";

    // The plots were built while loading: the pet's harvest finds the herb.
    player->Pets().push_back(std::make_shared<Halvoran::PetLogic>());
    // Sent while no window is open, so the herb can only disappear if the closed window's handler
    // still runs and still has its plots.
    Send("HomeWndRandHarvest");
    EXPECT_TRUE(player->HomeHerbs().empty());

    // And the navigation bar's road opens it shown.
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Halvoran::FormsByName::IsOpen("HomeWnd"));
    EXPECT_EQ(form->Character(), player);
    EXPECT_EQ(form->EarthAreas().size(), 3u);
}

TEST_F(HomeWndTest, AnOpeningWithoutAShowParameterClosesAtOnce) {
    // Four ways to fail: no parameter, one of another type, one that asks not to be shown, and one
    // that asks to be shown but names no character. They go straight to Open, since the window
    // must turn them down itself.
    for (const std::any& para : {std::any(), std::any(42), std::any(Halvoran::HomePara().SetIsShow(false)),
                                 std::any(Halvoran::HomePara().SetIsShow(true))}) {
        ui->Open<HomeWnd>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, para);
        Frames(3);
        EXPECT_FALSE(Halvoran::FormsByName::IsOpen("HomeWnd")) << "the last has no character";
    }
}

}  // namespace
}  // namespace home_wnd_tests
