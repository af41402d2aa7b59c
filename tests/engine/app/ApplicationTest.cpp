/*
 * Checks the static application facade: opening links, system language, focus and pause signals,
 * quitting and a few settings. Its state is shared by the whole process, so the fixture resets it
 * before and after each test. The language tests also change environment variables, through a
 * scope guard that restores them even when an assertion leaves the test early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

// Sets an environment variable for the scope of a test and puts the old value back.
class EnvVar {
public:
    // A null value removes the variable, which is different from setting it to an empty string.
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // the environment changes below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again instead of
    // being left behind as an empty one.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::ResetForTests();
    }
    void TearDown() override {
        Application::ResetForTests();
        WorldTest::TearDown();
    }
};

TEST_F(ApplicationTest, OpenUrlIsLoggedAndNeverRun) {
    testing_support::TempDir dir;
    std::string marker = dir.File("opened");
    // Were the text handed to a shell or a browser launcher, the marker would appear.
    std::string url = "https://example.com/a?b=c;$(touch " + marker + ")";
    engine::LogCapture log;
    Application::OpenURL(url);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "OpenURL: " + url));
    // Exactly one line: the address is logged once and nothing else, such as a launch failure, is
    // reported.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(ApplicationTest, LocaleMapsToSystemLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage want;
    };
    // Chinese is split by region: CN, SG or no region gives simplified, while TW, HK and MO give
    // traditional. Letter case, a hyphen separator and an encoding suffix make no difference.
    // Other languages fall back to English, and zhx shows that the language part must match whole,
    // not just by its first two letters.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_SG.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"fr_FR.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"zhx_CN", SystemLanguage::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.want) << '"' << c.locale << '"';
}

TEST_F(ApplicationTest, SystemLanguageReadsLcAllBeforeLang) {
    {
        EnvVar all("LC_ALL", "zh_TW.UTF-8");
        EnvVar lang("LANG", "zh_CN.UTF-8");
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    }
    {
        // An empty LC_ALL counts as not set, so LANG decides.
        EnvVar all("LC_ALL", "");
        EnvVar lang("LANG", "zh_CN.UTF-8");
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    }
    {
        EnvVar all("LC_ALL", nullptr);
        EnvVar lang("LANG", nullptr);
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
        // A language set by hand beats the environment until it is cleared with nullopt. The
        // fallback to English then returns, as both variables are still unset.
        Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
        Application::SetSystemLanguage(std::nullopt);
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    }
    EXPECT_STREQ(engine::SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_STREQ(engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST_F(ApplicationTest, FocusAndPauseReachListenersInOrder) {
    engine::SignalSpy<bool> focus(Application::onApplicationFocus());
    engine::SignalSpy<bool> pause(Application::onApplicationPause());
    // Each spy sees a single signal and cannot tell which of the two came first, so both listeners
    // write to one string. A capital stands for true and a small letter for false: fPpF is focus
    // lost, paused, resumed, focus back.
    std::string order;
    Application::onApplicationFocus().AddListener([&](bool f) { order += f ? "F" : "f"; });
    Application::onApplicationPause().AddListener([&](bool p) { order += p ? "P" : "p"; });
    EXPECT_TRUE(Application::isFocused());
    Application::RaiseFocus(false);
    Application::RaisePause(true);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    Application::RaisePause(false);
    Application::RaiseFocus(true);
    EXPECT_EQ(order, "fPpF");
    ASSERT_EQ(focus.count(), 2);
    // Each recorded call is a tuple of the signal's arguments, so index 0 is the focus flag.
    EXPECT_FALSE(std::get<0>(focus.at(0)));
    EXPECT_TRUE(std::get<0>(focus.at(1)));
    EXPECT_EQ(pause.count(), 2);
}

TEST_F(ApplicationTest, QuitEndsTheFrameLoop) {
    Application::Quit();
    EXPECT_TRUE(engine::FrameLoop::quitRequested());
    int before = static_cast<int>(engine::Time::frameCount());
    // The quit request is already pending, so a run of five frames must leave before the first one
    // and the counter stays where it was.
    engine::FrameLoop::Run(5, 1.0 / 60);
    EXPECT_EQ(engine::Time::frameCount(), before);
}

TEST_F(ApplicationTest, SettingsAndFacts) {
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_TRUE(Application::isPlaying());

    // The frame rate belongs to the static frame loop, so the old value is kept and put back for
    // later tests.
    int oldRate = engine::FrameLoop::targetFrameRate();
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::FrameLoop::targetFrameRate(), 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::SetTargetFrameRate(oldRate);

    EXPECT_TRUE(Application::runInBackground());
    Application::SetRunInBackground(false);
    EXPECT_FALSE(Application::runInBackground());

    testing_support::TempDir dir;
    engine::Paths::SetDataDir(dir.path());
    EXPECT_EQ(Application::persistentDataPath(), engine::Paths::DataDir());
    // Compared as paths, not as text, so a doubled separator does not matter.
    EXPECT_EQ(std::filesystem::path(Application::persistentDataPath()), std::filesystem::path(dir.path()));
    // The temporary folder goes away at the end of this test, so the global setting must stop
    // pointing to it.
    engine::Paths::SetDataDir("");
}

}  // namespace
