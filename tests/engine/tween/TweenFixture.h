#pragma once
// An empty world with no tweens left over, and a recorder of callbacks in order.
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestSupport.h"

namespace tween_test {

class TweenFixture : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Tween::Reset();
    }
    void TearDown() override {
        // Quietly: leftover callbacks point at this test's locals.
        engine::Tween::Reset();
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    static void Step(double dt) { engine::FrameLoop::Tick(dt); }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    std::vector<std::string> calls;
};

}  // namespace tween_test
