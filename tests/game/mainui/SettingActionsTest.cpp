/*
 * Checks what the settings form's hooks do once the game's start-up has filled them, calling the
 * hooks directly without opening the form. The fixture puts a save component, an account and a
 * toast listener in place and registers the start-up last, so a test can call a hook at once.
 * Results are read from the outside: files in the save folder, toasts caught by the listener and
 * lines in the captured log.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/save/SaveComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/setting/Setting.h"
#include "framework/ui/setting/SettingHooks.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/core/GameMgrTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::Save::SaveComponent;

// The game's start-up with a save folder of the test's own and a life in slot 1 whose start was settled.
class SettingActionsTest : public GameMgrTest {
protected:
    // The data folder is switched before the save component is created, so a path worked out from
    // then on lies in the test's own folder.
    void SetUp() override {
        GameMgrTest::SetUp();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        engine::Paths::SetDataDir(dir.path());
        save = engine::GameObject::Create("Save")->AddComponent<SaveComponent>();
        CoreMain::Save = save;
        NetworkTime::GetInstance()->SetHasInternet(false);
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        ProfileMgr::Instance();
        mgr->SetGotOfflineOver(true);
        // Slot 1 is why the saving test looks for a file named Player_1.
        player->SetSaveSymbol(1);
        tips.Listen({"TipPanelShowTip"});
        GameMgr::RegisterStartUp();
    }
    void TearDown() override {
        GameMgrTest::TearDown();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        // The data folder is static state that outlives the fixture, so it is replaced while the
        // member `dir` still exists.
        engine::Paths::SetDataDir("");
    }
    // The name is joined straight onto DirPath(), which therefore has to end with its separator.
    bool Exists(const std::string& name) const { return engine::File::Exists(save->DirPath() + name); }

    testing_support::TempDir dir;
    SaveComponent* save = nullptr;
    std::shared_ptr<GeneralInfoLogic> account;
    game_test_support::MessageSpy<TipPara> tips;
};

TEST_F(SettingActionsTest, TheStartUpFillsEveryGameActionOfTheForm) {
    EXPECT_TRUE(SettingHooks::SaveGame);
    EXPECT_TRUE(SettingHooks::ShowTip);
    EXPECT_TRUE(SettingHooks::OpenConfirm);
    EXPECT_TRUE(SettingHooks::OpenFeedBack);
    EXPECT_TRUE(SettingHooks::VuskUserId);
    EXPECT_TRUE(SettingHooks::ReturnToTitle);
}

TEST_F(SettingActionsTest, SavingWritesTheLifeAndTheAccount) {
    // Without this check a file left from before would let the test pass with nothing saved.
    ASSERT_FALSE(Exists("Player_1"));
    SettingHooks::SaveGame();
    EXPECT_TRUE(Exists("Player_1"));
    EXPECT_TRUE(Exists("GeneralInfo"));
}

TEST_F(SettingActionsTest, ToastsShowTheTextOfTheirKeyAndTheIdIsTheAccounts) {
    SettingHooks::ShowTip(Setting::kNoWebPageKey);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.Last().info, GameText::GS(Setting::kNoWebPageKey));
    // The id is set after the start-up was registered, so the hook has to read the account when
    // called; a copy taken at registration would fail.
    account->SetVuskUserId("vusk-7");
    EXPECT_EQ(SettingHooks::VuskUserId(), "vusk-7");
}

TEST_F(SettingActionsTest, TheFeedbackButtonToastsThatThisPlatformHasNoFeedbackChannel) {
    engine::LogCapture log;
    SettingHooks::OpenFeedBack();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.Last().info, GameText::GS("[SettingActions.6f1d2c9a8b7e4f3a5d0c1b2e9a8f7d64]"));
    EXPECT_TRUE(log.Contains("store kit: none on this platform for OpenFeedBack"));
}

}  // namespace
}  // namespace Halvoran
