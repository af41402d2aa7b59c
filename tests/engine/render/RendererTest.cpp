/*
 * Runs the renderer's static entry points on a backend without a window and checks when draw lists
 * are built, in which order providers add to them and what ends up in the PNG. The fixture
 * installs the backend and one UI provider that draws a red box and a text run, and a screenshot
 * pulls its list from the providers. Backend and providers are global, so the fixture removes both
 * after a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/FrameImage.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFont.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Renderer;

engine::DrawQuad Box(float x, float y, float w, float h, engine::Color c) {
    engine::DrawQuad q;
    q.corners[0] = {x, y + h};
    q.corners[1] = {x, y};
    q.corners[2] = {x + w, y};
    q.corners[3] = {x + w, y + h};
    q.color = c;
    return q;
}

class HeadlessRendererTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        // The raw pointer is read before the move empties b, and is meant for use only while the
        // backend is installed.
        auto b = std::make_unique<engine::HeadlessBackend>(engine::TtfFont::Default());
        backend = b.get();
        Renderer::SetBackend(std::move(b));
        provider = Renderer::AddProvider(Renderer::kUiOrder, [this](engine::DrawList& l) {
            ++built;
            l.AddQuad(Box(100, 200, 50, 50, {1, 0, 0, 1}));
            engine::DrawTextRun t;
            t.text = "修仙 Hello";
            t.position = {100, 400};
            t.fontSize = 48;
            l.AddText(t);
        });
    }
    void TearDown() override {
        // The provider's callback captures this fixture, so it must be gone before the fixture is
        // destroyed.
        Renderer::RemoveProvider(provider);
        Renderer::SetBackend(nullptr);
        WorldTest::TearDown();
    }
    engine::HeadlessBackend* backend = nullptr;
    int provider = 0;
    int built = 0;
    testing_support::TempDir dir;
};

TEST_F(HeadlessRendererTest, PlainFramesBuildAndDrawNothing) {
    Frames(5);
    // With no window to fill and no screenshot asked for, the provider must not even be called.
    EXPECT_EQ(built, 0);
    EXPECT_EQ(backend->rasterizedFrames(), 0);
}

TEST_F(HeadlessRendererTest, ScreenshotWritesAPngOfTheScreen) {
    engine::LogCapture log;
    std::string path = dir.File("shot.png");
    ASSERT_TRUE(Renderer::Screenshot(path));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "Screenshot: " + path));
    auto png = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1080);
    EXPECT_EQ(png->height(), 1920);
    // (120, 220) lies in the box, which covers x 100 to 150 and y 200 to 250. (900, 1800) and (5,
    // 5) are clear of both draws.
    engine::Color red = png->GetPixel(120, 220), bg = png->GetPixel(900, 1800);
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bg, png->GetPixel(5, 5));
    EXPECT_NE(bg, red);
    // The text run left light pixels on the dark background.
    int lit = 0;
    // The rows start at the run's y of 400 and go past its 48 pixel size. The red box ends at y
    // 250, so it cannot add to the count.
    for (int y = 400; y < 470; ++y)
        for (int x = 100; x < 400; ++x)
            if (png->GetPixel(x, y).r > 0.5f) ++lit;
    EXPECT_GT(lit, 300);
    EXPECT_EQ(built, 1);
}

TEST_F(HeadlessRendererTest, RequestedScreenshotIsWrittenAtTheEndOfTheNextFrame) {
    std::string path = dir.File("next.png");
    // Asked of the backend directly, the screenshot is only queued, so the file must not exist
    // before a frame has ended.
    backend->Screenshot(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(backend->TakeScreenshotResult(), std::optional<bool>(true));
    Frames(2);
    EXPECT_EQ(backend->rasterizedFrames(), 1);  // only the one frame asked for
}

TEST_F(HeadlessRendererTest, ScreenshotThatCannotBeWrittenFails) {
    engine::LogCapture log;
    EXPECT_FALSE(Renderer::Screenshot(dir.File("no/such/folder/shot.png")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be written"));
}

TEST_F(HeadlessRendererTest, ProvidersDrawInLayerOrder) {
    // Added after the UI provider, so a blue box that comes first proves that the layer decides,
    // not the order of adding.
    int world = Renderer::AddProvider(Renderer::kWorldOrder, [](engine::DrawList& l) {
        l.AddQuad(Box(100, 200, 50, 50, {0, 0, 1, 1}));  // under the UI's red box
    });
    engine::DrawList list;
    Renderer::BuildDrawList(list);
    Renderer::RemoveProvider(world);
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].quad.color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(list.commands()[1].quad.color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(HeadlessRendererTest, ScreenshotFollowsTheScreenSize) {
    engine::Screen::SetSize(200, 100);
    std::string path = dir.File("small.png");
    ASSERT_TRUE(Renderer::Screenshot(path));
    // The size is global and later tests count on it; the picture is already written, so it keeps
    // 200x100.
    engine::Screen::SetSize(1080, 1920);
    auto png = engine::Texture2D::LoadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 200);
    EXPECT_EQ(png->height(), 100);
}

TEST(RendererWithoutBackendTest, ScreenshotFailsClearly) {
    Renderer::SetBackend(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(Renderer::Screenshot("/tmp/never.png"));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Screenshot /tmp/never.png: no drawing backend"));
}

}  // namespace
