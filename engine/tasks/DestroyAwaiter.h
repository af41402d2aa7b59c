#pragma once
// The awaiter behind WaitDestroyed: resumes its task from the object's destroy listener,
// at the frame's safe point where the object is torn down.
#include <coroutine>
#include <memory>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskWait.h"

namespace engine {

class GameObject;

class DestroyAwaiter : public TaskWait {
public:
    DestroyAwaiter(GameObject* target, CancellationToken token);
    ~DestroyAwaiter() override;

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() { Finish(); }

private:
    void Detach() override;

    GameObject* rawTarget_;
    std::weak_ptr<GameObject> target_;
    // The listener reaches the awaiter through this slot, which empties once the wait ends.
    std::shared_ptr<DestroyAwaiter*> slot_;
    int listener_ = 0;
};

}  // namespace engine
