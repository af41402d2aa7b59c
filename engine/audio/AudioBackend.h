#pragma once
// Where playing voices sound. Sources keep the playing state and time
// themselves; a backend only mirrors their voices onto a device, or nowhere.
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts a voice at `offsetSeconds` into the clip; returns its id (0 when it cannot sound).
    virtual int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                     float offsetSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Once per frame, after the sources have advanced.
    virtual void Update() {}
};

}  // namespace engine
