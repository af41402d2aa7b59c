#pragma once
// The fixtures of the fight tests. BattleLogicTest: the character fixture with a current player, the battle
// manager clean before and after each test. BattleFormTest: forms on a staged content folder (the shipped
// tables for the suite; per test the named form and prefab templates, a silent sound library, both
// dictionaries, the main components, the UI component, a game manager, the game's query context and a current
// player); what it set up is taken down after each test.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "tests/game/character/CharacterTestFixture.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
class BattleMgr;
class PlayerLogic;
}  // namespace Halvoran

namespace battle_test_support {

class BattleLogicTest : public CharacterTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Halvoran::PlayerLogic> player;
    Halvoran::BattleMgr* battles = nullptr;
};

class BattleFormTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    struct FormStage {
        std::vector<std::string> files;    // copied as they stand, e.g. "ui/BattleWnd.json"
        std::vector<std::string> prefabs;  // ui/<name>.json, entered as a template by its name
        std::string library;               // the silent sound library's name and GUID
        std::string libraryGuid;
        std::function<void(form_test_support::ContentStage&)> more = {};  // anything else the forms need
    };
    // Stages the content and starts the world on it. Its fatal failures are the caller's: wrap the call in
    // ASSERT_NO_FATAL_FAILURE outside SetUp.
    void Launch(const FormStage& stage);
    // Makes the form class reachable by name until the test ends.
    template <typename Form>
    void Register() {
        Form::RegisterType();
        registered_.push_back(Corvane::Framework::Runtime::HotFix::UI::UIFormType::Of<Form>().name);
    }
    // Opens the form and runs the frames of its load.
    template <typename Form>
    Form* Open(std::any para = {}, int frames = 2) {
        ui->Open<Form>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, std::move(para));
        Frames(frames);
        return ui->Get<Form>();
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 60), 1.0 / 60.0); }

    std::shared_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui;
    Halvoran::BasicGameMgr gameMgr;
    std::shared_ptr<Halvoran::PlayerLogic> player;

private:
    std::vector<std::string> registered_;
    testing_support::TempDir content_, data_;
};

}  // namespace battle_test_support
