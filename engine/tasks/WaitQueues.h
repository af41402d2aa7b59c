#pragma once
// The scheduler's lists: who waits for what, routines apart from tasks so that routines
// step first, plus every running routine. Internal to engine/tasks.
#include <cstdint>
#include <list>
#include <memory>

#include "engine/tasks/WaitList.h"

namespace engine {

class RoutineRun;

class WaitQueues {
public:
    static WaitQueues& Get();

    // The frame a wait registered now belongs to. Code between ticks (tests, start-up) counts as
    // the end of the previous frame, so that its next-frame waits resume in the coming tick.
    int64_t RegistrationFrame() const;
    // Set by a frame-loop system at the start of every tick.
    int64_t tickFrame = -1;

    WaitList routinesAfterUpdate;  // next frame, delays and conditions
    WaitList routinesEndOfFrame;
    WaitList tasksAfterUpdate;
    WaitList tasksEndOfFrame;
    WaitList taskSignals;  // waits completed by an event (an object's destruction)

    // The list being stepped: nodes still to visit, and visited ones that are not due yet.
    // Kept here so that CancelAll reaches them too.
    WaitList stepping;
    WaitList kept;
    bool inStep = false;
    bool steppingTasks = false;

    std::list<std::shared_ptr<RoutineRun>> runs;

private:
    WaitQueues() = default;
};

}  // namespace engine
