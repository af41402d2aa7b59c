#pragma once
// Refers to a started routine; empty when Start refused. Cheap to copy.
#include <memory>

namespace engine {

class RoutineRun;

class RoutineHandle {
public:
    RoutineHandle() = default;

    // False once the routine ended, was stopped, or its host was destroyed, disabled or deactivated.
    bool IsRunning() const;
    bool IsValid() const { return run_ != nullptr; }
    bool operator==(const RoutineHandle& other) const { return run_ == other.run_; }

private:
    friend class Routines;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : run_(std::move(run)) {}

    std::shared_ptr<RoutineRun> run_;
};

}  // namespace engine
