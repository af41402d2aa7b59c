#pragma once
// A source of the sound pool; it follows the sound volume.
#include "framework/audio/AudioSourceHelper.h"

namespace Corvane::Framework::Runtime::Audio {

class SoundHelper : public AudioSourceHelper {};

}  // namespace Corvane::Framework::Runtime::Audio
