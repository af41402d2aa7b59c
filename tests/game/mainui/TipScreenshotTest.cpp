#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "game/common/TipPara.h"
#include "tests/game/mainui/FormTestSupport.h"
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
        ASSERT_TRUE(stage_.Start());
    }
    void TearDown() override {
        stage_.Stop();
        TipFormTest::TearDown();
    }
    screen_check::Shown Shot(const std::string& name) { return stage_.Shot(name); }

private:
    form_test_support::ScreenshotStage stage_;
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
