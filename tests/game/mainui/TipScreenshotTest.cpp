#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/graphics/FontMetrics.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFont.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/Canvas.h"
#include "game/mainui/TipPara.h"
#include "tests/game/mainui/ScreenCheck.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::TipPara;
using Halvoran::TipType;

// Draws the screen as the game does headless. The pictures land in HALVORAN_SCREENSHOT_DIR when it is
// set, else in the test's own folder.
class TipScreenshotTest : public TipFormTest {
protected:
    void SetUp() override {
        TipFormTest::SetUp();
        auto font = engine::TtfFont::Default();
        ASSERT_TRUE(font);
        engine::FontMetrics::Install(std::make_shared<engine::TtfFontMetrics>(font));
        engine::Renderer::SetBackend(std::make_unique<engine::HeadlessBackend>(font));
        provider_ = engine::Renderer::AddProvider(
            engine::Renderer::kUiOrder, [](engine::DrawList& out) { engine::Canvas::BuildDrawList(out); });
    }
    void TearDown() override {
        engine::Renderer::RemoveProvider(provider_);
        engine::Renderer::SetBackend(nullptr);
        TipFormTest::TearDown();
    }
    screen_check::Shown Shot(const std::string& name) {
        const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR");
        return screen_check::Take((dir && *dir ? std::string(dir) : folder_.path()) + "/" + name);
    }

private:
    int provider_ = 0;
    testing_support::TempDir folder_;
};

TEST_F(TipScreenshotTest, AFloatingToastABannerAndAConfirmTip) {
    Post(TipPara().SetTipType(TipType::News).SetInfo("突破成功，晋入筑基期").SetDuration(3));
    Post(TipPara().SetInfo("获得灵石 ×120").SetDuration(3));
    Seconds(0.6);
    const screen_check::Shown toast = Shot("toast.png");
    screen_check::ExpectTextDrawn(toast, "突破成功，晋入筑基期");
    screen_check::ExpectTextDrawn(toast, "获得灵石 ×120");

    Post(TipPara().SetTipType(TipType::Confirm).SetInfo("洞府中的灵草已经成熟，\n记得及时采摘。"));
    Frames(2);
    screen_check::ExpectTextDrawn(Shot("confirm-tip.png"), "洞府中的灵草已经成熟，\n记得及时采摘。");
}

}  // namespace
}  // namespace tip_tests
