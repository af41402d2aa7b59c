#pragma once
// The object's component of type T, or a newly added one when it has none.
#include "engine/core/GameObject.h"

namespace Halvoran {

template <typename T>
T* GetOrAddComponent(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
}

}  // namespace Halvoran
