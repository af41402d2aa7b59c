#pragma once
// Helpers shared by the task and routine tests: a host component whose frame steps write
// into a trace, and a fixture that starts each test from an empty world.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"
#include "tests/support/TestSupport.h"

namespace task_tests {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

inline void Note(const std::string& what) {
    Trace().push_back(what + std::to_string(engine::Time::frameCount()));
}

// Writes "U<frame>" and "L<frame>" on Update and LateUpdate, and runs optional hooks.
class Host : public engine::Component {
public:
    std::function<void()> onUpdate;
    bool trace = false;

protected:
    void Update() override {
        if (trace) Note("U");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (trace) Note("L");
    }
};

// Counts the live instances, so a test sees coroutine frames being destroyed.
class FrameMarker {
public:
    explicit FrameMarker(int& live) : live_(live) { ++live_; }
    ~FrameMarker() { --live_; }
    FrameMarker(const FrameMarker&) = delete;
    FrameMarker& operator=(const FrameMarker&) = delete;

private:
    int& live_;
};

class TaskTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Trace().clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        EXPECT_EQ(engine::Scheduler::PendingCount(), 0u);
    }
};

}  // namespace task_tests
