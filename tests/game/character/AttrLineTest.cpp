// The radar drawer: one corner per number, clockwise from the top, clamped unless told otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world2d/LineRenderer.h"
#include "game/character/AttrLine.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

class AttrLineTest : public game_test_support::GameTest {};

TEST_F(AttrLineTest, CornersGoClockwiseFromTheTopAtTheirClampedShare) {
    auto* go = engine::GameObject::Create("Radar");
    go->transform()->SetPosition({10, 20, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* radar = go->AddComponent<Halvoran::AttrLine>();
    // The corners are offsets from the object's position (10, 20) at share times size: 1 gives 100
    // and 0.5 gives 50, while 2 is cut to 1 and -1 is raised to 0.
    radar->numbers = {1, 0.5f, 2, -1};
    radar->size = 100;
    // The loop flag is checked before the explicit Refresh, so the component has to set it during
    // its own first frame.
    Frames(1);
    EXPECT_TRUE(line->loop());
    radar->Refresh();
    ASSERT_EQ(line->positionCount(), 4);
    // Only x and y are compared, with a small tolerance for rounding in the computed corners.
    const auto near = [](engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    EXPECT_TRUE(near(line->GetPosition(0), {10, 120, 0}));  // top, whole share
    EXPECT_TRUE(near(line->GetPosition(1), {60, 20, 0}));   // right, half
    EXPECT_TRUE(near(line->GetPosition(2), {10, -80, 0}));  // bottom, clamped to one
    EXPECT_TRUE(near(line->GetPosition(3), {10, 20, 0}));   // left, below zero: at the centre

    // With the upper clamp off, share 2 keeps its full length, so the bottom corner lies at 20 -
    // 200 = -180.
    radar->clampMax = false;
    radar->Refresh();
    EXPECT_TRUE(near(line->GetPosition(2), {10, -180, 0}));
}

TEST_F(AttrLineTest, RefreshesEveryFrameOnlyWhenAskedTo) {
    auto* go = engine::GameObject::Create("Radar");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* radar = go->AddComponent<Halvoran::AttrLine>();
    radar->numbers = {1, 1, 1};
    Frames(2);
    const int before = line->positionCount();
    EXPECT_NE(before, 3) << "nothing laid the corners out yet";
    // The flag is switched on without calling Refresh, so the three corners can only come from the
    // per-frame update.
    radar->realTimeUpdate = true;
    Frames(1);
    EXPECT_EQ(line->positionCount(), 3);
}

}  // namespace
