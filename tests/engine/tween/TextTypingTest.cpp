/*
 * Checks how text with tags is cut to a number of visible characters, and how a tween uses this to
 * type text out. A cut keeps whole tags and closes those still open, so every intermediate string
 * can be displayed. The count goes by code points, and tags take no part in it unless rich text is
 * off.
 */
#include <gtest/gtest.h>

#include "engine/tween/RichTextTyping.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::RichTextTyping;

struct CutCase {
    const char* name;
    const char* text;
    int chars;
    bool rich;
    const char* expected;
};

class TypingCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(TypingCut, ShowsWholeTagsAndClosesOpenOnes) {
    const auto& c = GetParam();
    EXPECT_EQ(RichTextTyping::Cut(c.text, c.chars, c.rich), c.expected) << c.name;
}

// A cut of 0 gives an empty string, without an empty pair of tags. An unknown tag counts as plain
// characters, so two characters of "a<x>b" are "a<". With rich text off the same holds for known
// tags.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingCut,
    ::testing::Values(
        CutCase{"Nothing", "<color=#ff0000>ab</color>cd", 0, true, ""},
        CutCase{"InsideColour", "<color=#ff0000>ab</color>cd", 1, true, "<color=#ff0000>a</color>"},
        CutCase{"ColourDone", "<color=#ff0000>ab</color>cd", 2, true, "<color=#ff0000>ab</color>"},
        CutCase{"AfterColour", "<color=#ff0000>ab</color>cd", 3, true, "<color=#ff0000>ab</color>c"},
        CutCase{"All", "<color=#ff0000>ab</color>cd", 4, true, "<color=#ff0000>ab</color>cd"},
        CutCase{"Nested", "<b><size=40>xy</size></b>z", 1, true, "<b><size=40>x</size></b>"},
        CutCase{"Chinese", "你好<b>世界</b>", 3, true, "你好<b>世</b>"},
        CutCase{"PlainCutsAnywhere", "<b>ab</b>", 2, false, "<b"},
        CutCase{"UnknownTagIsText", "a<x>b", 2, true, "a<"}, CutCase{"LoneBracket", "1 < 2", 3, true, "1 <"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingLength, CountsCodePointsAndSkipsTags) {
    EXPECT_EQ(RichTextTyping::VisibleLength("<color=#fff>你好</color>!", true), 3);
    // As plain text the tags count too: 3 + 2 + 4 = 9.
    EXPECT_EQ(RichTextTyping::VisibleLength("<b>ab</b>", false), 9);
    EXPECT_EQ(RichTextTyping::VisibleLength("", true), 0);
}

class TextTweenTest : public tween_test::TweenFixture {
protected:
    std::string shown = "old";
    engine::Tweener Type(std::string end, float duration) {
        return engine::Tween::ToText([this] { return shown; },
                                     [this](std::string s) { shown = std::move(s); }, std::move(end),
                                     duration)
            .SetEase(engine::Ease::Linear);
    }
};

TEST_F(TextTweenTest, TypesOneCharacterAtATimeAndNeverShowsHalfATag) {
    const std::string full = "<color=#00ff00>go</color>od <b>day</b>";
    Type(full, 1);
    std::vector<std::string> seen;
    // The text has 8 visible characters, so each frame adds 0.4 of one and no character can be
    // skipped. Equal neighbours are dropped, which leaves 9 strings, the empty one included.
    for (int i = 0; i < 20; ++i) {
        Step(0.05);
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        // Depth rises at each '<' and falls at each '>'. A negative value or a remainder at the
        // end would mean that part of a tag is on show.
        int depth = 0;
        for (char ch : shown) {
            depth += ch == '<' ? 1 : ch == '>' ? -1 : 0;
            ASSERT_GE(depth, 0) << shown;
        }
        ASSERT_EQ(depth, 0) << shown;
    }
    std::vector<std::string> expected{"",
                                      "<color=#00ff00>g</color>",
                                      "<color=#00ff00>go</color>",
                                      "<color=#00ff00>go</color>o",
                                      "<color=#00ff00>go</color>od",
                                      "<color=#00ff00>go</color>od ",
                                      "<color=#00ff00>go</color>od <b>d</b>",
                                      "<color=#00ff00>go</color>od <b>da</b>",
                                      full};
    EXPECT_EQ(seen, expected);
}

TEST_F(TextTweenTest, RelativeTypesAfterTheCurrentText) {
    // The start text stays in front and only the two new characters are typed, so half the time
    // shows one of them.
    Type("ab", 1).SetRelative();
    Step(0.5);
    EXPECT_EQ(shown, "olda");
    Step(0.5);
    EXPECT_EQ(shown, "oldab");
}

}  // namespace
