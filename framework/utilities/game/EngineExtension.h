#pragma once
// Operations on engine objects shared across the game.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}

namespace CorvaneUtility::Runtime {

class EngineExtension {
public:
    // The object's component of type T, or a newly added one when it has none; null for no object.
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }
    // The component's transform as a rectangle transform; null when it is a plain one.
    static engine::RectTransform* RectTransform(const engine::Component* component);
};

}  // namespace CorvaneUtility::Runtime
