/*
 * Checks how Paths picks the data and content folders and joins path pieces. For the data folder
 * an override comes first, then XDG_DATA_HOME, then HOME, and the folder is created when DataDir
 * is called. Overrides and environment variables are shared by the whole process, so the fixture
 * clears the former after each test and ScopedEnv restores the latter at the end of a scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Paths;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may go stale once
        // the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null means unset, which is not the same as an empty value; the XDG cases below need
        // both.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again rather than left empty.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty string drops the override and brings back the default lookup.
        Paths::SetDataDir("");
        Paths::SetContentDir("");
    }
    testing_support::TempDir dir_;
};

TEST_F(PathsTest, OverrideWinsAndIsCreatedOnFirstUse) {
    ScopedEnv xdg("XDG_DATA_HOME", dir_.File("xdg").c_str());
    const std::string wanted = dir_.File("given/data");
    Paths::SetDataDir(wanted);
    EXPECT_FALSE(fs::exists(wanted));  // nothing is made before it is asked for
    EXPECT_EQ(Paths::DataDir(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_FALSE(fs::exists(dir_.File("xdg")));
}

TEST_F(PathsTest, RelativeOverrideBecomesAbsolute) {
    const fs::path cwd = fs::current_path();
    // The working folder changes only around SetDataDir. The result lies under the temporary
    // folder even after it is changed back, so a relative path is resolved when it is set, not
    // when it is used. The "." part is removed as well.
    fs::current_path(dir_.path());
    Paths::SetDataDir("rel/./data");
    fs::current_path(cwd);
    EXPECT_EQ(Paths::DataDir(), dir_.File("rel/data"));
    EXPECT_TRUE(fs::is_directory(dir_.File("rel/data")));
}

TEST_F(PathsTest, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"xdg set", dir_.File("xdg"), dir_.File("xdg/halvoran")},
        {"xdg unset", std::nullopt, dir_.File("home/.local/share/halvoran")},
        {"xdg empty", std::string(), dir_.File("home/.local/share/halvoran")},
        {"xdg relative is ignored", std::string("relative/dir"), dir_.File("home/.local/share/halvoran")},
    };
    ScopedEnv home("HOME", dir_.File("home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round of the loop, so each case starts from the variable's original state.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        Paths::SetDataDir("");
        EXPECT_EQ(Paths::DataDir(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(PathsTest, DataDirThatCannotBeMadeIsLogged) {
    ASSERT_TRUE(engine::File::WriteTextAtomic(dir_.File("file"), "x"));
    engine::LogCapture log;
    // The parent is a plain file, so creation must fail. DataDir still returns the wanted path,
    // and the failure shows only in the log.
    Paths::SetDataDir(dir_.File("file/data"));
    EXPECT_EQ(Paths::DataDir(), dir_.File("file/data"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Cannot create data folder " + dir_.File("file/data") + ": "))
        << log.Dump();
}

TEST_F(PathsTest, ContentDirDefaultsToTheSourceTreeAndCanBeSet) {
    // The content folder of the tree holding this test file (at tests/engine/io/). The file's own path may be
    // relative to the build folder, so the tree is recognised by what it holds.
    const fs::path content = Paths::ContentDir();
    ASSERT_TRUE(content.is_absolute()) << content;
    EXPECT_EQ(content.filename(), "content");
    EXPECT_TRUE(fs::is_regular_file(content.parent_path() / "tests/engine/io/PathsTest.cpp")) << content;
    EXPECT_EQ(Paths::ReadOnlyDataDir(), Paths::ContentDir());

    Paths::SetContentDir(dir_.File("pack"));
    EXPECT_EQ(Paths::ContentDir(), dir_.File("pack"));
    EXPECT_EQ(Paths::ReadOnlyDataDir(), dir_.File("pack"));
    Paths::SetContentDir("");
    // Clearing the override has to give the same default folder as before.
    EXPECT_EQ(fs::path(Paths::ContentDir()), content);
}

TEST(PathsJoinTest, JoinsWithExactlyOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* expected;
    };
    // Slashes at the seam collapse to one, as in "/data//" + "//Save/Player_0". A trailing slash
    // on the second piece is kept, and an empty piece adds no slash at all.
    const Case cases[] = {
        {"/data", "prefs.json", "/data/prefs.json"},
        {"/data/", "prefs.json", "/data/prefs.json"},
        {"/data", "/Save/", "/data/Save/"},
        {"/data//", "//Save/Player_0", "/data/Save/Player_0"},
        {"/", "Save", "/Save"},
        {"", "Save", "Save"},
        {"/data", "", "/data"},
        {"rel", "x/y", "rel/x/y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Paths::Join(c.a, c.b), c.expected) << '"' << c.a << "\" + \"" << c.b << '"';
    }
}

}  // namespace
