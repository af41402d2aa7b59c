/*
 * Covers how framework components register themselves, are launched and are found again, for both
 * the main layer and the game layer. Main-layer components register when they are added to an
 * object, launch as tasks and are then picked up by CoreMain. Game-layer classes come from a type
 * list: the launcher creates each one through a factory, with a configuration object when the
 * scene has a matching one, and then launches it. All registries are static, so the fixture clears
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/NextFrame.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/core/hotfix/HotFixTypes.h"
#include "framework/save/SaveComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "tests/support/TestSupport.h"

namespace test_startup {

using namespace Corvane::Framework::Runtime;
using engine::GameObject;
using engine::LogLevel;

// Records launches in order across both layers. It is global because the components are created by
// the framework and have no link to the fixture, which empties it in SetUp.
std::vector<std::string> gLaunched;

// A main component whose launch takes one frame.
class SlowComponent : public CorvaneFrameworkComponent {
public:
    engine::Task<> Launcher() override {
        gLaunched.push_back("slow:start");
        // Suspending here keeps the launch task incomplete for a frame, so a test can tell whether
        // the launcher really waits for it.
        co_await engine::NextFrame();
        gLaunched.push_back("slow:end");
    }
};
// Adds nothing. It exists so that its registration can be compared with that of its base class.
class DerivedSlow : public SlowComponent {};

class RegistryTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Reset();
        gLaunched.clear();
        // Puts the UI component into the type list, since the launches below expect it to be
        // created without registering it themselves.
        HotFix::UI::UIComponent::RegisterType();
    }
    void TearDown() override {
        Reset();
        WorldTest::TearDown();
    }
    static void Reset() {
        CorvaneFrameworkComponent::ResetRegistryForTests();
        HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
        ComponentConfig::ResetRegistryForTests();
        CorvaneFramework::ResetForTests();
        CoreMain::ResetForTests();
        // This static pointer would otherwise still refer to a UI component from an earlier test.
        HotFix::CoreHotFix::UI = nullptr;
    }
};

TEST_F(RegistryTest, SecondComponentOfATypeIsLoggedAndNeverLaunched) {
    engine::LogCapture log;
    auto* first = GameObject::Create("A")->AddComponent<SlowComponent>();
    // The second registration is refused and the first one stays. The launch list later shows a
    // single start and end pair, so the refused component is not launched either.
    GameObject::Create("B")->AddComponent<SlowComponent>();
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Corvane Framework component type 'test_startup.SlowComponent' is already exist."),
              1);
    EXPECT_EQ(CorvaneFrameworkComponent::GetFrameworkComponent<SlowComponent>(), first);
    auto task = CorvaneFrameworkComponent::OnLauncher();
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(gLaunched, (std::vector<std::string>{"slow:start", "slow:end"}));
}

TEST_F(RegistryTest, SubclassAndBaseAreDifferentKeys) {
    GameObject::Create("A")->AddComponent<DerivedSlow>();
    // Lookup goes by exact type. The derived component is registered only under its own type, so
    // asking for the base finds nothing.
    EXPECT_EQ(CorvaneFrameworkComponent::GetFrameworkComponent<SlowComponent>(), nullptr);
    EXPECT_NE(CorvaneFrameworkComponent::GetFrameworkComponent<DerivedSlow>(), nullptr);
}

TEST_F(RegistryTest, NothingRegisteredLaunchesAtOnce) {
    auto task = CorvaneFrameworkComponent::OnLauncher();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(RegistryTest, InvalidRegistrationsAreLogged) {
    engine::LogCapture log;
    // The three registries each report a null with their own message and carry on, so a bad
    // registration does not stop the program.
    CorvaneFrameworkComponent::RegisterComponent(nullptr);
    ComponentConfig::RegisterComponent(nullptr);
    HotFix::CorvaneFrameworkHotFixComponent::RegisterComponent(nullptr);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Corvane Framework component is invalid."));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Component Config is invalid."));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Corvane HotFix Framework component is invalid."));
}

TEST_F(RegistryTest, CoreMainPicksUpTheRegisteredComponents) {
    auto* go = GameObject::Create("Start");
    auto* save = go->AddComponent<Save::SaveComponent>();
    auto* setting = go->AddComponent<Setting::SettingComponent>();
    CoreMain core;
    core.InitComponents();
    EXPECT_EQ(CoreMain::Save, save);
    EXPECT_EQ(CoreMain::Setting, setting);
    // A component that is absent from the scene leaves its pointer null, and InitComponents does
    // not fail because of it.
    EXPECT_EQ(CoreMain::Audio, nullptr);
}

// A game-layer component that records its launch.
class CenterForTest : public HotFix::CorvaneFrameworkHotFixComponent {
public:
    int updates = 0;
    void Launcher() override { gLaunched.push_back("center"); }
    void Update() override { ++updates; }
};

TEST_F(RegistryTest, GameLayerStartsFromTheTypeList) {
    // The third field names a configuration class and is empty here, so the launcher uses the
    // factory without arguments and logs the class as created without parameters. The factory that
    // takes a configuration can therefore be null.
    HotFix::HotFixTypes::Register(
        {"test_startup.CenterForTest", "Corvane.Framework.Runtime.HotFix.CorvaneFrameworkHotFixComponent", "",
         [] { return HotFix::CorvaneFrameworkHotFixComponent::Create<CenterForTest>(); }, nullptr, nullptr});
    auto* framework = GameObject::Create("Launcher")->AddComponent<CorvaneFramework>();
    engine::LogCapture log;
    auto task = framework->LauncherHotFix();
    EXPECT_FALSE(task.IsCompleted()) << "the game layer starts after the end of the frame";
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    // A faulted task also counts as completed, as the missing-configuration test shows, so
    // completion alone does not prove that the start worked.
    task.Result();
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "StartGame"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "创建无参组件test_startup.CenterForTest"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "创建无参组件Corvane.Framework.Runtime.HotFix.UI.UIComponent"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "CoreHotFix"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "OnLauncher"));
    // Only the game-layer component appears, because this scene holds no SlowComponent.
    EXPECT_EQ(gLaunched, (std::vector<std::string>{"center"}));
    ASSERT_NE(HotFix::CoreHotFix::UI, nullptr);

    // UI messages posted by the main layer reach the UI component's receivers.
    int got = 0;
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
        "TipPanelShowTip",
        HotFix::UI::MessageReceiver([&](const std::any& p) { got = std::any_cast<int>(p); }));
    // The receiver runs inside this call, since no frame passes before the check. The payload must
    // hold exactly an int, or the cast in the receiver throws.
    CoreMain::SendUIMessage("TipPanelShowTip", std::any(5));
    EXPECT_EQ(got, 5);

    // Game-layer components get the framework's per-frame step.
    auto* center = HotFix::CorvaneFrameworkHotFixComponent::GetFrameworkComponent<CenterForTest>();
    ASSERT_NE(center, nullptr);
    // The launch frames may already have updated the component, so the test compares against this
    // count: two more frames must add exactly two.
    int before = center->updates;
    Frames(2);
    EXPECT_EQ(center->updates, before + 2);
    // The fixture's reset does not call HotFixTypes, so the test removes its own entry. Left in
    // the list, the class would also be created by later launches.
    HotFix::HotFixTypes::Unregister("test_startup.CenterForTest");
}

TEST_F(RegistryTest, UIComponentIsMadeWithTheUIConfigOfTheScene) {
    // With this object in the scene the launcher finds the configuration named by the UI component
    // and takes the factory that accepts it. The log then speaks of a component with parameters,
    // unlike in the previous test.
    auto* config = GameObject::Create("UIConfig")->AddComponent<UI::UIConfig>();
    config->SetMaskUiFormTemplate("test/ui/MaskUIForm.json");
    auto* framework = GameObject::Create("Launcher")->AddComponent<CorvaneFramework>();
    engine::LogCapture log;
    auto task = framework->LauncherHotFix();
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_TRUE(log.HasExact(LogLevel::Debug,
                             "找到ComponentConfig特性，获取配置Corvane.Framework.Runtime.UI.UIConfig"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "创建带参组件Corvane.Framework.Runtime.HotFix.UI.UIComponent"));
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "Create UIConfig"));
    EXPECT_NE(HotFix::CoreHotFix::UI, nullptr);
}

TEST_F(RegistryTest, MissingConfigObjectMeansNoArgumentConstruction) {
    // No object in the scene carries AbsentConfig, so the launcher falls back to the factory
    // without arguments. That one is null here, and the task ends faulted instead of skipping the
    // class.
    HotFix::HotFixTypes::Register(
        {"test_startup.NeedsConfig", "Corvane.Framework.Runtime.HotFix.CorvaneFrameworkHotFixComponent",
         "test_startup.AbsentConfig", nullptr,
         [](ComponentConfig&) { return std::shared_ptr<HotFix::CorvaneFrameworkHotFixComponent>(); },
         nullptr});
    auto* framework = GameObject::Create("Launcher")->AddComponent<CorvaneFramework>();
    engine::LogCapture log;
    auto task = framework->LauncherHotFix();
    Frames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted()) << "a class without a no-argument constructor fails the start";
    // Shows that the configuration was looked for first, so the failure comes from the fallback
    // and not from the entry being ignored.
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "找到ComponentConfig特性，获取配置test_startup.AbsentConfig"));
    (void)task.Exception();
    HotFix::HotFixTypes::Unregister("test_startup.NeedsConfig");
}

}  // namespace test_startup
