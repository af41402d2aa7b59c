#pragma once
// The destroy guard of the game's forms, form groups and widgets: a flag that turns true once their object
// is destroyed. Waits and routines hold the flag rather than the owner, which may be gone by the time they
// call back.
#include <memory>

namespace engine {
class GameObject;
}

namespace Halvoran {

class DestroyGuard {
public:
    bool IsDestroyed() const { return destroyed_ && *destroyed_; }

protected:
    // A new flag, set once `object` is destroyed.
    void GuardAgainstDestroy(engine::GameObject* object);
    // The flag routines share; before GuardAgainstDestroy one that nothing sets yet.
    std::shared_ptr<bool> DestroyedFlag();

private:
    std::shared_ptr<bool> destroyed_;
};

}  // namespace Halvoran
