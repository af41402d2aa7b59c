// The festival form on a date inside the festival: the day's missions with their progress, the zongzi got
// and what the next count needs, the time left, the next unlocks and the fillings, as drawn headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/missions/FesDragonBoatPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/mainui/ScreenCheck.h"
#include "tests/game/support/ShippedTables.h"

namespace festival_form_tests {
namespace {

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// The shipped tables are loaded once for the suite and shared by its tests, while SetUp gives each
// test a new account and a new player. State that a test changes belongs in SetUp; a change to a
// table would reach the tests that run after it.
class FesDragonBoatPanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
    // The form's own pictures, so the screenshots show them.
    void StageMore(form_test_support::ContentStage& stage) override {
        // Nine pictures in all: three named here and XianLiao_0 to XianLiao_5 from the loop, as
        // many as the six filling slots. Each is copied as a file and then entered under its bare
        // name, so the name, not the path, is its key.
        std::vector<std::string> names = {"ZongZi", "FesDBBanner", "FesDBDone"};
        for (int i = 0; i < 6; ++i) names.push_back("XianLiao_" + std::to_string(i));
        for (const std::string& name : names) {
            const std::string file = "sprites/festival/" + name + ".png";
            stage.Copy(file);
            stage.Entry(name, file, "Sprite", {"Sprite"});
        }
    }
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates(
            {"ui/FesDragonBoatPanel.json", "ui/FesDBMissionItemUI.json", "ui/XianLiaoSlot.json"});
        // A failure here leaves SetUp at once. gtest then skips the test body but still runs
        // TearDown, with account and player still null.
        ASSERT_TRUE(stage_.Start());
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        GameMgrHooks::Reset();
        // Set after Reset, so that the reset cannot undo it. The expected 11 days and 12 hours are
        // counted from this fixed noon, so moving it changes that result.
        GameMgrHooks::networkNow = [] { return engine::DateTime{2022, 6, 10, 12}; };
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        player->SetSaveSymbol(0);
        PlayerLogic::SetCurrent(player);
        // Made once the player is current and the clock is fixed. The first test relies on getting
        // exactly three missions from this call.
        player->CreateOrRefreshDBMissionDaily();
        // Twelve reaches the first part but not the next need of 20, so the tests see one reward
        // got and the second part still ahead.
        player->SetGotZongZiCount(12);
        FesDragonBoatPanel::RegisterType();
    }
    void TearDown() override {
        // The last frames run while the stage is still up. The stage then stops before the base
        // fixture goes, the reverse of the order in SetUp.
        Frames(30);
        stage_.Stop();
        FormTest::TearDown();
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    form_test_support::ScreenshotStage stage_;
};

TEST_F(FesDragonBoatPanelTest, ShowsTheDaysMissionsCountsAndTimeLeft) {
    ASSERT_EQ(player->FesDBMission().size(), 3u);
    // The missions get different states before the form opens: the first has a progress of 1, the
    // second stands at its required value with its finish state refreshed, and the third stays as
    // created.
    player->FesDBMission()[0]->SetMissionProcessValue(1);
    player->FesDBMission()[1]->SetMissionProcessValue(player->FesDBMission()[1]->MissionRequireValue());
    player->FesDBMission()[1]->RefreshMissionFinishState();
    auto* panel = OpenForm<FesDragonBoatPanel>();
    ASSERT_NE(panel, nullptr);
    Frames(5);
    ASSERT_EQ(panel->createMissionsUI.size(), 3u);
    // Rows and missions are paired by index, so this also fixes the order of the rows. The mask is
    // compared with the mission's own state, which covers finished and unfinished rows with one
    // check.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& mission = player->FesDBMission()[i];
        FesDBMissionItemUI* row = panel->createMissionsUI[i];
        EXPECT_EQ(row->MisLogic(), mission);
        EXPECT_EQ(row->txtMissonInfo->text(), FesDBMissionItemUI::InfoText(*mission));
        EXPECT_EQ(row->imgFinishMask->gameObject()->activeSelf(), mission->HasFinished());
    }
    EXPECT_NE(panel->createMissionsUI[0]->txtMissonInfo->text().find("1/"), std::string::npos)
        << panel->createMissionsUI[0]->txtMissonInfo->text();
    EXPECT_EQ(account->HasGotDBRewardId(), (std::vector<int32_t>{1})) << "12 zongzi reach the first part";
    EXPECT_EQ(FesDragonBoatPanel::NextNeedCount(), 20);
    EXPECT_NE(panel->m_CurCountText->text().find("12"), std::string::npos);
    EXPECT_NE(panel->m_NeedCountText->text().find("20"), std::string::npos);
    EXPECT_EQ(panel->m_LeftMakeTimeText->text(), std::to_string(player->GotMakeZongZiCount()));
    // From noon on the tenth to the end of the twenty-first: 11 days and 12 hours.
    EXPECT_EQ(panel->m_TimeLeftText->text(),
              BagCommon::FillText(
                  "test", GameText::GS("[FesDragonBoatPanel.9ccd7154f2d10c4c1231dbbb14945bcf]"), {11, 12}));
    const screen_check::Shown shown = stage_.Shot("festival.png");
    screen_check::ExpectTextDrawn(shown, panel->m_CurCountText->text());
}

TEST_F(FesDragonBoatPanelTest, TheNextUnlocksAndTheFillingsOpenOverTheForm) {
    auto* panel = OpenForm<FesDragonBoatPanel>();
    ASSERT_NE(panel, nullptr);
    Frames(5);
    Tap(panel->m_CheckNextButton->gameObject());
    Frames(5);
    EXPECT_TRUE(panel->m_NextInfoUIGroup->EngineObject()->activeInHierarchy());
    // With the first part reached, the next unlocks are those of the second part. The list comes
    // from a static call, so it is checked apart from what the group draws.
    const auto entries = FesDragonBoatPanelNS::NextInfoUIGroup::NextEntries();
    ASSERT_EQ(entries.size(), 2u) << "the second part unlocks two pieces of equipment";
    EXPECT_EQ(entries[0].ItemType(), UnlockItemType::Equip);
    stage_.Shot("festival-next.png");
    Tap(panel->m_NextInfoUIGroup->m_NextBkgButton->gameObject());
    Frames(5);
    EXPECT_FALSE(panel->m_NextInfoUIGroup->EngineObject()->activeInHierarchy());

    Tap(panel->m_MakeButton->gameObject());
    Frames(5);
    auto& making = *panel->m_MakingPanelUIGroup;
    EXPECT_TRUE(making.EngineObject()->activeInHierarchy());
    ASSERT_EQ(making.xianLiaoSlots.size(), 6u);
    EXPECT_EQ(making.xianLiaoSlots[4]->Type(), XianLiaoType::DanHuang);
    EXPECT_FALSE(making.m_MakeZZButton->interactable()) << "the festival has no making rules";
    stage_.Shot("festival-fillings.png");
    Tap(making.m_MakingPanelReturnButton->gameObject());
    Frames(5);
    EXPECT_FALSE(making.EngineObject()->activeInHierarchy());
}

// The date is passed in, so no form is opened and the fixed clock plays no part. The 21st at 23:00
// is still inside and the 22nd is outside, which agrees with the first test: noon on the 10th plus
// 11 days and 12 hours is midnight at the start of the 22nd.
TEST_F(FesDragonBoatPanelTest, OutsideTheWindowTheTimeLineSaysSo) {
    const std::string closed = GameText::GS("[FesDragonBoatPanel.252ab043e16c1447d4f5afd858e47ec8]");
    EXPECT_EQ(FesDragonBoatPanel::TimeLeftText({2022, 6, 3}), closed);
    EXPECT_EQ(FesDragonBoatPanel::TimeLeftText({2022, 6, 22}), closed);
    EXPECT_EQ(FesDragonBoatPanel::TimeLeftText({2026, 12, 27}), closed);
    EXPECT_NE(FesDragonBoatPanel::TimeLeftText({2022, 6, 21, 23}), closed);
}

}  // namespace
}  // namespace festival_form_tests
