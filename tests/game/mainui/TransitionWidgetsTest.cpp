// The two decorative widgets of the transitions: the floating cloud and the curtain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/mainui/CloudAni.h"
#include "game/mainui/Curtain.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace dialog_tests {
namespace {

using Halvoran::CloudAni;
using Halvoran::Curtain;

class TransitionWidgetsTest : public game_test_support::GameTest {
protected:
    // Takes a component, so the curtain can be passed as it is; the cloud tests hold the
    // GameObject and ask it for its rect themselves.
    static engine::RectTransform* Rect(engine::Component* c) {
        return engine::RectTransform::Of(c->gameObject());
    }
};

TEST_F(TransitionWidgetsTest, ACloudFloatsUpByItsStrengthAndBackInEqualLegsForever) {
    engine::GameObject* go = engine::CreateUIObject("Cloud");
    // Starts away from the origin on both axes, which tells a float relative to the starting place
    // from one to an absolute height: 100 plus the strength of 20 puts the top at 120.
    engine::RectTransform::Of(go)->SetAnchoredPosition({30, 100});
    auto* cloud = go->AddComponent<CloudAni>();
    EXPECT_FLOAT_EQ(cloud->Strength, 20);
    // y over 8 s, a frame at a time.
    std::vector<float> ys;
    // 480 frames are 8 s. Three legs of at most 1.7 s end by 5.1 s, so the second top falls inside
    // the samples.
    for (int i = 0; i < 480; ++i) {
        Frames(1);
        ys.push_back(engine::RectTransform::Of(go)->anchoredPosition().y);
    }
    // Read after 8 s of floating: prePosition must still hold the starting place, not a point
    // along the way.
    EXPECT_FLOAT_EQ(cloud->prePosition.x, 30);
    EXPECT_FLOAT_EQ(cloud->prePosition.y, 100);
    EXPECT_LE(*std::max_element(ys.begin(), ys.end()), 120.01f);
    EXPECT_GE(*std::min_element(ys.begin(), ys.end()), 99.99f);
    // The frames at which the cloud is highest and back at rest.
    std::vector<int> tops, rests;
    // A turning point a frame or two wide counts once.
    auto note = [](std::vector<int>& at, int i) {
        // Legs of at least 1.4 s keep two tops about 168 frames apart, so a gap of 30 frames
        // merges one flat turn without losing a real one.
        if (at.empty() || i - at.back() > 30) at.push_back(i);
    };
    // Leaves out the first and last samples, since each turn is found by comparing with both
    // neighbours.
    for (int i = 1; i + 1 < static_cast<int>(ys.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (ys[at] > 119.5f && ys[at] >= ys[at - 1] && ys[at] >= ys[at + 1]) note(tops, i);
        if (ys[at] < 100.5f && ys[at] <= ys[at - 1] && ys[at] <= ys[at + 1]) note(rests, i);
    }
    ASSERT_GE(tops.size(), 2u);
    ASSERT_GE(rests.size(), 1u);
    // Sample i is taken after i + 1 frames, so a first top at index 89 means a leg of 90 / 60 =
    // 1.5 s.
    const double leg = (tops[0] + 1) / 60.0;
    // The leg may have any length in this range, give or take about a frame, so the later turns
    // are measured against the leg found here.
    EXPECT_GE(leg, 1.4 - 0.02);
    EXPECT_LE(leg, 1.7 + 0.02);
    EXPECT_NEAR((rests[0] + 1) / 60.0, 2 * leg, 0.05) << "the way back takes as long";
    EXPECT_NEAR((tops[1] + 1) / 60.0, 3 * leg, 0.05) << "and it goes up again with the same pace";
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(go)->anchoredPosition().x, 30);
}

TEST_F(TransitionWidgetsTest, ALayoutMaySetTheStrengthOfEachCloud) {
    engine::TemplateRegistry::RegisterEngineComponents();
    CloudAni::RegisterTemplate();
    auto t = engine::ObjectTemplate::Parse(
        R"({"name": "Cloud", "components": [{"type": "RectTransform"}, {"type": "CloudAni", "Strength": 35}]})",
        "cloud.json");
    ASSERT_TRUE(t);
    engine::GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    auto* cloud = go->GetComponent<CloudAni>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_FLOAT_EQ(cloud->Strength, 35);
    float top = 0;
    // 120 frames are 2 s, longer than the longest leg of 1.7 s, so the first top is included.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        top = std::max(top, engine::RectTransform::Of(go)->anchoredPosition().y);
    }
    EXPECT_NEAR(top, 35, 0.5);
}

TEST_F(TransitionWidgetsTest, TheCurtainOpensAndDrawsAndAStoppedMoveNeverReportsDone) {
    engine::GameObject* go = engine::CreateUIObject("Curtain");
    engine::RectTransform::Of(go)->SetSizeDelta({120, 615});
    auto* curtain = go->AddComponent<Curtain>();
    int opened = 0, drawn = 0;
    curtain->ShowAni(true, [&] { ++opened; });
    // Half the way after 12 of 24 frames: 120 + 480 * 0.5 = 360. The width changes by 20 a frame,
    // so the tolerance of 10 is half a frame.
    Frames(12);
    EXPECT_NEAR(Rect(curtain)->sizeDelta().x, 120 + (600 - 120) * 0.5f, 10) << "a linear move";
    // Asked for while the opening is still under way, so this call has to stop that move and drop
    // its callback.
    curtain->ShowAni(false, [&] { ++drawn; });
    Frames(30);
    EXPECT_EQ(opened, 0) << "the stopped opening does not complete";
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Rect(curtain)->sizeDelta(), (engine::Vector2{120, 615}));
    curtain->ShowAni(true, [&] { ++opened; });
    Frames(30);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Rect(curtain)->sizeDelta(), (engine::Vector2{600, 615}));
}

}  // namespace
}  // namespace dialog_tests
