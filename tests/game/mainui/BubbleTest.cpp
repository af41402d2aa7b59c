// The speech bubble: its sides, its typed line, how long it stays and when its finish action runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainui/Bubble.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace overlay_tests {
namespace {

using Halvoran::Bubble;
using Halvoran::TalkRoleType;

// Runs a speech bubble through simulated frames and watches it from outside: its text, its scale,
// its colour and whether its object still exists. Make builds a bubble, a test calls Init on it
// once, and Seconds then moves time on. Make can be called again for another bubble and points the
// four members at the new one. Once a bubble has gone, only the Ref may be asked about it, since
// the raw pointers then dangle.
class BubbleTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make();
    }
    // A bubble with its picture and its text "Info", as the template makes it.
    void Make() {
        go = engine::CreateUIObject("Bubble");
        go->AddComponent<engine::Image>();
        info = engine::CreateUIObject("Info", go)->AddComponent<engine::Text>();
        bubble = go->AddComponent<Bubble>();
        ref = engine::Ref<engine::GameObject>(go);
    }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so a product just
    // under a whole number does not lose one: 1.4 s gives 84 frames.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Gone() const { return !ref.Get(); }

    engine::Ref<engine::GameObject> ref;
    engine::GameObject* go = nullptr;
    engine::Text* info = nullptr;
    Bubble* bubble = nullptr;
};

TEST_F(BubbleTest, EachSideShowsTheLineReadingLeftToRight) {
    struct Case {
        TalkRoleType type;
        float bubbleScaleX;
    };
    for (const Case& c : {Case{TalkRoleType::Left, 1}, Case{TalkRoleType::Right, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Make();
        bubble->Init(c.type, "道友请留步", true, {});
        EXPECT_NE(info->text(), "道友请留步") << "the line is typed out, not shown at once";
        Seconds(Bubble::kTypeSeconds + 0.05);
        EXPECT_EQ(info->text(), "道友请留步");
        EXPECT_EQ(bubble->Line(), "道友请留步");
        EXPECT_TRUE(bubble->isLast);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.bubbleScaleX)
            << "the bubble points at its speaker";
        // lossyScale includes the parent's scale, so for the right side the text needs a negative
        // scale of its own to cancel the bubble's -1.
        EXPECT_GT(info->transform()->lossyScale().x, 0) << "the text is not mirrored on screen";
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1);
    }
}

TEST_F(BubbleTest, WithoutAFinishActionTheBubbleFadesAndIsGoneAfterOnePointEightSeconds) {
    bubble->Init(TalkRoleType::Left, "……", false, {});
    Seconds(1.5 - 0.1);
    EXPECT_NEAR(info->color().a, 1, 1e-4) << "it stays fully shown for 1.5 s";
    Seconds(0.25);
    EXPECT_FALSE(Gone()) << "still fading";
    EXPECT_LT(info->color().a, 1);
    // Nine frames plus two spare ones: 84 + 15 + 11 = 110 frames, about 1.83 s, just past the end
    // of the fade.
    Seconds(0.15 + 2.0 / 60);
    EXPECT_TRUE(Gone());
}

TEST_F(BubbleTest, TheFinishActionRunsOnceAfterTheFadeAndNeverForABubbleDestroyedEarlier) {
    int finished = 0;
    bubble->Init(TalkRoleType::Right, "告辞", false, [&] { ++finished; });
    Seconds(1.7);
    EXPECT_EQ(finished, 0);
    Seconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Gone());
    Seconds(1);
    EXPECT_EQ(finished, 1);

    Make();
    bubble->Init(TalkRoleType::Left, "告辞", false, [&] { ++finished; });
    // 1.6 s lies inside the fade, when the action is still pending. The count must stay at the 1
    // left by the first bubble.
    Seconds(1.6);
    engine::GameObject::Destroy(go);
    Seconds(1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace overlay_tests
