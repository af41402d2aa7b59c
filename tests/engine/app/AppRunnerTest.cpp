/*
 * Runs the application from options to exit code, both headless and with a window, and checks what
 * it leaves behind. A start hook looks at or changes the running program before the first frame,
 * and a script hook can take over the run. Hooks, font metrics, preferences and the data directory
 * are global, so the tests put them back afterwards. Files go into a temporary folder owned by the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AppOptions;
using engine::AppRunner;

class AppRunnerTest : public testing_support::WorldTest {
protected:
    // The hooks are static and their lambdas capture locals of the test by reference, so they must
    // not outlive it. The font metrics installed by a run are dropped too, so later tests do not
    // measure with them.
    void TearDown() override {
        AppRunner::SetStartHook(nullptr);
        AppRunner::SetScriptHook(nullptr);
        engine::FontMetrics::Install(nullptr);
        WorldTest::TearDown();
    }
    // Points the data directory at the temporary folder, so a run writes its preferences there and
    // not among the user's own files.
    AppOptions Headless(int frames) {
        AppOptions o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = dir.path();
        return o;
    }
    testing_support::TempDir dir;
};

TEST_F(AppRunnerTest, HeadlessRunsItsFramesAndWritesTheScreenshot) {
    AppOptions o = Headless(3);
    o.screenshot = dir.File("shot.png");
    o.seed = 1234;
    int started = 0;
    // The hook runs once, before the first frame and with the renderer already in place. A plain
    // lambda cannot hand back results, so it checks them itself and counts its calls.
    AppRunner::SetStartHook([&] {
        ++started;
        EXPECT_EQ(engine::Time::frameCount(), 0);
        EXPECT_STREQ(engine::Renderer::backend()->name(), "headless");
    });
    EXPECT_EQ(AppRunner::Run(o), 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    EXPECT_EQ(engine::Random::Seed(), 1234u);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    // Decodes the file instead of just looking for it, so a truncated or wrongly sized image fails
    // as well.
    auto png = engine::Texture2D::LoadPng(o.screenshot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    // Afterwards no backend is left hooked into the frame loop.
    EXPECT_EQ(engine::Renderer::backend(), nullptr);
    EXPECT_STREQ(engine::AudioSystem::backend().name(), "silent");
}

// A preference set after the focus went is still written when the program leaves.
TEST_F(AppRunnerTest, LeavingWritesTheChangedPreferences) {
    AppOptions o = Headless(2);
    // The order matters: the value is set after the focus loss, so a save made on losing focus
    // cannot contain it. It has to be written on the way out.
    AppRunner::SetStartHook([] {
        engine::PlayerPrefs::ResetForTests();
        engine::Application::RaiseFocus(false);
        engine::PlayerPrefs::SetInt("FrameRate", 60);
    });
    EXPECT_EQ(AppRunner::Run(o), 0);
    engine::PlayerPrefs::ResetForTests();
    // The reset drops the values held in memory, so 60 can come only from the file. A lost write
    // would give the fallback of 30.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FrameRate", 30), 60);
    EXPECT_TRUE(engine::File::Exists(dir.File("prefs.json")));
    engine::PlayerPrefs::ResetForTests();
    engine::Application::ResetForTests();
    engine::Paths::SetDataDir("");
}

TEST_F(AppRunnerTest, LayoutMeasuresWithTheRealFont) {
    // Start and Shutdown are called directly here, because the widths must be read while the run's
    // font is still installed.
    ASSERT_TRUE(AppRunner::Start(Headless(0)));
    float i = engine::FontMetrics::Current().Advance(U'i', 40);
    float w = engine::FontMetrics::Current().Advance(U'W', 40);
    AppRunner::Shutdown();
    EXPECT_LT(i, w);  // the approximation gives every Latin letter the same width
}

TEST_F(AppRunnerTest, FailedScreenshotFailsTheRun) {
    AppOptions o = Headless(1);
    // The parent folders do not exist, so the image cannot be written and the exit code becomes 1.
    o.screenshot = dir.File("missing/folder/shot.png");
    EXPECT_EQ(AppRunner::Run(o), 1);
}

TEST_F(AppRunnerTest, ScriptGoesToTheScriptDriver) {
    AppOptions o = Headless(-1);
    o.script = "journey.txt";
    {
        engine::LogCapture log;
        // With no script hook set, the run logs an error and returns 2. With one, the hook
        // receives the options and its return value becomes the exit code, as the 7 below shows.
        EXPECT_EQ(AppRunner::Run(o), 2);
        EXPECT_TRUE(
            log.HasExact(engine::LogLevel::Error, "--script journey.txt: no script driver in this build"));
    }
    std::string seen;
    AppRunner::SetScriptHook([&](const AppOptions& opts) {
        seen = opts.script;
        return 7;
    });
    EXPECT_EQ(AppRunner::Run(o), 7);
    EXPECT_EQ(seen, "journey.txt");
}

TEST_F(AppRunnerTest, WindowModeUnderTheOffscreenDriverTakesScreenshots) {
    // SDL picks its drivers from these variables when it initialises, so they must be set before
    // the run. They let window mode work on a machine with no display or sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AppOptions o;
    o.frames = 2;
    o.dataDir = dir.path();
    o.screenshot = dir.File("window.png");
    std::string backend;
    // The name is copied into a string during the run, while the backend is certain to exist.
    AppRunner::SetStartHook([&] { backend = engine::Renderer::backend()->name(); });
    EXPECT_EQ(AppRunner::Run(o), 0);
    EXPECT_EQ(backend, "window");
    auto png = engine::Texture2D::LoadPng(o.screenshot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
}

}  // namespace
