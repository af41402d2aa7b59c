// The switch button's blinking upgrade mark.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainui/ChangeInfo.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace nav_tests {
namespace {

using Halvoran::ChangeInfo;

// Builds the Canvas, Info, Change, Tip chain by hand instead of loading a template, then lets Init
// run on the finished tree. The test keeps its own pointer to the mark, so it can check both that
// Init found the right image and how the alpha moves.
class ChangePanelWidgetsTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = engine::CreateUIObject("Info", canvas);
        engine::GameObject* change = engine::CreateUIObject("Change", root);
        mark = engine::CreateUIObject("Tip", change)->AddComponent<engine::Image>();
        // Red rather than white, so the later check of r can tell a pure alpha change from an
        // overwritten colour.
        mark->SetColor({1, 0, 0, 1});
        info = root->AddComponent<ChangeInfo>();
        info->Init();
    }
    ChangeInfo* info = nullptr;
    engine::Image* mark = nullptr;
};

TEST_F(ChangePanelWidgetsTest, TheUpgradeMarkBlinksUntilItIsSwitchedOffAtOnce) {
    ASSERT_EQ(info->imgTip, mark);
    EXPECT_FALSE(info->IsShowTip());
    info->ShowUpgradeTip(true);
    EXPECT_TRUE(info->IsShowTip());
    // 0.3 s of waiting, then 0.3 s of fading from full towards nothing.
    Frames(36);
    EXPECT_LT(mark->color().a, 0.5f);
    // The peak may fall on any of the 24 frames, so the highest alpha is kept rather than one
    // sample.
    float highest = 0;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        highest = std::max(highest, mark->color().a);
    }
    EXPECT_GT(highest, 0.5f) << "and back";
    // A second request while blinking starts no second routine; off sets the alpha to 0 at once.
    info->ShowUpgradeTip(true);
    info->ShowUpgradeTip(false);
    EXPECT_FALSE(info->IsShowTip());
    EXPECT_FLOAT_EQ(mark->color().a, 0);
    EXPECT_FLOAT_EQ(mark->color().r, 1) << "the colour is kept";
    // Sixty frames are one second, longer than the wait and the fade out together, so a surviving
    // routine would show.
    Frames(60);
    EXPECT_FLOAT_EQ(mark->color().a, 0) << "neither a running fade nor the routine brings it back";
}

}  // namespace
}  // namespace nav_tests
