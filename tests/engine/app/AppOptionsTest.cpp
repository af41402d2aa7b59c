/*
 * Checks how command-line arguments become an options record, or an error text when they are
 * refused. Tests go through a small helper that lays the arguments out as a main function receives
 * them. Tables of cases pin down the frame count used when none is given and the exact wording of
 * each refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace {

using engine::AppOptions;

// Puts a program name in front, because the parser expects the usual argv layout with the first
// option at index 1. An empty list therefore still passes a count of 1. The vector is taken by
// value, so the insertion leaves the caller's case table alone.
bool Parse(std::vector<const char*> args, AppOptions& o, std::string& error) {
    args.insert(args.begin(), "halvoran");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(AppOptionsTest, ReadsEveryOption) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "5", "--screenshot", "/tmp/s.png", "--dump-ui", "--data-dir",
                       "/tmp/d", "--seed", "4294967295", "--script", "a.txt", "--debug-tools"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "/tmp/s.png");
    EXPECT_TRUE(o.dumpUi);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // The largest 32-bit unsigned value, which a signed 32-bit integer could not hold.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_TRUE(o.debugTools);
}

TEST(AppOptionsTest, DefaultsToAWindowRunningInRealTime) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_FALSE(o.headless);
    // -1 means no frame count was set, as distinct from an explicit 0.
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.debugTools) << "the testers' tools come only when asked";
}

TEST(AppOptionsTest, OutputsWithoutFramesRunOneFrame) {
    struct Case {
        std::vector<const char*> args;
        int frames;
    };
    // An output option alone implies one frame. A given count wins, even 0, and a script leaves
    // the count at -1 despite the output option.
    const Case cases[] = {
        {{"--screenshot", "s.png"}, 1},           {{"--dump-ui"}, 1},
        {{"--dump-ui", "--frames", "0"}, 0},      {{"--frames", "3", "--screenshot", "s.png"}, 3},
        {{"--script", "a.txt", "--dump-ui"}, -1},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.frames, c.frames) << c.args[0];
    }
}

TEST(AppOptionsTest, BadInputIsRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        std::string error;
    };
    // The number has to span the whole argument, so 5x is refused. 4294967296 is one past the
    // largest seed, and an empty value counts as a missing one.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not \"ten\""},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not \"-1\""},
        {{"--frames", "5x"}, "--frames needs a whole number of frames, not \"5x\""},
        {{"--seed", "-3"}, "--seed needs a number from 0 to 4294967295, not \"-3\""},
        {{"--seed", "4294967296"}, "--seed needs a number from 0 to 4294967295, not \"4294967296\""},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptionsTest, HelpIsRecognised) {
    AppOptions o;
    std::string error;
    // Asking for help is a successful parse with a flag set, not an error.
    ASSERT_TRUE(Parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    EXPECT_NE(std::string(AppOptions::Usage()).find("--screenshot FILE"), std::string::npos);
}

}  // namespace
