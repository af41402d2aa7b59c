#pragma once
// The headless backend: voices sound nowhere, but are kept so tests can see
// what would be heard.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    const char* name() const override { return "silent"; }
    int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, float offsetSeconds) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

    const std::map<int, Voice>& voices() const { return voices_; }

private:
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace engine
