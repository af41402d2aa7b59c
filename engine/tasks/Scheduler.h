#pragma once
// The frame loop's entry points into routines and tasks: resume what waits on
// the next frame, on time or on a condition, and what waits for the end of the frame.
#include <cstddef>

namespace engine {

class Scheduler {
public:
    static void StepAfterUpdate();
    static void StepEndOfFrame();
    // Ends every waiting routine and task (World::Reset); tasks see a cancellation.
    static void CancelAll();
    static std::size_t PendingCount();
};

}  // namespace engine
