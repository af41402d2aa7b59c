// The chain trial: the nine positions and their tap counts, the count slider, breaking every chain in time
// (the win, the figure's button, no regrowth after), the time running out with chains standing (their count
// kept for the result and the fixed rewards, the chains withdrawn), the lock head's return only when every
// other chain stands, and the end's buttons taking one tap between them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloudgame/CloudGameSuoLian.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/common/GameText.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Halvoran::CloudGame_6;
using Halvoran::CloudGameSuoLian;
using Halvoran::ConfigDataMgr;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;

class CloudGame6Test : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/CloudGame_6.json");
        stage.Copy("ui/CloudGameSuoLian.json");
        stage.Entry(CloudGame_6::kChainTemplate, "ui/CloudGameSuoLian.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        CloudGame_6::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        player->SetCloudLv(5);
        player->SetBodyLv(8);
        player->SetLifeTime(100);
        player->SetExpLimit(1000);
        player->FinishGuides().push_back(GuideType::CloudGame_6);
        PlayerLogic::SetCurrent(player);
    }

    CloudGame_6* Open() {
        CloudGame_6* form = OpenForm<CloudGame_6>();
        Frames(3);
        return form;
    }
    CloudGameSuoLian* ChainAt(CloudGame_6* form, int id) {
        for (CloudGameSuoLian* c : form->CreatedChains())
            if (c->Id() == id) return c;
        return nullptr;
    }
    // Taps a chain to its count, the way its buttons do.
    void Break(CloudGameSuoLian* chain) {
        const int times = chain->MaxClickCount();
        for (int i = 0; i < times; ++i) chain->SLClick();
    }
    void BreakAll(CloudGame_6* form) {
        // The lock head first: it is the one that does not grow back while others are missing.
        if (CloudGameSuoLian* head = ChainAt(form, CloudGame_6::kLockHead)) Break(head);
        for (CloudGameSuoLian* c : form->CreatedChains()) Break(c);
        Frames(30);
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(CloudGame6Test, NineChainsStandWithTheirCountsAndTheClockStartsAt29) {
    CloudGame_6* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    EXPECT_TRUE(CloudGame_6::IsInCloudGame);
    ASSERT_EQ(form->CreatedIds().size(), 9u);
    EXPECT_EQ(form->Score(), 0);
    EXPECT_EQ(form->XiSuoLianCount(), 4);
    EXPECT_EQ(form->CuSuoLianCount(), 4);
    EXPECT_EQ(form->m_LeftTimeText->text(), "29");
    for (int id = 0; id < CloudGame_6::kPositions; ++id) {
        SCOPED_TRACE(id);
        CloudGameSuoLian* chain = ChainAt(form, id);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->MaxClickCount(), id <= 4 ? 10 : 20);
    }
    // The first tap on a fine chain: the slider fills from 10/10 down to 9/10 at the chain's point.
    CloudGameSuoLian* fine = ChainAt(form, 0);
    fine->SLClick();
    Frames(1);
    EXPECT_NEAR(form->m_CountFillImage->fillAmount(), 1.0f, 0.05f);
    Seconds(0.4);
    EXPECT_NEAR(form->m_CountFillImage->fillAmount(), 0.9f, 0.01f);
    EXPECT_EQ(fine->CurClickCount(), 1);
    // The lock of position 2 counts like its chain.
    CloudGameSuoLian* locked = ChainAt(form, 2);
    Tap(locked->btnSuoTou->gameObject());
    Frames(1);
    EXPECT_EQ(locked->CurClickCount(), 1);
    ui->Close<CloudGame_6>();
    Frames(2);
    EXPECT_FALSE(TimePaused());
    EXPECT_FALSE(CloudGame_6::IsInCloudGame);
}

TEST_F(CloudGame6Test, BreakingEveryChainWinsAndTheFigureEndsItOnce) {
    CloudGame_6* form = Open();
    ASSERT_NE(form, nullptr);
    BreakAll(form);
    EXPECT_TRUE(CloudGame_6::IsGameOver);
    EXPECT_TRUE(form->CreatedIds().empty());
    EXPECT_EQ(form->Score(), 9);
    EXPECT_TRUE(form->m_BkgRoleButton->interactable());
    EXPECT_FALSE(form->m_RimButton->interactable());
    EXPECT_EQ(form->m_GameEndTipText->text(), Halvoran::GameText::GS(CloudGame_6::kWonKey));
    // Nothing grows back after the end.
    Seconds(10);
    EXPECT_TRUE(form->CreatedIds().empty());
    const double life = player->LifeTime();
    const double exp = player->Exp();
    const int saves = ProfileMgr::SaveRequests();
    form->CloudGameEnd(true);
    form->CloudGameEnd(true);
    form->CloudGameEnd(false);
    EXPECT_FALSE(form->m_BkgRoleButton->interactable());
    Seconds(3);
    EXPECT_FALSE(ui->Has<CloudGame_6>());
    EXPECT_TRUE(player->HasFinishCloudGame());
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 0);
    // No chain left: no lifetime lost, 27 % of the limit once.
    EXPECT_DOUBLE_EQ(player->LifeTime(), life);
    EXPECT_NEAR(player->Exp() - exp, 1000 * 9 * 0.03, 1);
    EXPECT_GT(ProfileMgr::SaveRequests(), saves);
}

TEST_F(CloudGame6Test, TheTimeRunningOutKeepsTheChainsLeftForTheResultAndTheFixedRewards) {
    CloudGame_6* form = Open();
    ASSERT_NE(form, nullptr);
    // Six chains broken (the lock head among them), three coarse ones left: they stand till the end.
    Break(ChainAt(form, CloudGame_6::kLockHead));
    for (int id : {0, 1, 2, 3, 4}) Break(ChainAt(form, id));
    Frames(20);
    ASSERT_EQ(form->CreatedIds().size(), 3u);
    // The fine chains grow back meanwhile; the three coarse ones stay.
    Seconds(30);
    EXPECT_TRUE(CloudGame_6::IsGameOver);
    EXPECT_GE(form->LeftSuoLianCount(), 3);
    const int left = form->LeftSuoLianCount();
    // Every chain withdrew on the frame after.
    EXPECT_TRUE(form->CreatedIds().empty());
    EXPECT_EQ(form->Score(), 9);
    EXPECT_TRUE(form->m_RimButton->interactable());
    EXPECT_EQ(form->m_GameEndTipText->text(), Halvoran::GameText::GS(CloudGame_6::kLostKey));
    const double life = player->LifeTime();
    Tap(form->m_RimButton->gameObject());
    Tap(form->m_RimButton->gameObject());
    Seconds(3);
    EXPECT_FALSE(ui->Has<CloudGame_6>());
    EXPECT_FALSE(player->HasFinishCloudGame());
    EXPECT_FLOAT_EQ(player->CloudGameCd(), 20);
    // 5 % of the remaining lifetime per chain left, taken once.
    EXPECT_NEAR(player->LifeTime(), life - life * left * 0.05, 0.01);
}

TEST_F(CloudGame6Test, TheLockHeadReturnsOnlyWhenEveryOtherChainStands) {
    CloudGame_6* form = Open();
    ASSERT_NE(form, nullptr);
    Break(ChainAt(form, CloudGame_6::kLockHead));
    Break(ChainAt(form, 5));
    Frames(20);
    ASSERT_EQ(form->CreatedIds().size(), 7u);
    // Seven standing: a draw never gives the lock head.
    for (int i = 0; i < 200; ++i) EXPECT_NE(form->GetAvailableRandSuoLianPosIndex(), CloudGame_6::kLockHead);
    // The coarse chain grows back after 8 seconds, the lock head 8 seconds after that.
    Seconds(9);
    EXPECT_EQ(form->CreatedIds().size(), 8u);
    EXPECT_EQ(ChainAt(form, CloudGame_6::kLockHead), nullptr);
    Seconds(9);
    EXPECT_NE(ChainAt(form, CloudGame_6::kLockHead), nullptr);
    ui->Close<CloudGame_6>();
    Frames(2);
}

}  // namespace
}  // namespace cloudgame_tests
