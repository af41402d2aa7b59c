// A text with outline effects, drawn through a canvas and the software rasterizer as the level badge
// draws its level: the picture is written out (HALVORAN_SCREENSHOT_DIR when set, else a scratch folder)
// and its pixels checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TtfFont.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

constexpr Color kGreen{0, 0.6f, 0, 1};

class TextOutlineScreenshotTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        font = TtfFont::Default();
        ASSERT_TRUE(font) << "no font: install fonts-wqy-microhei";
        FontMetrics::Install(std::make_shared<TtfFontMetrics>(font));
        canvas = MakeCanvas("Canvas");
        GameObject* go = CreateUIObject("LvInfo", canvas->gameObject());
        RectTransform* rt = Rt(go);
        rt->SetSizeDelta({400, 120});
        text = go->AddComponent<Text>();
        text->SetText("筑基 Lv");
        text->SetFontSize(64);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::White());
    }
    Texture2D Shot(const std::string& name) {
        DrawList list;
        Canvas::BuildDrawList(list);
        SoftwareRasterizer raster(font);
        Texture2D full{1080, 1920};
        raster.Rasterize(list, full, kGreen);
        // The picture is the text's 400x120 box at the screen's centre.
        Texture2D t{400, 120};
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x) t.SetPixel(x, y, full.GetPixel(340 + x, 900 + y));
        const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR");
        std::string path = (dir && *dir ? std::string(dir) : folder.path()) + "/" + name;
        EXPECT_TRUE(t.SavePng(path)) << path;
        return t;
    }
    static int Count(const Texture2D& t, bool (*is)(Color)) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) n += is(t.GetPixel(x, y));
        return n;
    }
    static bool Dark(Color c) { return c.r < 0.15f && c.g < 0.25f && c.b > 0.15f; }
    static bool White(Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }

    std::shared_ptr<TtfFont> font;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    testing_support::TempDir folder;
};

TEST_F(TextOutlineScreenshotTest, AnOutlineRingsTheGlyphsInItsColour) {
    Texture2D plain = Shot("text-plain.png");
    EXPECT_EQ(Count(plain, Dark), 0);
    int glyphs = Count(plain, White);
    ASSERT_GT(glyphs, 500);

    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor({0, 0.13f, 0.25f, 1});  // the first band's "#002140"
    outline->SetEffectDistance({3, -3});
    Texture2D ringed = Shot("text-outline.png");
    EXPECT_GT(Count(ringed, Dark), glyphs / 3) << "a dark rim around the glyphs";
    // The glyphs stay on top, as white as before.
    EXPECT_GT(Count(ringed, White), glyphs * 8 / 10);

    // A disabled outline draws nothing.
    outline->SetEnabled(false);
    EXPECT_EQ(Count(Shot("text-outline-off.png"), Dark), 0);
}

}  // namespace
