// The home's harvest tip must read with the longest herb description the tables hold: its words take ink
// on the pale rim and the description's lines fit inside it. A pop-up beside its plot, it may stand over
// the window's own lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HerbConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/HarvestTip.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeWnd.h"
#include "tests/game/home/HomeWndTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/mainui/ScreenCheck.h"

namespace home_wnd_tests {
namespace {

class HomeHarvestTipScreenshotTest : public HomeWndTest {
protected:
    void SetUp() override {
        HomeWndTest::SetUp();
        ASSERT_TRUE(stage_.Start());
    }
    void TearDown() override {
        stage_.Stop();
        HomeWndTest::TearDown();
    }
    form_test_support::ScreenshotStage stage_;
};

TEST_F(HomeHarvestTipScreenshotTest, TheLongestHerbDescriptionReadsOnTheRim) {
    std::shared_ptr<Halvoran::HerbLogic> longest;
    for (const auto& row : Halvoran::ConfigDataMgr::GetHerbConfig()->BaseItemList) {
        auto herb = std::make_shared<Halvoran::HerbLogic>();
        herb->Init(*row);
        herb->SetCurLv(80);
        if (!longest || herb->GetDescription().size() > longest->GetDescription().size()) longest = herb;
    }
    ASSERT_NE(longest, nullptr);
    player->HomeHerbs() = {longest};
    equip->AreaIds() = {1};
    Halvoran::HomeWnd* form = OpenShown();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->EarthAreas().size(), 1u);
    Tap(form->EarthAreas().front()->btnClickArea->gameObject());
    Frames(10);
    Halvoran::HarvestTip* tip = form->m_HarvestTipHarvestTip;
    ASSERT_TRUE(tip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->txtDesc->text(), longest->GetDescription());
    const screen_check::Shown shown = stage_.Shot("home-harvest-tip.png");
    screen_check::ExpectTextDrawn(shown, tip->txtName->text());
    screen_check::ExpectTextDrawn(shown, tip->txtValue->text());
}

}  // namespace
}  // namespace home_wnd_tests
