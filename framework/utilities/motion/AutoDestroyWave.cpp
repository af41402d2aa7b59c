/*
 * Start runs a routine on this component that waits, then destroys the whole object rather than
 * the component alone.
 */
#include "framework/utilities/motion/AutoDestroyWave.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"

namespace Halvoran {
namespace {

engine::Routine DestroyLater(engine::GameObject* go) {
    co_yield engine::WaitForSeconds(3);
    engine::GameObject::Destroy(go);
}

}  // namespace

void AutoDestroyWave::Start() {
    engine::Routines::Start(this, DestroyLater(gameObject()));
}

}  // namespace Halvoran
