/*
 * Records voices by id instead of playing them; a voice stays listed until Stop, and changes to
 * unknown ids are ignored.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

int SilentAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, float) {
    // Ids start at 1, and the start offset is not recorded.
    int id = next_++;
    voices_[id] = Voice{clip, volume, loop, false};
    return id;
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = paused;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

}  // namespace engine
