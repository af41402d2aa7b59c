#pragma once
// co_await WaitDestroyed(object): resumes when the object is destroyed (at once when it
// is null or already destroyed).
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/DestroyAwaiter.h"

namespace engine {

class GameObject;

class WaitDestroyed {
public:
    explicit WaitDestroyed(GameObject* target, CancellationToken token = {})
        : target_(target), token_(std::move(token)) {}

    DestroyAwaiter operator co_await() const { return DestroyAwaiter(target_, token_); }

private:
    GameObject* target_;
    CancellationToken token_;
};

}  // namespace engine
