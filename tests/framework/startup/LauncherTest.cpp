/*
 * Runs the launcher's start sequence against a temporary content folder and checks which way it
 * goes. The sequence reads the list of built-in bundles, may ask an update server for newer
 * content, and then starts the game layer. Tests shape it through the files they write, the server
 * address and the reachability flag, and mostly judge it by the log. Problems with the bundle list
 * or the network must not stop the game from starting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/content/Content.h"
#include "engine/content/ResourceLocation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/Launcher.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LogLevel;
using namespace Corvane::Framework::Runtime;

class LauncherTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Reset();
        engine::Paths::SetContentDir(content.path());
        engine::Paths::SetDataDir(data.path());
        // An empty catalog is the least content each test starts with. Tests that need the bundle
        // list write it themselves.
        Write("catalog.json", R"({ "name": "main", "assets": [] })");
    }
    void TearDown() override {
        Reset();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        WorldTest::TearDown();
    }
    static void Reset() {
        // Content, the server address, both registries and the reachability flag are static, so a
        // test that changes one would affect the next. Resetting in SetUp as well guards against
        // what other fixtures left behind.
        engine::Content::Reset();
        engine::Content::SetUpdateServer("");
        CorvaneFrameworkComponent::ResetRegistryForTests();
        HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
        CorvaneFramework::ResetForTests();
        CoreMain::ResetForTests();
        HotFix::CoreHotFix::UI = nullptr;
        Corvane::Launcher::s_NetworkReachable = true;
    }
    void Write(const std::string& relative, const std::string& text) {
        std::string path = engine::Paths::Join(content.path(), relative);
        // Creates the parent folder first, found by cutting the path at its last slash, so
        // "builtin/BuiltInBundle.json" gets its "builtin" folder.
        ASSERT_TRUE(engine::File::EnsureDirectory(path.substr(0, path.find_last_of('/'))));
        ASSERT_TRUE(engine::File::WriteTextAtomic(path, text));
    }
    Corvane::Launcher* MakeLauncher() {
        auto* go = engine::GameObject::Create("Launcher");
        go->SetActive(false);  // started by hand
        auto* launcher = go->AddComponent<Corvane::Launcher>();
        go->AddComponent<CorvaneFramework>();
        return launcher;
    }
    // Index of the first log line containing the text, -1 when none.
    static int IndexOf(const engine::LogCapture& log, const std::string& text) {
        // Returning the first match lets tests compare positions to check the order of events.
        for (size_t i = 0; i < log.Lines().size(); ++i)
            if (log.Lines()[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    testing_support::TempDir content, data;
};

TEST_F(LauncherTest, WithoutUpdatesTheGameLayerStartsRightAfterTheMainLayer) {
    Write("builtin/BuiltInBundle.json", R"({ "m_BundleNames": ["ui_bundle"] })");
    auto* launcher = MakeLauncher();
    engine::LogCapture log;
    auto road = launcher->StartStep();
    // Advances frames until the task completes. The limit of 5.0 turns a stuck start into a failed
    // test instead of an endless one.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return road.IsCompleted(); }, 5.0));
    road.Result();
    EXPECT_EQ(launcher->m_BuildInBundle.count("ui_bundle"), 1u);
    int read = IndexOf(log, "开始读取本地Bundle");
    int start = IndexOf(log, "StartGame");
    int onLauncher = IndexOf(log, "OnLauncher");
    // A missing line has index -1. Once the read position is known to be 0 or more, the two
    // comparisons below also fail if a later line is missing.
    EXPECT_GE(read, 0);
    EXPECT_GT(start, read);
    EXPECT_GT(onLauncher, start);
    EXPECT_FALSE(log.Contains("需要下载"));
}

TEST_F(LauncherTest, MissingBundleListIsLoggedAndTheRoadGoesOn) {
    auto* launcher = MakeLauncher();
    engine::LogCapture log;
    auto road = launcher->StartStep();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return road.IsCompleted(); }, 5.0));
    // The missing file is reported as an error, yet the set of bundles just stays empty and the
    // game layer still starts.
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "无法读取到本地BuiltInBundle文件"));
    EXPECT_TRUE(launcher->m_BuildInBundle.empty());
    EXPECT_TRUE(log.Contains("StartGame"));
}

TEST_F(LauncherTest, BuiltInBundlesAreReadFromTheShippedFolder) {
    auto* launcher = MakeLauncher();
    // A location is redirected to the shipped folder only if it is an asset bundle and its key is
    // in this set. The two later cases break one condition each, and both get the internal id back
    // unchanged.
    launcher->m_BuildInBundle = {"ui_bundle"};
    engine::ResourceLocation bundle;
    bundle.isAssetBundle = true;
    bundle.primaryKey = "ui_bundle";
    bundle.internalId = "http://cdn/ui_bundle";
    EXPECT_EQ(launcher->InternalIdTransformFunc(bundle),
              engine::Content::BuiltInContentFolder() + "/RemoteBundle/ui_bundle");
    bundle.primaryKey = "other";
    EXPECT_EQ(launcher->InternalIdTransformFunc(bundle), "http://cdn/ui_bundle");
    bundle.primaryKey = "ui_bundle";
    bundle.isAssetBundle = false;
    EXPECT_EQ(launcher->InternalIdTransformFunc(bundle), "http://cdn/ui_bundle");
}

TEST_F(LauncherTest, DownloadSizeIsLoggedInDecimalMegabytes) {
    auto* launcher = MakeLauncher();
    engine::LogCapture log;
    // Megabytes are counted in steps of 1000, so 1500000 bytes give 1.5. Steps of 1024 would give
    // about 1.43. The answer is ready at once and is true, so no user input is awaited.
    auto answer = launcher->DisplayNeedDownloadDialog(1500000 / 1000.0 / 1000.0);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.Result());
    EXPECT_TRUE(log.HasExact(LogLevel::Debug, "需要下载1.5mb大小的文件"));
}

TEST_F(LauncherTest, UnreachableNetworkIsTheSameAsNoUpdates) {
    Write("builtin/BuiltInBundle.json", R"({ "m_BundleNames": [] })");
    engine::Content::SetUpdateServer("http://127.0.0.1:9");
    auto* launcher = MakeLauncher();
    launcher->m_CheckUpdates = true;
    // Update checks are on and a server is set, so this flag alone keeps the launcher from asking.
    Corvane::Launcher::s_NetworkReachable = false;
    engine::LogCapture log;
    auto road = launcher->StartStep();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return road.IsCompleted(); }, 5.0));
    road.Result();
    EXPECT_TRUE(log.Contains("StartGame"));
    // The check relies on a failed request leaving a warning that contains the server address.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "127.0.0.1:9")) << "no request was made";
}

TEST_F(LauncherTest, UpdateServerThatDoesNotAnswerLeavesShippedContent) {
    Write("builtin/BuiltInBundle.json", R"({ "m_BundleNames": [] })");
    engine::Content::SetUpdateServer("http://127.0.0.1:9");
    auto* launcher = MakeLauncher();
    launcher->m_CheckUpdates = true;
    engine::LogCapture log;
    auto road = launcher->StartStep();
    // The request runs on a worker thread in real time, so frames are paced by the clock here.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline keeps a hanging request from blocking the run for good. Each pass advances the
    // engine by 1/60 second but sleeps for only about 2 ms, so engine time can run far ahead of
    // the clock.
    while (!road.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        engine::FrameLoop::Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(road.IsCompleted());
    road.Result();
    EXPECT_TRUE(log.Contains("StartGame"));
    // With no answer from the server there is no download size to announce.
    EXPECT_FALSE(log.Contains("需要下载"));
}

}  // namespace
