// Particles drawn in a canvas through the software rasterizer, as the art study's noise particles: the
// material's "_BaseMap" picture on each particle. The pictures are written out (HALVORAN_SCREENSHOT_DIR
// when set, else a scratch folder) and their pixels checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Random.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

constexpr Color kNight{0.05f, 0.05f, 0.15f, 1};

class ParticleScreenshotTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Random::InitState(20261227);
        canvas = MakeCanvas("Canvas");
        GameObject* go = CreateUIObject("Noise", canvas->gameObject());
        go->SetActive(false);
        particles = go->AddComponent<ParticleSystem>();
        particles->SetStartLifetime({1.5f, 2.5f});
        particles->SetStartSpeed({80, 260});
        particles->SetStartSize({24, 48});
        particles->SetRateOverTime(20);
        particles->SetBursts({{0, 40}});
        particles->SetShapeRadius(60);
        particles->SetGravityModifier(20);
        LifeKeys<float> shrink;
        shrink.keys = {{0, 1}, {1, 0.3f}};
        particles->SetSizeOverLifetime(shrink);
        LifeKeys<Color> fade;
        fade.keys = {{0, Color::White()}, {0.7f, Color::White()}, {1, {1, 1, 1, 0}}};
        particles->SetColorOverLifetime(fade);
        // The stand-point background's picture: warm at the top, cold at the bottom.
        baseMap = std::make_shared<Texture2D>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                baseMap->SetPixel(x, y, y < 4 ? Color{1, 0.6f, 0.1f, 1} : Color{0.2f, 0.8f, 1, 1});
        auto material = std::make_shared<Material>("Noise");
        material->SetTexture("_BaseMap", baseMap);
        particles->SetMaterial(material);
        go->SetActive(true);
    }
    Texture2D Shot(const std::string& name) {
        DrawList list;
        Canvas::BuildDrawList(list);
        Texture2D t{540, 960};
        SoftwareRasterizer().Rasterize(list, t, kNight, 0.5f);
        const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR");
        std::string path = (dir && *dir ? std::string(dir) : folder.path()) + "/" + name;
        EXPECT_TRUE(t.SavePng(path)) << path;
        return t;
    }
    // Pixels showing the base map's warm and cold colours.
    static std::pair<int, int> WarmCold(const Texture2D& t) {
        int warm = 0, cold = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                Color c = t.GetPixel(x, y);
                warm += c.r > 0.9f && c.b < 0.3f;
                cold += c.b > 0.9f && c.r < 0.3f;
            }
        return {warm, cold};
    }

    Canvas* canvas = nullptr;
    ParticleSystem* particles = nullptr;
    std::shared_ptr<Texture2D> baseMap;
    testing_support::TempDir folder;
};

TEST_F(ParticleScreenshotTest, TheNoiseParticlesShowTheirBaseMapAndReplayUnderTheSeed) {
    Frames(30, 1.0 / 60);
    Texture2D shot = Shot("particles.png");
    auto [warm, cold] = WarmCold(shot);
    EXPECT_GT(warm, 2000) << "particles show the base map's top";
    EXPECT_GT(cold, 2000) << "and its bottom";
    // Nothing outside the flight: the corners stay night.
    EXPECT_EQ(shot.GetPixel(2, 2), shot.GetPixel(537, 957));

    // A new base map (the background changed) recolours the particles already flying.
    auto gray = std::make_shared<Texture2D>(8, 8, Color{0.5f, 0.5f, 0.5f, 1});
    particles->material()->SetTexture("_BaseMap", gray);
    Texture2D regray = Shot("particles-recoloured.png");
    EXPECT_EQ(WarmCold(regray), (std::pair<int, int>{0, 0}));

    // The same seed draws the same picture.
    particles->material()->SetTexture("_BaseMap", baseMap);
    particles->Stop(true, true);
    Random::InitState(20261227);
    particles->Play();
    Frames(30, 1.0 / 60);
    EXPECT_TRUE(Shot("particles-again.png").pixels() == shot.pixels());

    // Cleared, nothing is left to draw.
    particles->Stop(true, true);
    Texture2D cleared = Shot("particles-cleared.png");
    EXPECT_EQ(WarmCold(cleared), (std::pair<int, int>{0, 0}));
}

}  // namespace
