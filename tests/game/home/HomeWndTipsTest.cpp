// The plant and harvest tips over the home's plots: where they stand, planting paid with lifetime,
// harvesting with the bag checked, following the herb while shown, and hiding on a press elsewhere, which
// drops the window's plot selection.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/home/HarvestTip.h"
#include "game/home/PlantTip.h"
#include "tests/game/home/HomeWndTest.h"

namespace home_wnd_tests {
namespace {

using Halvoran::EarthArea;
using Halvoran::EarthAreaState;
using Halvoran::HarvestTip;
using Halvoran::HomeWnd;
using Halvoran::PlantTip;

// A null component counts as not active, so a false result alone does not prove that the object
// exists. A hidden parent makes it false too.
bool Active(engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

engine::Vector2 At(engine::Component* c) {
    return engine::RectTransform::Of(c->gameObject())->anchoredPosition();
}

class HomeWndTipsTest : public HomeWndTest {
protected:
    void SetUp() override {
        HomeWndTest::SetUp();
        // Five plots replace the base fixture's three. This has to happen before OpenShown, which
        // builds the plots.
        equip->AreaIds() = {1, 3, 5, 7, 9};
    }
    // The plot of that id.
    EarthArea* Plot(HomeWnd& form, int id) {
        // Finds the plot by place, since the order of EarthAreas() need not be the order of the
        // ids. Both coordinates are compared exactly with PositionOf, and an id without a plot
        // gives null, which the callers here do not check.
        for (const auto& area : form.EarthAreas()) {
            const engine::Vector2 at = area->curPosition;
            if (at.x == HomeWnd::PositionOf(id).x && at.y == HomeWnd::PositionOf(id).y) return area.Get();
        }
        return nullptr;
    }
    int Count(const std::string& key) const { return sent.Count(key); }
};

TEST_F(HomeWndTipsTest, ThePlantTipStandsBelowItsPlot) {
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    struct Case {
        int id;
        engine::Vector2 at;
    };
    // The three plots lie in rows 220 apart, and the expected tips keep that step: 104 for plot 3,
    // -116 for plot 1 and -336 for plot 7. The taps follow one another without hiding the tip in
    // between, so each also shows that an open tip moves and the selection moves with it.
    for (const Case& c : {Case{7, {0, -336}}, Case{3, {0, 104}}, Case{1, {-340, -116}}}) {
        SCOPED_TRACE(c.id);
        Tap(Plot(*form, c.id)->btnClickArea->gameObject());
        EXPECT_TRUE(Active(form->m_PlantTipPlantTip));
        EXPECT_EQ(At(form->m_PlantTipPlantTip).x, c.at.x);
        EXPECT_EQ(At(form->m_PlantTipPlantTip).y, c.at.y);
        EXPECT_EQ(form->CurChooseArea(), Plot(*form, c.id));
        EXPECT_TRUE(Active(Plot(*form, c.id)->imgChooseTip));
    }
    // The buttons slide up into place.
    Seconds(0.5);
    // These are positions inside the tip, not on the screen, and they are the same whichever plot
    // was tapped last.
    EXPECT_EQ(At(form->m_PlantTipPlantTip->normalPlant).y, 231);
    EXPECT_EQ(At(form->m_PlantTipPlantTip->occultPlant).y, 136);
}

TEST_F(HomeWndTipsTest, TheHarvestTipStandsBelowItsPlotAndStaysOnTheScreen) {
    // Five herbs fill all five plots, so every tap below brings up the harvest tip and not the
    // plant tip.
    player->HomeHerbs() = {Herb("甲", 10), Herb("乙", 20), Herb("丙", 30), Herb("丁", 40), Herb("戊", 50)};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    struct Case {
        int id;
        engine::Vector2 at;
    };
    // The rows are again 220 apart, but sideways the tip stops at 300 on either side: for plot 1
    // it stands at -300, where the plant tip stands at -340.
    for (const Case& c : {Case{9, {300, -110}}, Case{1, {-300, -110}}, Case{7, {0, -330}}}) {
        SCOPED_TRACE(c.id);
        Tap(Plot(*form, c.id)->btnClickArea->gameObject());
        EXPECT_TRUE(Active(form->m_HarvestTipHarvestTip));
        EXPECT_EQ(At(form->m_HarvestTipHarvestTip).x, c.at.x);
        EXPECT_EQ(At(form->m_HarvestTipHarvestTip).y, c.at.y);
        // The name is compared with the tapped plot's own herb, so the test does not depend on
        // which herb went to which plot.
        EXPECT_EQ(form->m_HarvestTipHarvestTip->txtName->text(), Plot(*form, c.id)->curLogic->Name());
    }
}

TEST_F(HomeWndTipsTest, PlantingPaysTheLifetimeOfTheButtonOrRefusesWhenTooLittleIsLeft) {
    struct Case {
        const char* name;
        int plotId;
        bool occult;
        double life;
        double lifeAfter;
        bool planted;
    };
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    // The normal button costs 100 and the occult one 1000: 500 - 100 = 400 and 1500 - 1000 = 500.
    // With 999 left the occult button is one short, so nothing is taken. Each case uses another
    // plot because the window stays open and a planted plot stays full.
    for (const Case& c :
         {Case{"a hundred years", 5, false, 500, 400, true}, Case{"a thousand", 3, true, 1500, 500, true},
          Case{"too little life", 7, true, 999, 999, false}}) {
        SCOPED_TRACE(c.name);
        // Emptied so that the check below can expect the new herb alone in the list.
        player->HomeHerbs().clear();
        player->SetLifeTime(c.life);
        EarthArea* plot = Plot(*form, c.plotId);
        Tap(plot->btnClickArea->gameObject());
        // Lets the buttons finish sliding, so the tap lands on them at their final place.
        Seconds(0.5);
        toasts.clear();
        // The capture starts after the tap on the plot, so only the button's own sound is in it.
        // The same sound is expected whether planting succeeds or is refused.
        engine::LogCapture log;
        PlantTip* tip = form->m_PlantTipPlantTip;
        Tap((c.occult ? tip->btnOccultPlant : tip->btnNormalPlant)->gameObject());
        EXPECT_EQ(player->LifeTime(), c.lifeAfter);
        EXPECT_EQ(Sounds(log), std::vector<int>{19});
        ASSERT_EQ(toasts.size(), 1u);
        if (c.planted) {
            ASSERT_NE(plot->curLogic, nullptr);
            EXPECT_EQ(plot->areaState, EarthAreaState::Full);
            // The player's list and the plot must hold the same herb object, not two equal ones.
            EXPECT_EQ(player->HomeHerbs(), std::vector<std::shared_ptr<Halvoran::HerbLogic>>{plot->curLogic});
            EXPECT_EQ(plot->curLogic->CurLv(), 1);
            EXPECT_EQ(toasts[0].type, Halvoran::TipType::News);
            EXPECT_EQ(toasts[0].info, "在灵田中种下了" + plot->curLogic->Name());
        } else {
            EXPECT_EQ(plot->curLogic, nullptr);
            EXPECT_EQ(toasts[0].info, "寿元不足，无法种植");
        }
        // The button hides the tip and drops the selection.
        Seconds(0.5);
        EXPECT_FALSE(Active(tip));
        EXPECT_EQ(form->CurChooseArea(), nullptr);
        EXPECT_FALSE(Active(plot->imgChooseTip));
    }
}

TEST_F(HomeWndTipsTest, TheHarvestButtonChecksTheBagThenHarvestsAndCountsIt) {
    auto herb = Herb("灵芝", 12.5f);
    player->HomeHerbs() = {herb};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    // The only herb goes to the first plot of the window's list, so this is the plot to harvest.
    EarthArea* plot = form->EarthAreas()[0].Get();
    HarvestTip* tip = form->m_HarvestTipHarvestTip;

    // With no slots at all, an empty bag already counts as full.
    player->SetBagSlotCount(0);
    Tap(plot->btnClickArea->gameObject());
    ASSERT_TRUE(Active(tip));
    toasts.clear();
    Tap(tip->btnHarvest->gameObject());
    EXPECT_TRUE(Active(tip)) << "a press on the harvest button keeps the tip";
    EXPECT_EQ(plot->curLogic, herb);
    // The extra bag's offer is a banner of its own (its timer not run out here); the toast says why.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "背包已满，请先腾出空位");
    // The refusal is a plain toast, without the note flag.
    EXPECT_FALSE(toasts[0].needNote);

    player->SetBagSlotCount(12);
    toasts.clear();
    // Read before the harvest so the check is on the increase by one, whatever the counter held.
    const int harvests = Halvoran::GeneralInfoLogic::Instance()->HarvestCount();
    Tap(tip->btnHarvest->gameObject());
    EXPECT_FALSE(Active(tip));
    EXPECT_EQ(plot->curLogic, nullptr);
    EXPECT_EQ(plot->areaState, EarthAreaState::Empty);
    EXPECT_TRUE(player->HomeHerbs().empty());
    EXPECT_EQ(Halvoran::GeneralInfoLogic::Instance()->HarvestCount(), harvests + 1);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"收获了灵芝，已生长12.5年"});
    EXPECT_EQ(form->CurChooseArea(), nullptr);
}

TEST_F(HomeWndTipsTest, APressAnywhereElseHidesTheTipAndDropsTheSelection) {
    player->HomeHerbs() = {Herb("灵芝", 12)};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    Tap(form->EarthAreas()[0]->btnClickArea->gameObject());
    ASSERT_TRUE(Active(form->m_HarvestTipHarvestTip));
    // Drops what opening the window and tapping the plot sent, so the count of 1 belongs to the
    // press below.
    sent.clear();
    Tap(form->m_NameText->gameObject());
    EXPECT_FALSE(Active(form->m_HarvestTipHarvestTip));
    EXPECT_EQ(Count("HomeWndCancelChooseArea"), 1);
    EXPECT_EQ(form->CurChooseArea(), nullptr);

    // One herb fills only the first plot, so the second is empty and brings up the plant tip.
    Tap(form->EarthAreas()[1]->btnClickArea->gameObject());
    ASSERT_TRUE(Active(form->m_PlantTipPlantTip));
    Tap(form->m_NameText->gameObject());
    // The plant tip is given time to go away, while the harvest tip above is expected to be hidden
    // straight after the tap.
    Seconds(0.5);
    EXPECT_FALSE(Active(form->m_PlantTipPlantTip));
    EXPECT_EQ(form->CurChooseArea(), nullptr);
}

TEST_F(HomeWndTipsTest, TheHarvestTipFollowsTheHerbsAgeAndCapWhileShown) {
    auto herb = Herb("灵芝", 12);
    player->HomeHerbs() = {herb};
    HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    HarvestTip* tip = form->m_HarvestTipHarvestTip;
    Tap(form->EarthAreas()[0]->btnClickArea->gameObject());
    EXPECT_EQ(tip->txtTitle->text(), "正在生长");
    EXPECT_EQ(tip->txtYears->text(), Halvoran::GameMgr::GetValueChineseString(12, true, 2) + "年");

    // No frame runs between the change and the check, so the tip has to update its text within the
    // setter call itself.
    herb->SetIsLimit(true);
    EXPECT_EQ(tip->txtTitle->text(), "已达品质瓶颈");
    herb->SetCurLv(20);
    EXPECT_EQ(tip->txtYears->text(), "20年");
    // The plot's own label follows the same herb, independently of the tip.
    EXPECT_EQ(form->EarthAreas()[0]->txtTime->text(), "20年");

    // Hidden, it no longer follows.
    tip->Hide();
    herb->SetIsLimit(false);
    // The old title staying in the hidden tip is the proof that it stopped listening, since the
    // herb is no longer at its limit.
    EXPECT_EQ(tip->txtTitle->text(), "已达品质瓶颈");
}

}  // namespace
}  // namespace home_wnd_tests
