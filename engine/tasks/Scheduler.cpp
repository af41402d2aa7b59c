#include "engine/tasks/Scheduler.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/RoutineRun.h"
#include "engine/tasks/TaskWait.h"
#include "engine/tasks/WaitQueues.h"

namespace engine {
namespace {

// Frame deltas are floats summed into a double clock; a wait must not come a frame late
// because 60 deltas of 1/60 add up to a hair under one second.
constexpr double kTimeTolerance = 1e-5;

struct Clock {
    int64_t frame;
    double time;
    double unscaledTime;
};

// Whether a frame or time wait is due; a wait is never due in the frame it was registered in.
bool IsDue(const WaitNode& node, const Clock& now) {
    switch (node.waitKind) {
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::NextFrame:
            return now.frame > node.frame;
        case WaitKind::ScaledTime:
            return now.frame > node.frame && now.time + kTimeTolerance >= node.deadline;
        case WaitKind::RealTime:
            return now.frame > node.frame && now.unscaledTime + kTimeTolerance >= node.deadline;
        case WaitKind::Condition:
            return now.frame > node.frame && (*node.predicate)() != node.negate;
        case WaitKind::Signal:
            return false;
    }
    return false;
}

class StepGuard {
public:
    StepGuard(WaitQueues& queues, bool tasks) : queues_(queues) {
        queues_.inStep = true;
        queues_.steppingTasks = tasks;
    }
    ~StepGuard() {
        queues_.inStep = false;
        queues_.steppingTasks = false;
    }

private:
    WaitQueues& queues_;
};

// Visits every node that was in `list` when the step began, in order. Nodes added while
// stepping stay in `list` for a later step; nodes not yet due go back in front of them.
template <typename Visit>
void StepList(WaitList& list, bool tasks, Visit&& visit) {
    auto& queues = WaitQueues::Get();
    StepGuard guard(queues, tasks);
    queues.stepping.AppendAll(list);
    while (WaitNode* node = queues.stepping.PopFront()) visit(node, queues.kept);
    list.PrependAll(queues.kept);
}

void StepRoutines(WaitList& list, const Clock& now) {
    StepList(list, false, [&](WaitNode* node, WaitList& kept) {
        auto run = static_cast<RoutineRun*>(node)->shared_from_this();
        if (!run->HostAlive()) {
            run->Finish();
            return;
        }
        bool due = false;
        try {
            due = IsDue(*run, now);
        } catch (...) {
            run->LogFailure(std::current_exception());
            run->Finish();
            return;
        }
        if (!due) {
            kept.PushBack(node);
            return;
        }
        RoutineRun::Drive(run);
    });
}

void StepTasks(WaitList& list, const Clock& now) {
    StepList(list, true, [&](WaitNode* node, WaitList& kept) {
        auto* wait = static_cast<TaskWait*>(node);
        bool due = false;
        try {
            due = IsDue(*wait, now);
        } catch (...) {
            wait->Fail(std::current_exception());
            return;
        }
        if (due)
            wait->Wake();
        else
            kept.PushBack(node);
    });
}

Clock Now() {
    return {Time::frameCount(), Time::time(), Time::unscaledTime()};
}

// Marks the start of each tick, so that a wait registered inside a frame is told apart from
// one registered between ticks.
const int kTickMarker = FrameLoop::AddSystem(FramePhase::Input, "tasks.tick",
                                             [] { WaitQueues::Get().tickFrame = Time::frameCount(); });

}  // namespace

void Scheduler::StepAfterUpdate() {
    auto& queues = WaitQueues::Get();
    if (queues.inStep) return;
    Clock now = Now();
    StepRoutines(queues.routinesAfterUpdate, now);
    StepTasks(queues.tasksAfterUpdate, now);
}

void Scheduler::StepEndOfFrame() {
    auto& queues = WaitQueues::Get();
    if (queues.inStep) return;
    Clock now = Now();
    StepRoutines(queues.routinesEndOfFrame, now);
    StepTasks(queues.tasksEndOfFrame, now);
}

void Scheduler::CancelAll() {
    auto& queues = WaitQueues::Get();
    queues.tickFrame = -1;  // the world's clock restarts
    // Cancelled tasks may catch the cancellation and wait again, or start routines: go round
    // until nothing is left, within reason.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool any = false;
        std::vector<std::shared_ptr<RoutineRun>> runs(queues.runs.begin(), queues.runs.end());
        for (auto& run : runs) {
            if (run->IsFinished()) continue;
            any = true;
            run->Stop();
        }
        // Every routine is off the lists now, so what remains in them are tasks.
        for (WaitList* list : {&queues.tasksAfterUpdate, &queues.tasksEndOfFrame, &queues.taskSignals,
                               &queues.stepping, &queues.kept}) {
            while (WaitNode* node = list->Front()) {
                any = true;
                static_cast<TaskWait*>(node)->Cancel();
            }
        }
        if (!any) return;
    }
    if (PendingCount() > 0)
        Log::Warning("Scheduler::CancelAll: " + std::to_string(PendingCount()) +
                     " waits kept coming back after cancellation");
}

std::size_t Scheduler::PendingCount() {
    auto& queues = WaitQueues::Get();
    std::size_t n = queues.runs.size() + queues.tasksAfterUpdate.Size() + queues.tasksEndOfFrame.Size() +
                    queues.taskSignals.Size();
    if (queues.steppingTasks) n += queues.stepping.Size() + queues.kept.Size();
    return n;
}

}  // namespace engine
