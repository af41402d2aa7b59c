#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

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
    EXPECT_NEAR(font->MeasureWidth("修仙", 40), 80, 4);
    // Absurd sizes are clamped, not passed on.
    EXPECT_GT(font->Advance(U'A', 0), 0);
    EXPECT_LT(font->LineHeight(100000), 1000);
}

TEST(TtfFontTest, InstalledMetricsFeedLayout) {
    auto font = TtfFont::Default();
    ASSERT_TRUE(font);
    engine::FontMetrics::Install(std::make_shared<engine::TtfFontMetrics>(font));
    float latin = engine::FontMetrics::Current().Advance(U'i', 40);
    engine::FontMetrics::Install(nullptr);
    EXPECT_FLOAT_EQ(latin, font->Advance(U'i', 40));
    EXPECT_NE(latin, engine::FontMetrics::Current().Advance(U'i', 40));
}

}  // namespace
