#include "tests/game/mainui/ChangePanelFormTest.h"

#include <regex>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/PetTables.h"
#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputQueue.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/core/GameMgrHooks.h"
#include "game/mainui/ChangePanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/MessageSpy.h"

namespace nav_tests {

using namespace Corvane::Framework::Runtime;
using HotFix::UI::UIFormType;

// A function-local static, so the forms and the tests share one record that is built on first use.
// It outlives a single test, which is why ResetGlobals empties it.
FormRecord& Record() {
    static FormRecord record;
    return record;
}

// The windows the bar reaches by name stand in as bare forms that record what happens to them.
class StandInForm : public Halvoran::UIFormRoot {
public:
    virtual const char* Name() const = 0;
    void OnOpen(const std::any& userData) override {
        UIFormRoot::OnOpen(userData);
        // The pointer form of any_cast gives null for another type instead of throwing. An opening
        // is therefore logged as "open X(true)", "open X(false)" or, without a boxed bool, plain
        // "open X".
        const bool* flag = std::any_cast<bool>(&userData);
        Record().events.push_back(std::string("open ") + Name() +
                                  (flag ? (*flag ? "(true)" : "(false)") : ""));
        Record().open.insert(Name());
        Record().openedWith[Name()] = userData;
    }
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override {
        UIFormRoot::OnClose(userData, closeComplete);
        Record().events.push_back(std::string("close ") + Name());
        Record().open.erase(Name());
    }
};

#define NAV_STAND_IN(N)                                  \
    class N : public StandInForm {                       \
    public:                                              \
        const char* Name() const override { return #N; } \
    };
NAV_STAND_IN(PracticeWnd)
NAV_STAND_IN(MissionWnd)
NAV_STAND_IN(SectWnd)
NAV_STAND_IN(SocialWnd)
NAV_STAND_IN(CardBattleField)
NAV_STAND_IN(MainWnd)
NAV_STAND_IN(PlayerStatusWnd)
NAV_STAND_IN(SacrificeWnd)
NAV_STAND_IN(AttributeWnd)
NAV_STAND_IN(TreePanel)
NAV_STAND_IN(HomeWnd)
NAV_STAND_IN(ShopPanel)
NAV_STAND_IN(HangPanel)
NAV_STAND_IN(Altitude)
NAV_STAND_IN(PetInfoPanel)
#undef NAV_STAND_IN

namespace {

const char* kLibraryGuid = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

// Drives unregistering, the written templates and the loading in OpenBar, so it must list the same
// names as the Register calls below.
const std::vector<std::string>& StandInNames() {
    static const std::vector<std::string> names = {
        "PracticeWnd", "MissionWnd",      "SectWnd",      "SocialWnd",    "CardBattleField",
        "MainWnd",     "PlayerStatusWnd", "SacrificeWnd", "AttributeWnd", "TreePanel",
        "HomeWnd",     "ShopPanel",       "HangPanel",    "Altitude",     "PetInfoPanel"};
    return names;
}

void RegisterStandIns() {
    for (const auto& name : StandInNames()) UIFormType::Unregister(name);
    UIFormType::Register<PracticeWnd>();
    UIFormType::Register<MissionWnd>();
    UIFormType::Register<SectWnd>();
    UIFormType::Register<SocialWnd>();
    UIFormType::Register<CardBattleField>();
    UIFormType::Register<MainWnd>();
    UIFormType::Register<PlayerStatusWnd>();
    UIFormType::Register<SacrificeWnd>();
    UIFormType::Register<AttributeWnd>();
    UIFormType::Register<TreePanel>();
    UIFormType::Register<HomeWnd>();
    UIFormType::Register<ShopPanel>();
    UIFormType::Register<HangPanel>();
    UIFormType::Register<Altitude>();
    UIFormType::Register<PetInfoPanel>();
}

// ASSERT_TRUE leaves only this function, and does so before Register, so a table that fails to
// load is reported with its errors and never reaches the store.
void LoadTable(void (*registerTables)(Halvoran::Config::ConfigSchema&), Halvoran::Config::ConfigType type,
               const std::string& json, const char* name) {
    using namespace Halvoran::Config;
    ConfigSchema schema;
    registerTables(schema);
    std::vector<std::string> errors;
    auto table = ConfigLoader::LoadTable(schema, type, json, name, errors);
    ASSERT_TRUE(table) << ::testing::PrintToString(errors);
    ConfigStore::Register(type, table);
}

void ResetGlobals() {
    form_test_support::ResetFrameworkGlobals();
    Halvoran::Config::ConfigStore::Clear();
    // Also drops the boxed opening parameters, which can hold shared pointers to game objects such
    // as a pet.
    Record() = {};
}

}  // namespace

void ChangePanelFormTest::SetUp() {
    GameTest::SetUp();
    ResetGlobals();
    RegisterStandIns();

    form_test_support::ContentStage stage(content_.path());
    for (const char* file :
         {"ui/ChangePanel.json", "ui/MaskUIForm.json", Audio::AudioComponent::kSourcePrefabFile})
        stage.Copy(file);
    if (stageNoteTemplate) {
        stage.Copy("ui/TestNote.json");
        stage.Entry("TestNote", "ui/TestNote.json", "Template", {"Prefab"});
    }
    for (const auto& name : StandInNames())
        stage.Write(
            "ui/" + name + ".json",
            R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    // One picture under every sprite name the bar asks for here.
    std::vector<uint8_t> png;
    // The picture and, further down, the two shipped tables are read before stage.Finish, while
    // ContentDir still names the shipped folder.
    ASSERT_TRUE(engine::File::ReadAll(
        engine::Paths::Join(engine::Paths::ContentDir(), "sprites/process/Pro_Eat0.png"), png));
    const std::pair<const char*, const char*> sprites[] = {
        {"Tree_0_0", ""},    {"TreeWeak", kWeakTreeGuid}, {"TreeHealthy", kHealthyTreeGuid},
        {"shan_Chun", ""},   {"qianduan_Chun", ""},       {"shan_Xia", ""},
        {"qianduan_Xia", ""}};
    // All the sprites have the same pixels, so tests tell them apart by name. The two tree
    // pictures also get a GUID, because the tree table below refers to them that way; the others
    // pass an empty one.
    for (const auto& [address, guid] : sprites) {
        const std::string file = std::string("sprites/") + address + ".png";
        stage.Write(file, std::string(png.begin(), png.end()));
        stage.Entry(address, file, "Sprite", {"Sprite"}, guid);
    }
    stage.AddSilentAudioLibrary("NavTestLibrary", kLibraryGuid);
    stage.AddDictionaries();
    std::string practiceLv, lvRank;
    const std::string shipped = engine::Paths::ContentDir();
    ASSERT_TRUE(
        engine::File::ReadText(engine::Paths::Join(shipped, "config/PracticeLvConfig.json"), practiceLv));
    ASSERT_TRUE(engine::File::ReadText(engine::Paths::Join(shipped, "config/LvRankConfig.json"), lvRank));
    ASSERT_TRUE(stage.Finish(data_.path()));

    using Halvoran::Config::ConfigType;
    LoadTable(&Halvoran::Config::RegisterGrowthTables, ConfigType::PracticeLvConfig, practiceLv,
              "PracticeLvConfig");
    LoadTable(&Halvoran::Config::RegisterGrowthTables, ConfigType::LvRankConfig, lvRank, "LvRankConfig");
    // One tree kind, Id 1, weak at 30 and with 100 as its health value. The tree icon tests choose
    // their health numbers around that 30, and any other id has no row.
    LoadTable(&Halvoran::Config::RegisterPetTables, ConfigType::TreeConfig,
              std::string(R"({"BaseItemList": [{"Id": 1, "Name": "灵树", "HealthyIconAsset": ")") +
                  kHealthyTreeGuid + R"(", "WeakIconAsset": ")" + kWeakTreeGuid +
                  R"(", "WeaknessValue": 30, "HealthValue": 100}], "TreeLvDatas": []})",
              "TreeConfig");

    ASSERT_TRUE(form_test_support::LaunchMainComponentsWithAudio(kLibraryGuid));

    ui = form_test_support::MakeUi();
    Halvoran::IGameMgr::Install(&gameMgr);
    toasts.Listen({"TipPanelShowTip"}, ui.get());
    bagHidden.Listen({"AirBagHideBag"}, ui.get());
    player = std::make_shared<Halvoran::PlayerLogic>();
    Halvoran::PlayerLogic::SetCurrent(player);
    Frames(2);
}

void ChangePanelFormTest::TearDown() {
    // Tweens stop first, so that none still runs on the bar's objects when the ui goes. The ui is
    // released before its form types are unregistered and before the fixture lets go of the
    // player.
    engine::Tween::KillAll();
    ui.reset();
    for (const auto& name : StandInNames()) UIFormType::Unregister(name);
    player.reset();
    ResetGlobals();
    engine::Paths::SetContentDir("");
    engine::Paths::SetDataDir("");
    engine::Application::ResetForTests();
    GameTest::TearDown();
}

Halvoran::ChangePanel* ChangePanelFormTest::OpenBar() {
    // Loaded ahead, as the window manager does, so that openings happen at once and in order.
    for (const auto& name : StandInNames()) ui->Load(*UIFormType::Find(name));
    Frames(2);
    // The main window and the status display must be open before the bar, since the tests expect
    // later switches to close them.
    OpenStandIn("MainWnd");
    OpenStandIn("PlayerStatusWnd");
    ui->Open<Halvoran::ChangePanel>(HotFix::UI::OpenMode::Cover);
    Frames(2);
    bar = ui->Get<Halvoran::ChangePanel>();
    // Drops only the event list. Record().open stays, so MainWnd and PlayerStatusWnd still count
    // as open when the test begins.
    Record().events.clear();
    toasts.clear();
    bagHidden.Clear();
    return bar;
}

void ChangePanelFormTest::OpenStandIn(const std::string& name) {
    ui->Open(*UIFormType::Find(name), HotFix::UI::OpenMode::Cover);
    Frames(2);
}

void ChangePanelFormTest::Send(const std::string& key, const std::any& para) {
    ui->SendUIMessage(key, para);
    // Two frames let the work started by the message settle before the test looks at the result.
    Frames(2);
}

// The press goes through the input queue at the target's centre on screen, not straight to a
// handler, so a hidden button does not react. Down and up fall in separate frames. A null target
// fails the test before its position is asked for.
void ChangePanelFormTest::Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(target));
    engine::InputQueue::PushPointerDown(at);
    Frames(1);
    engine::InputQueue::PushPointerUp(at);
    Frames(1);
}

std::vector<int> ChangePanelFormTest::Sounds(const engine::LogCapture& log) {
    return form_test_support::SoundsOf(log);
}

// Paths start at the bar's own object. The result is null before OpenBar has set the bar.
engine::GameObject* ChangePanelFormTest::At(const std::string& path) const {
    return bar ? bar->EngineObject()->Find(path) : nullptr;
}

// Takes the parents into account, so a part inside a hidden row is inactive too. A path that finds
// nothing also gives false.
bool ChangePanelFormTest::ActiveAt(const std::string& path) const {
    engine::GameObject* go = At(path);
    return go && go->activeInHierarchy();
}

std::vector<std::string> ChangePanelFormTest::ToastTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : toasts) texts.push_back(tip.info);
    return texts;
}

}  // namespace nav_tests
