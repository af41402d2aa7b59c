#pragma once
// Sound through SDL_mixer in window mode: one mixer channel per voice, clips
// converted to the device format once and kept while the clip lives.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    // Null, with the reason logged, when the audio device cannot be opened.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;

    const char* name() const override { return "sdl_mixer"; }
    int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, float offsetSeconds) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void Update() override;

private:
    struct Converted {
        std::weak_ptr<AudioClip> clip;
        std::vector<uint8_t> bytes;  // device format
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* ownChunk = nullptr;  // a view starting at an offset, freed when the voice ends
    };

    SdlMixerAudioBackend() = default;
    Converted* ConvertedFor(const std::shared_ptr<AudioClip>& clip);
    int ChannelOf(int voice) const;
    void EndVoice(int voice);

    int frequency_ = 0, channels_ = 0;
    unsigned short format_ = 0;
    std::unordered_map<const AudioClip*, Converted> converted_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> channelVoice_;  // voice id owning each mixer channel, 0 for none
    int next_ = 1;
};

}  // namespace engine
