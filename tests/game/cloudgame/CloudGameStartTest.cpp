// The start the cloud games share: a form closed and opened again before its piece template landed still
// begins (once), and a piece template that cannot load is a logged content error naming it, after which
// neither the opening nor the testers' restart makes a piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/ui/UIComponent.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/common/DebugTools.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/ShippedTables.h"

namespace cloudgame_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Halvoran::CloudGame_5;
using Halvoran::CloudGame_6;
using Halvoran::ConfigDataMgr;
using Halvoran::GuideType;
using Halvoran::PlayerLogic;
namespace DebugTools = Halvoran::DebugTools;

class CloudGameStartTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/CloudGame_5.json");
        stage.Copy("ui/CloudGame_6.json");
        stage.Copy("ui/CloudGameSuoLian.json");
        stage.Entry(CloudGame_6::kChainTemplate, "ui/CloudGameSuoLian.json", "Template", {"Prefab"});
        // A ball template the content lists but that does not read.
        stage.Write("ui/CloudGameGuangQiu.json", "{ \"root\": ");
        stage.Entry(CloudGame_5::kBallTemplate, "ui/CloudGameGuangQiu.json", "Template", {"Prefab"});
    }
    void SetUp() override {
        FormTest::SetUp();
        CloudGame_5::RegisterType();
        CloudGame_6::RegisterType();
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(3);
        player->SetCloudLv(5);
        player->SetBodyLv(8);
        player->SetLifeTime(100);
        player->SetExpLimit(1000);
        player->FinishGuides().push_back(GuideType::CloudGame_5);
        player->FinishGuides().push_back(GuideType::CloudGame_6);
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override {
        DebugTools::SetEnabled(false);
        FormTest::TearDown();
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(CloudGameStartTest, AFormOpenedAgainWhileItsTemplateLoadsStillBeginsOnce) {
    ui->Open<CloudGame_6>(OpenMode::Cover);
    CloudGame_6* form = nullptr;
    for (int frame = 0; frame < 10 && !form; ++frame) {
        Frames(1);
        form = ui->Get<CloudGame_6>();
    }
    ASSERT_NE(form, nullptr);
    // The chain template is asked for and has not landed yet.
    ASSERT_FALSE(form->IsPlaying());
    // Closed and opened again before it lands: the first opening's start is stale.
    ui->Close<CloudGame_6>();
    ui->Open<CloudGame_6>(OpenMode::Cover);
    Frames(4);
    form = ui->Get<CloudGame_6>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsPlaying());
    // Nine chains, not eighteen: the start ran for the current opening only.
    EXPECT_EQ(form->CreatedIds().size(), 9u);
    EXPECT_EQ(form->CreatedChains().size(), 9u);
}

TEST_F(CloudGameStartTest, ATemplateThatCannotLoadIsAContentErrorAndTheRestartMakesNoPiece) {
    DebugTools::SetEnabled(true);
    engine::LogCapture log;
    CloudGame_5* form = OpenForm<CloudGame_5>();
    ASSERT_NE(form, nullptr);
    Frames(3);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "CloudGame_5: content error: the ball template \"CloudGameGuangQiu\" could not be "
                     "loaded"))
        << log.Dump();
    EXPECT_FALSE(form->IsPlaying());
    EXPECT_EQ(form->BallsSetUp(), 0);

    log.Clear();
    ASSERT_NE(form->m_ApplyButton, nullptr);
    form->ApplyTuning();
    Seconds(1.5);
    EXPECT_FALSE(form->IsPlaying());
    EXPECT_EQ(form->BallsSetUp(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the tuning restart has no ball to make"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "content error")) << log.Dump();
    EXPECT_FALSE(log.Contains("waits for")) << log.Dump();
}

}  // namespace
}  // namespace cloudgame_tests
