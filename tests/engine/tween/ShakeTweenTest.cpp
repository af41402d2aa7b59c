/*
 * Checks shakes at two levels: the random path of offsets on its own, then whole tweens that play
 * such a path on a transform. The path tests fix its length, fading, direction and interpolation.
 * The tween tests check that an object moves during the shake and is back at its starting values
 * when it ends. Each test that draws random numbers seeds the generator first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/tween/ShakeTweenCore.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::ShakeTweenCore;
using engine::Vector3;

TEST(ShakePath, SameSeedSamePath) {
    engine::Random::InitState(7);
    auto a = ShakeTweenCore::MakePath(1, {2, 2, 0}, 10, 90, true);
    // The generator is put back to the same state, since the first path has already drawn from it.
    engine::Random::InitState(7);
    auto b = ShakeTweenCore::MakePath(1, {2, 2, 0}, 10, 90, true);
    EXPECT_EQ(a, b);
}

TEST(ShakePath, VibratoPointsASecondFadingToZero) {
    engine::Random::InitState(testing_support::RunSeed());
    // Half a second at 10 points a second gives 5 points; the first has full strength and the last
    // is exactly zero.
    auto path = ShakeTweenCore::MakePath(0.5f, {3, 3, 0}, 10, 90, true);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_NEAR(path[0].Magnitude(), 3.0f, 1e-4f);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i].Magnitude(), path[i - 1].Magnitude());
    EXPECT_EQ(path.back(), Vector3{});
    EXPECT_EQ(ShakeTweenCore::MakePath(0.01f, {1, 1, 0}, 10, 90, false).size(), 2u);  // never fewer than two
}

TEST(ShakePath, WithoutRandomnessEachPointIsOppositeTheLast) {
    engine::Random::InitState(testing_support::RunSeed());
    auto path = ShakeTweenCore::MakePath(1, {0, 0, 30}, 10, 0, false);
    ASSERT_EQ(path.size(), 10u);
    // The loop stops before the last point, which has no opposite partner because the path ends at
    // zero.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_NEAR(path[i].z, -path[i - 1].z, 1e-3f);
    EXPECT_EQ(path[0].x, 0.0f);  // a rotation shake moves nothing else
}

TEST(ShakePath, PathAtRunsFromZeroThroughEachPoint) {
    // Each of the three points takes a third of the time. So 1/6 is halfway from zero to 2, and
    // 0.5 is halfway from 2 to -2.
    std::vector<Vector3> path{{2, 0, 0}, {-2, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(ShakeTweenCore::PathAt(path, 0), Vector3{});
    EXPECT_EQ(ShakeTweenCore::PathAt(path, 1.0f / 6), (Vector3{1, 0, 0}));
    EXPECT_EQ(ShakeTweenCore::PathAt(path, 0.5f), (Vector3{0, 0, 0}));
    EXPECT_EQ(ShakeTweenCore::PathAt(path, 1), Vector3{});
}

class ShakeTweenTest : public tween_test::TweenFixture {};

TEST_F(ShakeTweenTest, PositionShakeStaysWithinStrengthAndComesBack) {
    engine::Random::InitState(testing_support::RunSeed());
    auto* t = engine::GameObject::Create("Shaken")->transform();
    t->SetLocalPosition({5, 5, 1});
    engine::DOShakePosition(t, 0.5f, 2.0f);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Step(0.05);
        Vector3 offset = t->localPosition() - Vector3{5, 5, 1};
        EXPECT_LE(offset.Magnitude(), 2.0f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        // Without this flag, a shake that never moved the object would pass every check in the
        // loop.
        moved = moved || offset.Magnitude() > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->localPosition(), (Vector3{5, 5, 1}));
}

TEST_F(ShakeTweenTest, RotationAndScaleShakesEndWhereTheyStarted) {
    engine::Random::InitState(testing_support::RunSeed());
    auto* t = engine::GameObject::Create("Shaken")->transform();
    t->SetLocalEulerZ(45);
    t->SetLocalScale({2, 2, 2});
    engine::DOShakeRotation(t, 0.3f, 20);
    engine::DOShakeScale(t, 0.3f, 0.5f);
    Step(0.1);
    EXPECT_NE(t->localEulerZ(), 45.0f);
    Step(0.2);
    EXPECT_FLOAT_EQ(t->localEulerZ(), 45.0f);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}

}  // namespace
