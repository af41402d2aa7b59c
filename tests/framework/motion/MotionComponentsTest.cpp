/*
 * Steps small motion and drawing components through simulated frames and checks what they leave on
 * transforms, materials, images, line points and animator states. A typical test creates an
 * object, adds the component, sets its public fields, advances frames of a chosen length and reads
 * the result back. Frame lengths are part of the test, because some components count frames, some
 * game time and some real time. Tweens and the time scale are global, so the shared fixture resets
 * them and keeps one test from affecting the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/world2d/LineRenderer.h"
#include "framework/utilities/motion/AnimationExtention.h"
#include "framework/utilities/motion/AutoDestroyWave.h"
#include "framework/utilities/motion/DrawHelp.h"
#include "framework/utilities/motion/HideSelf.h"
#include "framework/utilities/motion/LianDong.h"
#include "framework/utilities/motion/LineTest.h"
#include "framework/utilities/motion/Mat_Float.h"
#include "framework/utilities/motion/RotateSelf.h"
#include "framework/utilities/motion/RoundAni.h"
#include "framework/utilities/motion/SaveSEquip.h"
#include "framework/utilities/motion/ShakeAni.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MotionTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Tween::Reset();
    }
    void TearDown() override {
        // Tweens hold on to transforms, so they are cleared while the world that owns those
        // objects still exists.
        engine::Tween::Reset();
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
};

TEST_F(MotionTest, LianDongReachesTheCurveEndTheFrameAfterTAndHoldsIt) {
    auto* go = GameObject::Create("Dissolve");
    auto* ld = go->AddComponent<LianDong>();
    ld->amc = engine::AnimationCurve::EaseInOut(0, 0, 1, 10);
    ld->mat = std::make_shared<engine::Material>();
    ld->time = 0.5f;
    EXPECT_TRUE(ld->kaiguang);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // A frame writes the curve at the current t and then advances t by 0.25 / 0.5 = 0.5. The
        // writes are 0 at t 0, 5 at t 0.5, the midpoint of a symmetric ease, and 10 at t 1, where
        // t stays.
        Frames(1, 0.25);
        seen.push_back(ld->mat->GetFloat("_DissloveVluve"));
    }
    // t is 0.5 after the first frame and 1 after the second; the value trails it by a frame.
    EXPECT_EQ(seen, (std::vector<float>{0, 5, 10, 10}));
    // The flag is true while the curve plays and drops once the end has been written.
    EXPECT_FALSE(ld->kaiguang);
    EXPECT_EQ(ld->t, 1.0f);
    go->SetActive(false);
    go->SetActive(true);  // enabling plays it again
    EXPECT_TRUE(ld->kaiguang);
    EXPECT_EQ(ld->t, 0.0f);
}

TEST_F(MotionTest, LianDongWithNoTimeJumpsToTheEnd) {
    auto* ld = GameObject::Create("Dissolve")->AddComponent<LianDong>();
    ld->amc = engine::AnimationCurve::Linear(0, 0, 1, 3);
    ld->mat = std::make_shared<engine::Material>();
    // Zero time with frames of zero length would make the advance 0 / 0, so t has to be set to 1
    // directly. The second frame is needed because the written value trails t by one.
    ld->time = 0;
    Frames(2, 0.0);
    EXPECT_EQ(ld->t, 1.0f);
    EXPECT_EQ(ld->mat->GetFloat("_DissloveVluve"), 3.0f);
}

TEST_F(MotionTest, MatFloatCopiesTheFieldEveryFrame) {
    auto* mf = GameObject::Create("Fx")->AddComponent<Mat_Float>();
    mf->mat = std::make_shared<engine::Material>();
    mf->Disslove = 0.3f;
    Frames(1);
    EXPECT_FLOAT_EQ(mf->mat->GetFloat("_DissloveVluve"), 0.3f);
    // The field is changed without telling the component, so the new value reaches the material
    // only if it is copied again on the next frame.
    mf->Disslove = 0.8f;
    Frames(1);
    EXPECT_FLOAT_EQ(mf->mat->GetFloat("_DissloveVluve"), 0.8f);
}

TEST_F(MotionTest, RotateSelfTurnsByFramesNotSeconds) {
    auto* rs = GameObject::Create("Fan")->AddComponent<RotateSelf>();
    rs->rotationSpeed = 3;
    // Three frames of very different length turn 3 degrees each, 9 in all. Scaling by time would
    // give 3 * 0.61 = 1.83.
    Frames(1, 0.01);
    Frames(1, 0.5);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(rs->transform()->localEulerZ(), 9.0f);
}

TEST_F(MotionTest, ShakeAniRocksBetweenTenAndMinusTwentyWithoutEnd) {
    auto* t = GameObject::Create("Bell")->AddComponent<Halvoran::ShakeAni>()->transform();
    Frames(1, 0.1);  // starts, then the tween phase runs 0.1 s
    EXPECT_NEAR(t->eulerZ(), 5.0f, 1e-3f);
    // The checked angles fit a cycle of 0.8 s: up to 10 by 0.2 s, down to -20 by 0.6 s, and back
    // to 0. Halfway down, at 0.4 s, the angle is (10 - 20) / 2 = -5.
    Frames(3, 0.1);  // 0.4: halfway from 10 to -20
    EXPECT_NEAR(t->eulerZ(), -5.0f, 1e-3f);
    Frames(4, 0.1);  // 0.8: one cycle done
    EXPECT_NEAR(t->eulerZ(), 0.0f, 1e-3f);
    // Eight more seconds make ten whole cycles, so the angle is 0 again; the tween must still be
    // running to show that the loop has no end.
    Frames(80, 0.1);
    EXPECT_NEAR(t->eulerZ(), 0.0f, 1e-3f);
    EXPECT_TRUE(engine::Tween::IsTweening(t));
}

TEST_F(MotionTest, RoundAniTurnsFiveDegreesASecond) {
    auto* ra = GameObject::Create("Wheel")->AddComponent<Halvoran::RoundAni>();
    ra->Duration = 3;  // Start sets it back
    // 20 frames of 0.05 s make one second and 5 degrees; the 40 below bring the total to three
    // seconds and 15 degrees.
    Frames(20, 0.05);
    EXPECT_EQ(ra->Duration, 0.2f);
    EXPECT_NEAR(ra->transform()->eulerZ(), 5.0f, 1e-3f);
    Frames(40, 0.05);
    EXPECT_NEAR(ra->transform()->eulerZ(), 15.0f, 1e-3f);
}

TEST_F(MotionTest, AutoDestroyWaveGoesAfterThreeSecondsOfGameTime) {
    auto* go = GameObject::Create("Wave");
    go->AddComponent<Halvoran::AutoDestroyWave>();
    // The Ref turns false once the object is destroyed, whereas the raw pointer could no longer be
    // used to ask.
    engine::Ref<GameObject> ref(go);
    engine::Time::SetTimeScale(0.5f);
    Frames(1, 0.1);   // starts
    Frames(50, 0.1);  // 5 s real, 2.5 s of game time
    EXPECT_TRUE(ref);
    // Eleven more frames add 0.55 s of game time, 3.05 s in all, just past the limit.
    Frames(11, 0.1);
    EXPECT_FALSE(ref);
}

TEST_F(MotionTest, HideSelfTellsThenHides) {
    auto* go = GameObject::Create("Panel");
    auto* hs = go->AddComponent<Halvoran::HideSelf>();
    bool activeWhenTold = false;
    // The callback records whether the panel is still active, which fixes the order: listeners are
    // told first, and the object is hidden afterwards.
    hs->Init([&] { activeWhenTold = go->activeSelf(); });
    hs->Hide();
    EXPECT_TRUE(activeWhenTold);
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    // Hiding has to work without a listener too.
    hs->hideAc = nullptr;
    hs->Hide();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MotionTest, SaveSEquipShowsTheSpriteOnItsIcon) {
    auto* root = engine::CreateUIObject("SEquip");
    auto* icon = engine::CreateUIObject("Icon", root)->AddComponent<engine::Image>();
    auto* se = root->AddComponent<Halvoran::SaveSEquip>();
    // Init finds the image on the child named Icon and stores it, so it must run before
    // RefreshInfo.
    se->Init();
    EXPECT_EQ(se->imgIcon.Get(), icon);
    auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(4, 4));
    se->RefreshInfo(sprite);
    EXPECT_EQ(icon->sprite(), sprite);
}

TEST_F(MotionTest, SaveSEquipWithoutAnIconSaysSoAndShowsNothing) {
    engine::LogCapture log;
    auto* se = engine::CreateUIObject("SEquip")->AddComponent<Halvoran::SaveSEquip>();
    se->Init();
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "SaveSEquip SEquip: no image on a child named Icon"))
        << log.Dump();
    // After a failed Init there is no image to write to, and this call must return without
    // touching one.
    se->RefreshInfo(nullptr);
    EXPECT_FALSE(se->imgIcon);
}

class LineTestTest : public MotionTest {
protected:
    engine::LineRenderer* line = nullptr;
    void SetUp() override {
        MotionTest::SetUp();
        line = GameObject::Create("Bolt")->AddComponent<engine::LineRenderer>();
    }
};

TEST_F(LineTestTest, EndsCloserThanAStepGiveTwoPoints) {
    // Any drawn step is at least 0.5 * 0.2 = 0.1.
    Halvoran::LineTest::InitLine(line, {1, 1, 0}, {1.05f, 1, 0}, 0.2f);
    // The ends are 0.05 apart, less than the smallest step of 0.1, so no point fits between them.
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{1, 1, 0}, {1.05f, 1, 0}}));
}

TEST_F(LineTestTest, NoLengthDrawsNothing) {
    auto before = line->positions();
    // A length of zero or below gives no step forward, and a null line has nothing to draw on.
    // These calls must return at once and leave the earlier points alone.
    Halvoran::LineTest::InitLine(line, {0, 0, 0}, {5, 0, 0}, 0);
    Halvoran::LineTest::InitLine(line, {0, 0, 0}, {5, 0, 0}, -1);
    Halvoran::LineTest::InitLine(nullptr, {0, 0, 0}, {5, 0, 0}, 0.2f);
    EXPECT_EQ(line->positions(), before);
}

TEST_F(LineTestTest, ALongLineIsJaggedBetweenItsEnds) {
    const Vector3 start{0, 0, 0}, end{10, 0, 0};
    Halvoran::LineTest::InitLine(line, start, end, 0.2f);
    const auto& p = line->positions();
    ASSERT_GE(p.size(), 5u);  // the longest step is 0.5, so at least 20 steps
    EXPECT_EQ(p.front(), start);
    EXPECT_EQ(p.back(), end);
    // Each step: at most the step length plus a jitter of 2r/3 per axis.
    const float maxStep = 0.5f + std::sqrt(3.0f) * 2 * 0.5f / 3;
    // With r at 0.5 the jitter is at most 0.333 per axis, or 0.577 over three axes, which puts
    // maxStep at about 1.077. Exact points cannot be predicted, so the checks use bounds and ask
    // for just one point off the straight line.
    bool off = false;
    // The loop leaves out the last segment, which joins the final drawn point to the exact end and
    // gets a wider bound of its own below.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        EXPECT_LE((p[i] - p[i - 1]).Magnitude(), maxStep + 1e-4f);
        off = off || std::fabs(p[i].y) > 1e-6f;
    }
    EXPECT_TRUE(off);
    EXPECT_LT((p[p.size() - 2] - end).Magnitude(), maxStep + 0.5f);
}

TEST_F(LineTestTest, RedrawsEveryIntervalOfRealTime) {
    auto* host = GameObject::Create("Spell");
    auto* from = GameObject::Create("From")->transform();
    auto* to = GameObject::Create("To")->transform();
    // Ends this close give a line of just two points, so the test can compare exact positions
    // despite the jitter.
    to->SetPosition({0.05f, 0, 0});
    auto* lt = host->AddComponent<Halvoran::LineTest>();
    lt->CurLine = line;
    lt->StartTrans = from;
    lt->EndTrans = to;
    lt->Interval = 0.5f;
    // Game time stands still, so a redraw can only come from real time. After four frames 0.4 s
    // have passed, short of the 0.5 s interval; after six it is 0.6 s and the line is drawn.
    engine::Time::SetTimeScale(0);
    auto untouched = line->positions();
    Frames(4, 0.1);
    EXPECT_EQ(line->positions(), untouched);
    Frames(2, 0.1);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {0.05f, 0, 0}}));
    to->SetPosition({0, 0.05f, 0});
    // Another 0.5 s is enough for the next redraw, which must read the target's new position and
    // not reuse the old one.
    Frames(5, 0.1);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0.05f, 0}}));
}

TEST_F(MotionTest, DrawHelpDrawsAThinBlackLineToItsTarget) {
    auto* from = GameObject::Create("From");
    from->transform()->SetPosition({1, 2, 0});
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({4, 6, 0});
    auto* lineObj = GameObject::Create("Line");
    auto* dh = from->AddComponent<Halvoran::DrawHelp>();
    dh->Target = target;
    // The line object has no LineRenderer yet; the component has to add one itself.
    dh->Line = lineObj;
    Frames(1);
    auto* lr = lineObj->GetComponent<engine::LineRenderer>();
    ASSERT_NE(lr, nullptr);
    // The line object is also moved to the source, besides the two points being set.
    EXPECT_EQ(lineObj->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(lr->startColor(), engine::Color::Black());
    EXPECT_EQ(lr->endColor(), engine::Color::Black());
    EXPECT_FLOAT_EQ(lr->startWidth(), 0.03f);
    EXPECT_FLOAT_EQ(lr->endWidth(), 0.03f);
    EXPECT_EQ(lr->GetPosition(0), (Vector3{1, 2, 0}));
    EXPECT_EQ(lr->GetPosition(1), (Vector3{4, 6, 0}));
    target->transform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(lr->GetPosition(1), (Vector3{0, 0, 0}));
    // The second frame must reuse the renderer added on the first, or another would pile up with
    // each frame.
    EXPECT_EQ(lineObj->GetComponents<engine::LineRenderer>().size(), 1u);
}

class AnimationExtentionTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 1, true);
        controller->AddState("Swing", 2, false);
        auto* go = GameObject::Create("Puppet");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        ext = go->AddComponent<Halvoran::AnimationExtention>();
        ext->Animator = animator;
    }
    engine::Animator* animator = nullptr;
    Halvoran::AnimationExtention* ext = nullptr;
};

TEST_F(AnimationExtentionTest, SetNormalizedTimeHoldsThePose) {
    Frames(1);
    // Setting the time also drops the animator's speed to 0; without that, the ten frames below
    // would carry Idle past 0.25.
    ext->SetAniNormalizedTime(0.25f);
    EXPECT_EQ(animator->speed(), 0.0f);
    Frames(10);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-4f);
}

TEST_F(AnimationExtentionTest, SliderScrubsTheRecordedState) {
    auto* slider = engine::CreateUIObject("Scrub")->AddComponent<engine::Slider>();
    slider->SetValue(0.75f);
    ext->Slider = slider;
    // The animator starts in Idle, so ending up in Swing shows that the recorded name decides
    // which state is scrubbed.
    ext->stateInfo.name = "Swing";
    animator->SetSpeed(0);
    // The argument is ignored: 123 is passed, but the position comes from the slider, which stands
    // at 0.75. Speed is already 0, so the frame that applies it does not move past that point.
    ext->OnSliderValueChange(123);
    Frames(1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Swing");
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-4f);
}

}  // namespace
