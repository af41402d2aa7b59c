#pragma once
// The maker's libraries' engine-component singleton: like the game's own, but it makes an object only
// while the application is playing, so tools outside play mode leave the scene untouched.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/corvane/MonoSingletonLookup.h"
#include "framework/core/corvane/PlayState.h"

namespace CorvaneUtility::Runtime {

template <typename T>
class MonoSingleton : public engine::Component {
public:
    // The live instance, one found in the loaded scenes, or a new one; nothing when not playing and none
    // exists.
    static T* Instance() { return MonoSingletonLookup::Find(mInstance, PlayState::IsPlaying()); }
    // Looks for an instance without ever making one.
    static bool HasInstance() { return MonoSingletonLookup::Has(mInstance); }

protected:
    // Subclasses that override this must call it: any destroyed instance, held or stray, clears the slot.
    void OnDestroy() override { mInstance.Reset(); }

    static inline engine::Ref<T> mInstance;
};

}  // namespace CorvaneUtility::Runtime
