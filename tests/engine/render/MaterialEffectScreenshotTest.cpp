// The material effects as the game sets them, drawn through a canvas and the software rasterizer: each
// picture is written out (HALVORAN_SCREENSHOT_DIR when set, else a scratch folder) and its pixels checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

constexpr Color kGreen{0, 0.8f, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
// The logical screen is drawn at half size.
constexpr float kScale = 0.5f;

// A 2x2 texture, rows from the top: red green / blue white.
std::shared_ptr<Sprite> Quadrants() {
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->SetPixel(0, 0, kRed);
    tex->SetPixel(1, 0, {0, 1, 0, 1});
    tex->SetPixel(0, 1, {0, 0, 1, 1});
    tex->SetPixel(1, 1, Color::White());
    return Sprite::FromTexture(tex);
}

class MaterialEffectScreenshotTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // A green screen under every effect, so what an effect hides shows green.
        MakeImage("Ground", canvas->gameObject(), {0, 0}, {1080, 1920})->SetColor(kGreen);
    }
    // Draws the screen and writes it as `name`.
    const Texture2D& Shot(const std::string& name) {
        DrawList list;
        Canvas::BuildDrawList(list);
        SoftwareRasterizer().Rasterize(list, shot, kBlack, kScale);
        const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR");
        std::string path = (dir && *dir ? std::string(dir) : folder.path()) + "/" + name;
        EXPECT_TRUE(shot.SavePng(path)) << path;
        return shot;
    }
    // The shot's pixel under a point in canvas units (origin at the screen centre, y up).
    Color At(float x, float y) const {
        return shot.GetPixel(static_cast<int>((540 + x) * kScale), static_cast<int>((960 - y) * kScale));
    }
    static bool Near(Color a, Color b) {
        auto off = [](float u, float v) { return std::abs(u - v) > 2.0f / 255; };
        return !off(a.r, b.r) && !off(a.g, b.g) && !off(a.b, b.b);
    }
    std::shared_ptr<Material> Effect(const std::string& name) { return std::make_shared<Material>(name); }

    Canvas* canvas = nullptr;
    Texture2D shot{540, 960};
    testing_support::TempDir folder;
};

TEST_F(MaterialEffectScreenshotTest, GrayTurnsAPictureToItsLuminance) {
    Image* colour = MakeImage("Colour", canvas->gameObject(), {-270, 0}, {400, 400});
    Image* gray = MakeImage("Gray", canvas->gameObject(), {270, 0}, {400, 400});
    colour->SetSprite(Quadrants());
    gray->SetSprite(Quadrants());
    gray->SetMaterial(Effect("Gray"));
    Shot("effect-gray.png");
    // Top-left quadrant: red beside, its luminance here.
    EXPECT_TRUE(Near(At(-370, 100), kRed));
    Color g = At(170, 100);
    EXPECT_NEAR(g.r, 77.0f / 255, 2.0f / 255);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_TRUE(Near(At(370, -100), Color::White()));
}

TEST_F(MaterialEffectScreenshotTest, TheGuidesSpotlightCutsARoundHoleAtItsCentre) {
    // The guide's mask covers the screen; the hole is placed in the canvas's own units.
    Image* mask = MakeImage("Mask", canvas->gameObject(), {0, 0}, {1080, 1920});
    mask->SetColor({0, 0, 0, 1});
    auto m = Effect("GuideMask");
    m->SetVector("_Center", {200, 300, 0, 0});
    m->SetFloat("_Silder", 150);
    mask->SetMaterial(m);
    Shot("effect-cutout.png");
    EXPECT_TRUE(Near(At(200, 300), kGreen));
    EXPECT_TRUE(Near(At(200 + 140, 300), kGreen));
    EXPECT_TRUE(Near(At(200, 300 - 140), kGreen));
    EXPECT_TRUE(Near(At(200 + 160, 300), kBlack));
    EXPECT_TRUE(Near(At(-200, -300), kBlack));

    // The hole shrinks with its radius (the guide animates it) and closes at 0.
    m->SetFloat("_Silder", 50);
    Shot("effect-cutout-small.png");
    EXPECT_TRUE(Near(At(200, 300), kGreen));
    EXPECT_TRUE(Near(At(200 + 100, 300), kBlack));
    m->SetFloat("_Silder", 0);
    Shot("effect-cutout-closed.png");
    EXPECT_TRUE(Near(At(200, 300), kBlack));
}

TEST_F(MaterialEffectScreenshotTest, TheSpotlightHoleStaysInCanvasUnitsWhereverTheMaskSits) {
    // A mask moved off the centre still opens its hole at the canvas point it is given.
    Image* mask = MakeImage("Mask", canvas->gameObject(), {100, -50}, {800, 800});
    mask->SetColor({0, 0, 0, 1});
    auto m = Effect("GuideMask");
    m->SetVector("_Center", {0, 0, 0, 0});
    m->SetFloat("_Silder", 100);
    mask->SetMaterial(m);
    Shot("effect-cutout-offset.png");
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    EXPECT_TRUE(Near(At(0, -120), kBlack));
}

TEST_F(MaterialEffectScreenshotTest, TheFillShowsThePictureUpToItsAmountAlongItsWay) {
    struct Case {
        const char* name;
        float amount, type, flip;
        // Canvas points in the 400x400 picture at the centre: one that shows, one that does not.
        Vector2 shown, hidden;
    };
    const Case cases[] = {
        {"effect-fill-across.png", 0.5f, 0, 0, {-100, 0}, {100, 0}},
        {"effect-fill-across-flipped.png", 0.25f, 0, 1, {150, 0}, {0, 0}},
        {"effect-fill-up.png", 0.75f, 1, 0, {0, 90}, {0, 160}},
        {"effect-fill-down.png", 0.5f, 1, 1, {0, 100}, {0, -100}},
    };
    Image* figure = MakeImage("ChaoRen", canvas->gameObject(), {0, 0}, {400, 400});
    figure->SetColor(kRed);
    auto m = Effect("ChaoRenFill (Instance)");
    figure->SetMaterial(m);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetFloat("_FillAmount", c.amount);
        m->SetFloat("_FillType", c.type);
        m->SetFloat("_FillFlip", c.flip);
        Shot(c.name);
        EXPECT_TRUE(Near(At(c.shown.x, c.shown.y), kRed));
        EXPECT_TRUE(Near(At(c.hidden.x, c.hidden.y), kGreen));
    }
    m->SetFloat("_FillType", 0);
    m->SetFloat("_FillFlip", 0);
    m->SetFloat("_FillAmount", 0);
    Shot("effect-fill-empty.png");
    EXPECT_TRUE(Near(At(-190, 0), kGreen));
}

TEST_F(MaterialEffectScreenshotTest, TheDissolveBreaksThePictureUpAsItsValueRises) {
    // As the art study's entry mask: a translucent dark veil over the screen.
    Image* veil = MakeImage("XinfaEnterMask", canvas->gameObject(), {0, 0}, {1080, 1920});
    veil->SetColor(kBlack);
    auto m = Effect("MainFunc_2_D");
    m->SetFloat("_Softness", 0.1f);
    veil->SetMaterial(m);
    auto greenShare = [&](const std::string& name, float value) {
        m->SetFloat("_DissloveVluve", value);
        const Texture2D& t = Shot(name);
        int green = 0, total = 0;
        for (int y = 0; y < t.height(); y += 3)
            for (int x = 0; x < t.width(); x += 3, ++total) green += t.GetPixel(x, y).g > 0.4f;
        return static_cast<float>(green) / total;
    };
    EXPECT_EQ(greenShare("effect-dissolve-0.png", 0), 0.0f);
    float half = greenShare("effect-dissolve-half.png", 0.5f);
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    EXPECT_GT(greenShare("effect-dissolve-more.png", 0.8f), half);
    EXPECT_EQ(greenShare("effect-dissolve-1.png", 1), 1.0f);
    // The same value breaks the same pixels every time.
    m->SetFloat("_DissloveVluve", 0.5f);
    Texture2D first = Shot("effect-dissolve-half.png");
    EXPECT_TRUE(Shot("effect-dissolve-half.png").pixels() == first.pixels());
}

}  // namespace
