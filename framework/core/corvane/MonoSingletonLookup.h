#pragma once
// The find-or-create walk shared by both engine-component singletons: a live instance wins, then one
// found in the loaded scenes, and only when there is none is one made on an object that survives scene
// loads.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace CorvaneUtility::Runtime {

class MonoSingletonLookup {
public:
    template <typename T>
    static T* Find(engine::Ref<T>& slot, bool mayCreate) {
        if (T* live = slot.Get()) return live;
        slot = engine::GameObject::FindObjectOfType<T>();
        if (engine::GameObject::FindObjectsOfType<T>().size() > 1) {
            engine::Log::Error(engine::ShortTypeNameOf<T>() + "More than 1!");
            return slot.Get();
        }
        if (!slot.Get() && mayCreate) {
            const std::string name = engine::ShortTypeNameOf<T>();
            engine::GameObject* go = engine::GameObject::FindByName(name);
            if (!go) go = engine::GameObject::Create(name);
            T* created = go->AddComponent<T>();
            // Awake may already have asked for the instance and found this very component.
            slot = created;
            engine::GameObject::DontDestroyOnLoad(go);
        }
        return slot.Get();
    }

    template <typename T>
    static bool Has(engine::Ref<T>& slot) {
        if (!slot.Get()) slot = engine::GameObject::FindObjectOfType<T>();
        return slot.Get() != nullptr;
    }
};

}  // namespace CorvaneUtility::Runtime
