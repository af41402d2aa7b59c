/*
 * Stores the master volume, then has each source set its own volume again, which sends the new
 * product to its voices.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetVolume(float v) {
    volume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    AudioSystem::ForEachSource([](AudioSource& s) { s.SetVolume(s.volume()); });
}

}  // namespace engine
