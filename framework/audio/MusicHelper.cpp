/*
 * Takes the volume setting for music from the owning audio component, or 1.0 without an owner.
 */
#include "framework/audio/MusicHelper.h"

#include "framework/audio/AudioComponent.h"

namespace Corvane::Framework::Runtime::Audio {

float MusicHelper::SettingVolume() const {
    AudioComponent* owner = Owner();
    return owner ? owner->MusicVolume() : 1.0f;
}

}  // namespace Corvane::Framework::Runtime::Audio
