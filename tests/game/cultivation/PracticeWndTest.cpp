// The practice window over the shipped ladders: what its ladders show against the model, the rises with
// their costs and the lifetime they set, the caps and the breakthrough button, and the cloud trial.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/IConfigQueryContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/common/ConfirmPara.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/PracticeWnd.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace practice_tests {
namespace {

using namespace Halvoran;
namespace fs = std::filesystem;

std::string& ShippedDir() {
    static std::string dir;
    return dir;
}

bool Active(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

std::string TextOf(const engine::Text* t) {
    return t ? t->text() : "<none>";
}

// The shipped window over the dialog fixture and the shipped tables, for a living player at practice level 0
// of cloud level 0 whose initial lifetime is 60.
class PracticeWndTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() {
        ShippedDir() = engine::Paths::ContentDir();
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(engine::Paths::Join(ShippedDir(), "config"), errors))
            << (errors.empty() ? "" : errors.front());
    }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        fs::copy_file(fs::path(ShippedDir()) / "ui/PracticeWnd.json",
                      fs::path(engine::Paths::ContentDir()) / "ui/PracticeWnd.json",
                      fs::copy_options::overwrite_existing);
        GeneralInfoLogic::SetInstance(nullptr);
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        player->InitialAttr()[Config::AttributeType::LifeTime] = {60, 0};
        player->SetLifeTimeLimit(100);
        player->SetLifeTime(90);
        player->SetExpLimit(100);
        player->SetHasExpLimit(true);
        PlayerLogic::SetCurrent(player);
        PracticeWnd::RegisterType();
        ConfirmPanel::RegisterType();
    }
    void TearDown() override {
        Frames(30);
        FormTest::TearDown();
    }

    PracticeWnd* Open() {
        PracticeWnd* wnd = OpenForm<PracticeWnd>(std::any(true));
        Frames(30);  // the bars' tween
        return wnd;
    }
    // Experience in the window's own way: the setter fires the change the bars follow.
    void GiveExp(double exp) {
        player->SetExp(exp);
        Frames(30);
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST(PracticeBarTest, FillsToTheShareOfTheNeedAndFullWhenNothingIsNeeded) {
    struct Case {
        double x, need;
        float fill;
    };
    // The top of both ladders costs 0: the bar is full there instead of dividing by zero.
    const Case cases[] = {{5, 10, 0.5f}, {20, 10, 1}, {0, 10, 0}, {0, 0, 1}, {7, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "/" + std::to_string(c.need));
        EXPECT_FLOAT_EQ(PracticeWnd::BarFill(c.x, c.need), c.fill);
    }
    EXPECT_EQ(PracticeWnd::ProgressLine(12.7, 30, "30"), "12/30");
    EXPECT_EQ(PracticeWnd::ProgressLine(45, 30, "30"), "30/30");
}

TEST_F(PracticeWndTest, LaddersShowTheModelAndTheBarsFollowTheExperience) {
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_NE(TextOf(wnd->m_BodyLvText).find(ConfigDataMgr::GetBodyLvName(0)), std::string::npos);
    EXPECT_NE(TextOf(wnd->m_LgLvText).find(ConfigDataMgr::GetLinggenLvName(0)), std::string::npos);
    EXPECT_NE(TextOf(wnd->m_LgEffectText).find(std::to_string(player->GetCanLearnXinfaCount())),
              std::string::npos);
    EXPECT_FALSE(Active(wnd->m_BodyUpLvButton));
    EXPECT_FALSE(Active(wnd->m_LgUpLvButton));

    const double bodyNeed = ConfigDataMgr::GetBodyLvUpgradeNeed(0);
    const double lgNeed = ConfigDataMgr::GetLinggenUpgradeNeed(0);
    ASSERT_LT(bodyNeed, lgNeed);
    GiveExp(bodyNeed / 2);
    EXPECT_NEAR(wnd->m_BodyProcessImage->fillAmount(), 0.5, 0.01);
    EXPECT_EQ(TextOf(wnd->m_BodyNextText).rfind(std::to_string(static_cast<int>(bodyNeed / 2)) + "/", 0), 0u)
        << TextOf(wnd->m_BodyNextText);
    EXPECT_FALSE(Active(wnd->m_BodyUpLvButton));

    // Enough for the body, not for the root: only the body's button shows, and the line names what comes.
    GiveExp(bodyNeed);
    EXPECT_FLOAT_EQ(wnd->m_BodyProcessImage->fillAmount(), 1);
    EXPECT_NE(TextOf(wnd->m_BodyNextText).find(ConfigDataMgr::GetBodyLvName(1)), std::string::npos);
    EXPECT_TRUE(Active(wnd->m_BodyUpLvButton));
    EXPECT_FALSE(Active(wnd->m_LgUpLvButton));
    GiveExp(lgNeed);
    EXPECT_TRUE(Active(wnd->m_LgUpLvButton));
}

TEST_F(PracticeWndTest, BodyRiseCostsItsNeedAndSetsTheLifeFromTheInitialLifetime) {
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    player->SetBodyLv(1);
    const double need = ConfigDataMgr::GetBodyLvUpgradeNeed(1);
    GiveExp(need + 5);
    // The button asks first; the rise runs on the confirmation.
    Tap(wnd->m_BodyUpLvButton->gameObject());
    const auto* asked = ui->OpenParameter<ConfirmPanel>();
    ASSERT_NE(asked, nullptr);
    const auto* para = std::any_cast<ConfirmPara>(asked);
    ASSERT_NE(para, nullptr);
    EXPECT_NE(para->ConfirmInfo().find(std::to_string(static_cast<int>(need))), std::string::npos);
    para->ConfirmAction()();
    Frames(30);
    EXPECT_EQ(player->BodyLv(), 2);
    EXPECT_DOUBLE_EQ(player->Exp(), 5);
    // 1.414² × 60 = 119.96, rounded up; the remaining life is 70% of it whatever it was before.
    EXPECT_DOUBLE_EQ(player->LifeTimeLimit(), 120);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 84);
    EXPECT_NE(TextOf(wnd->m_BodyLvText).find(ConfigDataMgr::GetBodyLvName(2)), std::string::npos);
    // Body level 2 is the cap of practice level 0: the notice names the level and the button stays away.
    EXPECT_TRUE(Active(wnd->m_UpBodyInfoText));
    EXPECT_FALSE(Active(wnd->m_BodyUpNeedRectTransform));
    EXPECT_NE(TextOf(wnd->m_UpBodyInfoText).find(ConfigDataMgr::GetPracticeLvNameByLv(0, 0)),
              std::string::npos);
    EXPECT_FALSE(Active(wnd->m_BodyUpLvButton));
    ASSERT_FALSE(toasts.empty());
    EXPECT_NE(toasts.back().info.find(ConfigDataMgr::GetBodyLvName(2)), std::string::npos);
}

TEST_F(PracticeWndTest, BodyRiseWithoutAnInitialLifetimeLeavesTheLifeAlone) {
    player->InitialAttr().clear();
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    GiveExp(ConfigDataMgr::GetBodyLvUpgradeNeed(0));
    engine::LogCapture log;
    wnd->UpBodyLvClick();
    EXPECT_EQ(player->BodyLv(), 1);
    EXPECT_DOUBLE_EQ(player->LifeTimeLimit(), 100);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 90);
    EXPECT_FALSE(player->IsDead());
    EXPECT_TRUE(log.Contains("no initial lifetime")) << log.Dump();
}

TEST_F(PracticeWndTest, RiseThatNoLongerFitsTheExperienceChangesNothing) {
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    const double need = ConfigDataMgr::GetLinggenUpgradeNeed(0);
    GiveExp(need - 1);
    toasts.clear();
    wnd->UpLinggenClick();
    wnd->UpBodyLvClick();  // the body's 10 fits: it rises
    EXPECT_EQ(player->LinggenLv(), 0);
    EXPECT_EQ(player->BodyLv(), 1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_FALSE(toasts.front().needNote);
}

TEST_F(PracticeWndTest, BreakthroughShowsOnlyWithBothLaddersCapped) {
    player->SetBodyLv(2);  // the body's cap at practice level 0
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(Active(wnd->m_UpgradeLvButton));
    GiveExp(ConfigDataMgr::GetLinggenUpgradeNeed(0));
    wnd->UpLinggenClick();
    EXPECT_EQ(player->LinggenLv(), 1);
    EXPECT_TRUE(Active(wnd->m_UpgradeLvButton));
    EXPECT_TRUE(Active(wnd->m_NormalUpLvRectTransform));
    EXPECT_FALSE(Active(wnd->m_EndUpLvRectTransform));
    EXPECT_FALSE(Active(wnd->m_BodyUpLvButton));
    EXPECT_FALSE(Active(wnd->m_LgUpLvButton));
    EXPECT_TRUE(Active(wnd->m_UpLinggenInfoText));
}

TEST_F(PracticeWndTest, TheVeryTopOffersTheClimaxOnce) {
    player->SetCloudLv(ConfigDataMgr::GetCloudLvCount() - 1);
    player->SetHighLv(ConfigDataMgr::GetPracticeLvNameCount() - 1);
    player->SetBodyLv(24);
    player->SetLinggenLv(12);
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(Active(wnd->m_UpgradeLvButton));
    EXPECT_TRUE(Active(wnd->m_EndUpLvRectTransform));
    EXPECT_FALSE(Active(wnd->m_NormalUpLvRectTransform));
    // At the top of both ladders the bars are full and read the maximum.
    EXPECT_FLOAT_EQ(wnd->m_BodyProcessImage->fillAmount(), 1);
    EXPECT_FLOAT_EQ(wnd->m_LgProcessImage->fillAmount(), 1);
    player->SetHasShowClimaxAni(true);
    wnd->ShowUpgradeTip();
    EXPECT_FALSE(Active(wnd->m_UpgradeLvButton));
}

TEST_F(PracticeWndTest, CloudTrialOpensAtTheBodyCapOfPracticeLevelsAboveTwoInAHigherCloudLevel) {
    struct Case {
        int cloud, high, body;
        bool won, open;
    };
    const Case cases[] = {
        {0, 3, 8, false, false},  // never at cloud level 0
        {1, 2, 6, false, false},  // nor at practice levels 0 to 2
        {1, 3, 8, false, true},   {1, 3, 7, false, false},
        {1, 3, 9, false, false},  {1, 3, 8, true, false},  // won already
        {9, 11, 24, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cloud) + "/" + std::to_string(c.high) + "/" + std::to_string(c.body));
        PlayerLogic trial;
        trial.SetCloudLv(c.cloud);
        trial.SetHighLv(c.high);
        trial.SetBodyLv(c.body);
        trial.SetHasFinishCloudGame(c.won);
        EXPECT_EQ(trial.JudgeCanTriggerCloudGame(), c.open);
    }
}

TEST_F(PracticeWndTest, CloudTrialButtonFollowsTheTestAndACooldownOnlyToasts) {
    player->SetCloudLv(1);
    player->SetHighLv(3);
    player->SetBodyLv(7);
    player->SetExpLimit(1e6);
    PracticeWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(Active(wnd->m_PauseUpgradeButton));
    GiveExp(ConfigDataMgr::GetBodyLvUpgradeNeed(7));
    wnd->UpBodyLvClick();
    EXPECT_EQ(player->BodyLv(), 8);
    EXPECT_TRUE(Active(wnd->m_PauseUpgradeButton));

    player->SetCloudGameCd(12.5f);
    toasts.clear();
    Tap(wnd->m_PauseUpgradeButton->gameObject());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].info.find("12.5"), std::string::npos) << toasts[0].info;
    EXPECT_FALSE(player->HasTriggerCloudGameEvent());

    // A won trial hides the button.
    ui->SendUIMessage("PracticeWndHidePauseUpgradeButton", std::any());
    EXPECT_FALSE(Active(wnd->m_PauseUpgradeButton));
}

}  // namespace
}  // namespace practice_tests
