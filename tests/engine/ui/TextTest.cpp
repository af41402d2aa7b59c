#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The third field is false for a run that no colour tag covers. Such a run takes the text's own
// colour when drawn, so the white here is only a filler.
RichTextRun Plain(const char* text, bool bold = false, int size = 20) {
    return {text, kWhite, false, bold, size};
}
RichTextRun Colored(const char* text, Color c, bool bold = false, int size = 20) {
    return {text, c, true, bold, size};
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<RichTextRun> runs;
};

TEST(RichTextTest, ParsesTagsIntoStyledRuns) {
    // Parsing never fails: a tag that is unknown, malformed or closes nothing open stays in the
    // text as written. The base size given to Parse is 20, so runs outside a size tag carry 20. In
    // the nested colour case the inner close brings back the outer red for "c" instead of dropping
    // to no colour.
    const ParseCase cases[] = {
        {"plain", "plain", {Plain("plain")}},
        {"hex colour", "a<color=#FF0000>b</color>c", {Plain("a"), Colored("b", kRed), Plain("c")}},
        {"hex with alpha", "<color=#00FF0080>x</color>", {Colored("x", {0, 1, 0, 128 / 255.0f})}},
        {"named colour", "<color=red>r</color>", {Colored("r", kRed)}},
        {"bold and size nested",
         "<b>bold <size=40>big</size></b>",
         {Plain("bold ", true), Plain("big", true, 40)}},
        {"nested colours",
         "<color=red>a<color=blue>b</color>c</color>",
         {Colored("a", kRed), Colored("b", kBlue), Colored("c", kRed)}},
        {"mismatched close stays", "<b>x</color>y</b>", {Plain("x</color>y", true)}},
        {"unknown tag stays", "<i>x</i>", {Plain("<i>x</i>")}},
        {"bad colour stays", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
        {"short hex stays", "<color=#F00>x</color>", {Plain("<color=#F00>x</color>")}},
        {"comparison signs", "a < b > c", {Plain("a < b > c")}},
        {"unclosed applies to the end", "<color=red>abc", {Colored("abc", kRed)}},
        {"zero size stays", "<size=0>x</size>", {Plain("<size=0>x</size>")}},
        {"format placeholder",
         "<color=#FF6161>{0}</color>",
         {Colored("{0}", {1, 0x61 / 255.0f, 0x61 / 255.0f, 1})}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.markup, 20), c.runs);
    }
}

TEST(RichTextTest, StripTruncateAndLength) {
    EXPECT_EQ(RichText::StripTags("<size=45><b>名字：</b></size><color=green>(MAX)</color>"), "名字：(MAX)");
    // Length counts characters without tags, not bytes: two CJK characters and two Latin letters
    // make 4.
    EXPECT_EQ(RichText::VisibleLength("<color=red>你好</color>ab"), 4);
    struct Case {
        const char* in;
        int n;
        const char* out;
    };
    // The limit counts visible characters only. Tags opened before the cut are still closed, while
    // text and tags wholly after it are dropped; a limit beyond the length returns the input
    // unchanged.
    const Case cases[] = {
        {"<color=red>abc</color>d", 2, "<color=red>ab</color>"},
        {"<color=red>abc</color>d", 4, "<color=red>abc</color>d"},
        {"<color=red>abc</color>d", 9, "<color=red>abc</color>d"},
        {"你好<b>世界</b>", 3, "你好<b>世</b>"},
        {"<b><size=30>xy</size></b>", 1, "<b><size=30>x</size></b>"},
        {"abc", 0, ""},
    };
    for (auto& c : cases) EXPECT_EQ(RichText::Truncate(c.in, c.n), c.out) << c.in << " " << c.n;
}

// Default metrics: Latin glyphs 0.55 of the size wide, CJK a full size, lines 1.2 of the size tall.
struct WrapCase {
    const char* name;
    const char* text;
    // A width of -1 turns wrapping off.
    float width;
    float spacing;
    std::vector<std::string> lines;
    // Line count times 24 times the spacing: two lines at spacing 1.5 give 2 * 24 * 1.5 = 72.
    float height;
};

TEST(TextLayoutTest, WrapsAtSpacesWideCharactersAndOverlongWords) {
    // At width 70, "hello " is 66 wide and one more glyph makes 77, so the break falls at the
    // space, which is dropped. At width 50 a long word splits after four glyphs (44), and CJK text
    // after two (40). A closing mark may not start a line: after "你好" it would reach 60, so "好"
    // moves down with it. When there is nothing left to take along, the marks run past the width
    // instead, as "界。」" does at 60 against 50.
    const WrapCase cases[] = {
        {"fits", "hello world", 200, 1, {"hello world"}, 24},
        {"at the space", "hello world", 70, 1, {"hello", "world"}, 48},
        {"spaces do not start a line", "hello    world", 70, 1, {"hello", "world"}, 48},
        {"overlong word by character", "abcdefghij", 50, 1, {"abcd", "efgh", "ij"}, 72},
        {"cjk anywhere", "你好世界", 50, 1, {"你好", "世界"}, 48},
        {"cjk after latin", "ab你好", 50, 1, {"ab你", "好"}, 48},
        {"explicit breaks and blank line", "a\n\nb", 200, 1, {"a", "", "b"}, 72},
        {"no wrapping", "hello world", -1, 1, {"hello world"}, 24},
        {"line spacing", "hello world", 70, 1.5f, {"hello", "world"}, 72},
        {"a closing mark takes what it closes along", "你好。世界", 50, 1, {"你", "好。", "世界"}, 72},
        {"two closing marks", "你好世界。」", 50, 1, {"你好", "世", "界。」"}, 72},
        {"a mark with nothing to take hangs", "。」", 30, 1, {"。」"}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout =
            TextLayout::Build(RichText::Parse(c.text, 20), {c.width, c.spacing}, FontMetrics::Current());
        // Segments are joined per line, so this compares where the lines break and not how the
        // runs are cut.
        std::vector<std::string> lines;
        for (auto& l : layout.lines()) {
            std::string s;
            for (auto& seg : l.segments) s += seg.text;
            lines.push_back(s);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_NEAR(layout.height(), c.height, 1e-3);
    }
}

TEST(TextLayoutTest, LargestSizeSetsTheLineHeightAndSegmentsKeepTheirRuns) {
    auto layout = TextLayout::Build(RichText::Parse("a<size=40>B</size><color=red>c</color>", 20), {-1, 1},
                                    FontMetrics::Current());
    ASSERT_EQ(layout.lines().size(), 1u);
    const TextLine& l = layout.lines()[0];
    EXPECT_NEAR(l.height, 48, 1e-3);
    ASSERT_EQ(l.segments.size(), 3u);
    // The segments start where the glyphs before them end: "a" is 11 wide and "B" at size 40 is
    // 22, so they sit at 0, 11 and 33. The tallest glyph sets the line height, 1.2 * 40 = 48.
    EXPECT_NEAR(l.segments[1].x, 11, 1e-3);
    EXPECT_NEAR(l.segments[2].x, 11 + 22, 1e-3);
    EXPECT_NEAR(l.width, 44, 1e-3);
}

class TextTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        GameObject* go = CreateUIObject("Label", canvas->gameObject());
        Rt(go)->SetSizeDelta({200, 100});
        text = go->AddComponent<Text>();
        text->SetFontSize(20);
    }
    // Gathers the text commands in drawing order. In these tests that is one run for each visible
    // segment, so the number of runs also shows how many lines were drawn.
    std::vector<DrawTextRun> Runs() {
        DrawList list;
        Canvas::BuildDrawList(list);
        std::vector<DrawTextRun> out;
        for (auto& c : list.commands())
            if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text);
        return out;
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, PreferredSizeFollowsWrappingAtTheRectWidth) {
    text->SetText("hello world");
    // Eleven glyphs of 11 make 121 on one line. The preferred height does depend on the rect: at
    // width 70 the text wraps to two lines, and with horizontal overflow it is one line again.
    EXPECT_NEAR(text->preferredWidth(), 121, 1e-3);
    EXPECT_NEAR(text->preferredHeight(), 24, 1e-3);
    Rt(text)->SetSizeDelta({70, 100});
    EXPECT_NEAR(text->preferredHeight(), 48, 1e-3);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), 24, 1e-3);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetText("<color=red>hello</color> world");
    EXPECT_EQ(text->plainText(), "hello world");
    // The layout's text shows the wrap, with a newline where the space was, while plainText only
    // has its tags removed.
    EXPECT_EQ(text->layout().PlainText(), "hello\nworld");
    text->SetSupportRichText(false);
    EXPECT_EQ(text->plainText(), "<color=red>hello</color> world");
}

TEST_F(TextTest, RunsAreAlignedInTheRectInScreenPixels) {
    text->SetText("hi");
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The line box is 22x24 centred on the screen centre; drawing y grows downwards.
    EXPECT_NEAR(runs[0].position.x, 540 - 11, 1e-3);
    EXPECT_NEAR(runs[0].position.y, 960 - 12, 1e-3);
    EXPECT_EQ(runs[0].fontSize, 20);
    text->SetAlignment(TextAnchor::LowerRight);
    runs = Runs();
    // The position is the top-left corner of the line box. The rect reaches 100 to each side and
    // 50 up and down from the centre (540, 960), so the lower right box starts at x 618 and y 986.
    EXPECT_NEAR(runs[0].position.x, 540 + 100 - 22, 1e-3);
    EXPECT_NEAR(runs[0].position.y, 960 + 50 - 24, 1e-3);
    text->SetAlignment(TextAnchor::UpperLeft);
    runs = Runs();
    EXPECT_NEAR(runs[0].position.x, 440, 1e-3);
    EXPECT_NEAR(runs[0].position.y, 910, 1e-3);
}

TEST_F(TextTest, ColouredSegmentsKeepTheirColourAndTheTextsAlpha) {
    text->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    text->SetText("a<color=red>b</color><b>c</b>");
    auto runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].color, (Color{0.2f, 0.2f, 0.2f, 0.5f}));
    EXPECT_EQ(runs[1].text, "b");
    // A colour tag replaces red, green and blue, but the alpha still comes from the text, so a
    // whole text can be faded.
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(runs[1].position.x, runs[0].position.x + 11, 1e-3);
    EXPECT_TRUE(runs[2].bold);
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    runs = Runs();
    // The group's alpha multiplies the text's: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.25f);
}

TEST_F(TextTest, VerticalTruncationDropsLinesThatDoNotFit) {
    Rt(text)->SetSizeDelta({70, 30});
    text->SetText("hello world");
    // At width 70 the text needs two lines, 48 in all. Only the first fits into the 30 of height.
    EXPECT_EQ(Runs().size(), 1u);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Runs().size(), 2u);
}

TEST_F(TextTest, FontSizeFollowsTheCanvasScale) {
    canvas->gameObject()->AddComponent<CanvasScaler>();
    Screen::SetSize(540, 960);
    text->SetText("x");
    auto runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The screen is half of 1080x1920 each way, so the scale is 0.5 and the run carries the scaled
    // size, 20 * 0.5.
    EXPECT_EQ(runs[0].fontSize, 10);
}

}  // namespace
