#pragma once
// Base of the game's managers: Instance finds the one component of T in the loaded scenes, or makes it
// on an object named after the class that survives scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/corvane/MonoSingletonLookup.h"

namespace Halvoran {

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() { return CorvaneUtility::Runtime::MonoSingletonLookup::Find(mInstance, true); }
    // Looks for an instance without ever making one.
    static bool HasInstance() { return CorvaneUtility::Runtime::MonoSingletonLookup::Has(mInstance); }

protected:
    // Subclasses that override this must call it: any destroyed instance, held or stray, clears the slot.
    void OnDestroy() override { mInstance.Reset(); }

    static inline engine::Ref<T> mInstance;
};

}  // namespace Halvoran
