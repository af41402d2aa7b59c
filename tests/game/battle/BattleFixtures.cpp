/*
 * Builds and clears the world around each fight test. The battle manager is a shared instance that
 * outlives the fixtures, so both of them reset it on the way out. A form test loads its tables
 * once per suite and then calls Launch, which finishes the staged content before it starts the
 * components, and creates the UI and the player after that. Teardown drops the UI before it resets
 * the framework's globals and the content paths.
 */
#include "tests/game/battle/BattleFixtures.h"

#include "config/model/ConfigDataMgr.h"
#include "engine/app/Application.h"
#include "engine/io/Paths.h"
#include "framework/audio/AudioComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

namespace battle_test_support {

void BattleLogicTest::SetUp() {
    CharacterTest::SetUp();
    player = MakeCurrentPlayer();
    battles = Halvoran::BattleMgr::Instance();
    battles->InitMgr();
}

void BattleLogicTest::TearDown() {
    battles->InitMgr();
    CharacterTest::TearDown();
}

void BattleFormTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void BattleFormTest::TearDownTestSuite() {
    Halvoran::ConfigDataMgr::UnloadAll();
}

void BattleFormTest::Launch(const FormStage& staged) {
    form_test_support::ResetFrameworkGlobals();
    form_test_support::ContentStage stage(content_.path());
    for (const std::string& file : staged.files) stage.Copy(file);
    stage.Copy(Corvane::Framework::Runtime::Audio::AudioComponent::kSourcePrefabFile);
    for (const std::string& name : staged.prefabs) {
        const std::string file = "ui/" + name + ".json";
        stage.Copy(file);
        // The entry's key is the bare name: "RoleUI" leads to ui/RoleUI.json.
        stage.Entry(name, file, "Template", {"Prefab"});
    }
    if (staged.more) staged.more(stage);
    stage.AddSilentAudioLibrary(staged.library, staged.libraryGuid);
    stage.AddDictionaries();
    ASSERT_TRUE(stage.Finish(data_.path()));
    ASSERT_TRUE(form_test_support::LaunchMainComponentsWithAudio(staged.libraryGuid));
    ui = form_test_support::MakeUi();
    Halvoran::IGameMgr::Install(&gameMgr);
    // As the game's start-up does: a draw that meets a limited row asks the account what it unlocked.
    Halvoran::GameQueryContext::Install();
    player = std::make_shared<Halvoran::PlayerLogic>();
    Halvoran::PlayerLogic::SetCurrent(player);
}

void BattleFormTest::TearDown() {
    Halvoran::BattleMgr::Instance()->InitMgr();
    // Form registrations are global by name, so each one that Register noted is taken back here
    // and cannot reach the next test.
    for (const std::string& name : registered_)
        Corvane::Framework::Runtime::HotFix::UI::UIFormType::Unregister(name);
    registered_.clear();
    ui.reset();
    form_test_support::ResetFrameworkGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    GameTest::TearDown();
}

}  // namespace battle_test_support
