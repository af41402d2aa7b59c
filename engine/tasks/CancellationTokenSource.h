#pragma once
// Owner side of cancellation: hands out tokens and cancels them all at once. Copies share one state.
// Cancel is safe from any thread.
#include <memory>

#include "engine/tasks/CancellationToken.h"

namespace engine {

class CancellationState;

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
