/*
 * Exercises the pieces used around building and first showing the game: JSON configuration, the
 * parameter stack handed between build steps, the step runner, the splash screen and a small hour
 * calculation. Build steps run as routines that join a synchronous and an asynchronous answer into
 * one callback. The splash screen hides only when two things have happened, the animation's end
 * and a hide request, and the two splash tests bring them about in opposite orders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/LoginController.h"
#include "framework/core/build/BuildConfiguration.h"
#include "framework/core/build/BuildContext.h"
#include "framework/core/build/ChannelSetting.h"
#include "framework/splash/SplashAnimation.h"
#include "framework/splash/SplashComponent.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace CorvaneBuild::Runtime;
using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Splash::SplashComponent;

TEST(BuildConfigurationTest, ReadsTheShippedFormatAndRefusesStrangers) {
    auto config = BuildConfiguration::FromJson(
        R"({"MainVer":2,"SubVer":3,"BuildVer":41,"MarketPlatform":"AndroidDomestic","R18":false})", "b.json");
    ASSERT_NE(config, nullptr);
    // The version text joins main, sub and build number with dots, here 2, 3 and 41.
    EXPECT_EQ(config->VersionCode(), "2.3.41");
    EXPECT_EQ(config->MarketPlatform, CorvaneMarkets::Runtime::Market::MarketPlatform::AndroidDomestic);
    engine::LogCapture log;
    // A number in quotes, an unknown platform name and a field in the wrong case each make the
    // whole parse return null, so a bad file is never half applied.
    EXPECT_EQ(BuildConfiguration::FromJson(R"({"MainVer":"2"})", "b.json"), nullptr);
    EXPECT_EQ(BuildConfiguration::FromJson(R"({"MarketPlatform":"Moon"})", "b.json"), nullptr);
    EXPECT_EQ(BuildConfiguration::FromJson(R"({"Mainver":2})", "b.json"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "b.json: Mainver: unknown field"));
    auto channel =
        ChannelSetting::FromJson(R"({"Config":{"Name":"Desktop","Settings":{"ShowSplash":true}}})", "c");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->Config.Settings.ShowSplash);
    // Profiler is not in the JSON, so it keeps its default of false.
    EXPECT_FALSE(channel->Config.Settings.Profiler);
}

TEST(BuildContextTest, PopParaOnAnEmptyContextFails) {
    BuildContext context;
    EXPECT_THROW(context.PopPara(), std::out_of_range);
    context.PushPara(std::string("a"));
    context.PushPara(5);
    // Removes the 5 pushed last, which makes "a" the current parameter again. GetPara only looks
    // at it, so one entry remains afterwards.
    context.PopPara();
    EXPECT_EQ(std::any_cast<std::string>(context.GetPara()), "a");
    EXPECT_EQ(context.Paras.size(), 1u);
}

// A step whose asynchronous half answers a frame later.
class SlowStep : public BuildConfigBase {
public:
    // Holds the callback until the test calls it, so the test decides when the asynchronous half
    // answers. Empty means AsyncExecute has not run.
    std::function<void(bool)> pending;
    bool syncAnswer = true;
    bool SyncExecute(BuildContext&) override { return syncAnswer; }
    void AsyncExecute(BuildContext&, std::function<void(bool)> result) override {
        pending = std::move(result);
    }
    std::string Label() const override { return "SlowStep"; }
};

class BuildStepTest : public testing_support::WorldTest {};

TEST_F(BuildStepTest, DisabledStepReportsSuccessWithoutRunning) {
    auto* host = engine::GameObject::Create("Tool")->AddComponent<engine::Component>();
    SlowStep step;
    step.Enable = false;
    BuildContext context;
    context.PushPara(1);
    int answers = 0;
    bool last = false;
    engine::LogCapture log;
    engine::Routines::Start(host, step.Execute(context, [&](bool ok) {
        ++answers;
        last = ok;
    }));
    // No frame is advanced before this check, so a disabled step must answer while the routine is
    // being started.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last);
    EXPECT_FALSE(step.pending) << "nothing ran";
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "跳过SlowStep"));
}

TEST_F(BuildStepTest, WaitsForTheAsynchronousAnswerAndCombinesBoth) {
    auto* host = engine::GameObject::Create("Tool")->AddComponent<engine::Component>();
    // The asynchronous answer is true in both rounds, so the combined result follows the
    // synchronous one: true with true gives true, false with true gives false. The asynchronous
    // half starts even after a false synchronous answer.
    for (bool syncAnswer : {true, false}) {
        SlowStep step;
        step.syncAnswer = syncAnswer;
        BuildContext context;
        context.PushPara(1);
        int answers = 0;
        bool last = false;
        engine::Routines::Start(host, step.Execute(context, [&](bool ok) {
            ++answers;
            last = ok;
        }));
        Frames(2);
        EXPECT_EQ(answers, 0) << "still running";
        ASSERT_TRUE(step.pending);
        step.pending(true);
        // The routine picks up the stored answer when it next runs, so one frame has to pass
        // before the final callback.
        Frames(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(last, syncAnswer);
    }
}

class SplashTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        auto* go = engine::GameObject::Create("Splash");
        engine::RectTransform::Ensure(go);
        canvas = go->AddComponent<engine::Canvas>();
        auto controller = std::make_shared<engine::AnimatorController>();
        auto& shown = controller->AddState("SplashWithoutAnnouncement", 1.0f, false);
        shown.behaviours.push_back(std::make_shared<Corvane::Framework::Runtime::Splash::SplashAnimation>());
        controller->AddState("Idle", 1.0f, true);
        auto& leave = controller->AddTransition("SplashWithoutAnnouncement", "Idle");
        // The splash state has to play through its length of 1.0 before it moves on to Idle.
        leave.hasExitTime = true;
        // Idle is the default, and the tests never start the splash state themselves, so playing
        // it is left to the splash component.
        controller->SetDefaultState("Idle");
        go->AddComponent<engine::Animator>()->SetController(controller);
        // Added last, so the canvas and the animator with its controller are already on the object
        // when this component wakes.
        splash = go->AddComponent<SplashComponent>();
    }
    void TearDown() override {
        CorvaneFrameworkComponent::ResetRegistryForTests();
        WorldTest::TearDown();
    }
    engine::Canvas* canvas = nullptr;
    SplashComponent* splash = nullptr;
};

TEST_F(SplashTest, HideBeforeTheAnimationEndsWaitsForIt) {
    EXPECT_TRUE(canvas->enabled());
    int hidden = 0;
    splash->AddHideEvent([&] { ++hidden; });
    splash->HideSplash();
    Frames(30);
    EXPECT_TRUE(canvas->enabled()) << "the animation is still playing";
    EXPECT_EQ(hidden, 0);
    // 90 frames have now passed, which is beyond the end of the animation, so the earlier request
    // takes effect and the event fires once.
    Frames(60);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(splash->IsHide);
    EXPECT_EQ(hidden, 1);
    int late = 0;
    splash->AddHideEvent([&] { ++late; });
    EXPECT_EQ(late, 1) << "after the hide an event runs at once";
    Frames(120);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SplashTest, AnimationEndingFirstHidesOnlyWhenAsked) {
    Frames(120);
    EXPECT_TRUE(splash->m_IsAnimationComplete);
    EXPECT_TRUE(canvas->enabled());
    // The animation is already over, so the request hides the canvas within the call, with no
    // further frame.
    splash->HideSplash();
    EXPECT_FALSE(canvas->enabled());
}

TEST(LoginControllerTest, WaitsUntilTheNextFullHour) {
    EXPECT_EQ(Halvoran::LoginController::MinutesToNextHour(15), 45);
    // The result is 60 minus the current minute. On the full hour that gives 60 and not 0, so a
    // wait started then lasts a whole hour.
    EXPECT_EQ(Halvoran::LoginController::MinutesToNextHour(0), 60);
    EXPECT_EQ(Halvoran::Common::GetInstance(), Halvoran::Common::GetInstance());
}

}  // namespace
