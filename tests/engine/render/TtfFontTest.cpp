/*
 * Checks font lookup, glyph measuring, cached rendering and the hand-over of font metrics to
 * layout, all against a real font installed on the machine. The path that FindFontFile gives
 * without an argument is reused: one test copies that file into a temporary folder, another opens
 * it directly. One test swaps the metrics shared through FontMetrics and takes its own out again
 * before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/render/TtfFont.h"
#include "engine/render/TtfFontMetrics.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::TtfFont;

TEST(TtfFontTest, FindsTheCjkSystemFont) {
    EXPECT_EQ(TtfFont::FindFontFile(), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

// The text file sorts before the font and the font sits one folder down, so the search must look
// at what kind of file it finds and must enter subfolders. An empty folder and a missing one both
// give an empty path.
TEST(TtfFontTest, FallsBackToAnyFontUnderTheFolder) {
    testing_support::TempDir dir;
    EXPECT_EQ(TtfFont::FindFontFile(dir.path()), "");
    fs::create_directories(dir.path() + "/b");
    fs::copy_file(TtfFont::FindFontFile(), dir.path() + "/b/z-any.ttc");
    std::ofstream(dir.path() + "/a-readme.txt") << "not a font";
    EXPECT_EQ(TtfFont::FindFontFile(dir.path()), dir.path() + "/b/z-any.ttc");
    EXPECT_EQ(TtfFont::FindFontFile(dir.path() + "/missing"), "");
}

TEST(TtfFontTest, OpeningSomethingElseFailsWithTheReason) {
    testing_support::TempDir dir;
    std::ofstream(dir.File("bad.ttf")) << "not a font";
    engine::LogCapture log;
    EXPECT_EQ(TtfFont::Open(dir.File("bad.ttf")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Font " + dir.File("bad.ttf") + ": cannot be opened"));
}

TEST(TtfFontTest, MeasuresRealGlyphs) {
    auto font = TtfFont::Default();
    ASSERT_TRUE(font);
    // CJK glyphs are a full em wide; Latin letters differ from each other.
    EXPECT_NEAR(font->Advance(U'修', 40), 40, 2);
    EXPECT_LT(font->Advance(U'i', 40), font->Advance(U'W', 40));
    EXPECT_GT(font->LineHeight(40), 40);
    EXPECT_GE(font->LineHeight(40), font->GlyphHeight(40));
    // Two full-width glyphs at size 40 give 2 * 40 = 80, so the tolerance for one glyph is doubled
    // from 2 to 4.
    EXPECT_NEAR(font->MeasureWidth("修仙", 40), 80, 4);
    // Absurd sizes are clamped, not passed on.
    EXPECT_GT(font->Advance(U'A', 0), 0);
    EXPECT_LT(font->LineHeight(100000), 1000);
}

TEST(TtfFontTest, RenderedRunsAreKeptAndAFullCacheKeepsTheRunsStillDrawn) {
    // A fresh font, so the cache is its own: one run drawn all along while a counter runs through
    // more values than the cache holds.
    auto font = engine::TtfFont::Open(TtfFont::FindFontFile());
    ASSERT_TRUE(font);
    auto title = font->Render("修仙之路", 20);
    ASSERT_TRUE(title);
    EXPECT_EQ(font->Render("修仙之路", 20), title) << "the same run is not rendered again";
    EXPECT_NE(font->Render("修仙之路", 21), title) << "each size has its own mask";
    auto first = font->Render("0", 20);
    for (int i = 1; i < 2600; ++i) {
        font->Render(std::to_string(i), 20);
        if (i % 100 == 0) {
            EXPECT_EQ(font->Render("修仙之路", 20), title) << "after " << i;
        }
    }
    EXPECT_EQ(font->Render("修仙之路", 20), title);
    // 2599 other numbers were drawn since "0", while the title was asked for every 100 numbers and
    // so stayed. The old handle is still read below, so it must outlive its place in the cache.
    EXPECT_NE(font->Render("0", 20), first) << "a value not drawn lately makes room";
    EXPECT_EQ(first->width, font->Render("0", 20)->width) << "and comes back the same when drawn again";
}

TEST(TtfFontTest, InstalledMetricsFeedLayout) {
    auto font = TtfFont::Default();
    ASSERT_TRUE(font);
    engine::FontMetrics::Install(std::make_shared<engine::TtfFontMetrics>(font));
    float latin = engine::FontMetrics::Current().Advance(U'i', 40);
    // Null takes the font's metrics out again. The advance is read before this, and the last check
    // needs them gone to see a different number.
    engine::FontMetrics::Install(nullptr);
    EXPECT_FLOAT_EQ(latin, font->Advance(U'i', 40));
    EXPECT_NE(latin, engine::FontMetrics::Current().Advance(U'i', 40));
}

}  // namespace
