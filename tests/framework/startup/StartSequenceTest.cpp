/*
 * Checks the order in which the game's central component brings up its parts after launch. The
 * real steps are replaced by ones that write their names into a list, and the first of them takes
 * a frame, so the tests can see what happens before and after it finishes. A failure in that first
 * step must end the sequence and be logged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/NextFrame.h"
#include "framework/core/CenterHotFixComponent.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::CenterHotFixComponent;

class StartSequenceTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Paths::SetDataDir(dir.path());
        engine::PlayerPrefs::ResetForTests();
    }
    void TearDown() override {
        // The recording steps capture this fixture, so they are replaced before it is destroyed.
        CenterHotFixComponent::InstallSteps({});
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetDataDir("");
        WorldTest::TearDown();
    }
    CenterHotFixComponent::Steps Recording(bool failInit = false) {
        CenterHotFixComponent::Steps s;
        // A coroutine lambda reads its captures from the closure object, so the installed steps
        // must stay in place until this task has finished.
        s.initGameManager = [this, failInit]() -> engine::Task<> {
            calls.push_back("init:start");
            co_await engine::NextFrame();
            // Throws after the frame, so the error arises once Launcher has already returned and
            // can only be seen in the log.
            if (failInit) throw std::runtime_error("tables missing");
            calls.push_back("init:end");
        };
        s.initAchieve = [this] { calls.push_back("achieve"); };
        s.openForm = [this](const std::string& f) { calls.push_back("open " + f); };
        s.reportLoadingFinished = [this] { calls.push_back("loading_fi"); };
        s.loadAllSaveSlots = [this] { calls.push_back("slots"); };
        return s;
    }
    testing_support::TempDir dir;
    std::vector<std::string> calls;
};

TEST_F(StartSequenceTest, RunsEveryStepInOrderAfterTheGameManager) {
    // Both start out nonzero, so a later 0 must have been written by the sequence. The -1 default
    // used when reading them back would reveal a deleted key.
    engine::PlayerPrefs::SetInt("HYKBInited", 7);
    engine::PlayerPrefs::SetInt("AntiAddictionPass", 1);
    CenterHotFixComponent::InstallSteps(Recording());
    CenterHotFixComponent center;
    engine::LogCapture log;
    center.Launcher();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "LoadCorvaneFramework Over"));
    EXPECT_EQ(calls, (std::vector<std::string>{"init:start"})) << "the launch does not wait for the sequence";
    Frames(1);
    // "achieve" is expected twice, right after the game manager and again as the last step.
    EXPECT_EQ(calls, (std::vector<std::string>{"init:start", "init:end", "achieve", "open BeginPage",
                                               "loading_fi", "slots", "open TipPanel", "open IOSMask",
                                               "open WideScreenMask", "achieve"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HYKBInited", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AntiAddictionPass", -1), 0);
}

TEST_F(StartSequenceTest, AFailingGameManagerLeavesTheTitlePageUnopened) {
    CenterHotFixComponent::InstallSteps(Recording(true));
    CenterHotFixComponent center;
    engine::LogCapture log;
    center.Launcher();
    Frames(1);
    // "init:end" and all later steps are absent, including the one that opens BeginPage.
    EXPECT_EQ(calls, (std::vector<std::string>{"init:start"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tables missing"));
}

}  // namespace
