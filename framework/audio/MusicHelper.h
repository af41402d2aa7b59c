#pragma once
// The one music source; it follows the music volume.
#include "framework/audio/AudioSourceHelper.h"

namespace Corvane::Framework::Runtime::Audio {

class MusicHelper : public AudioSourceHelper {
public:
    float SettingVolume() const override;
};

}  // namespace Corvane::Framework::Runtime::Audio
