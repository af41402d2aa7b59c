#pragma once
// A sound in memory: interleaved signed 16-bit samples at the clip's own rate
// and channel count, with its name and length. Backends convert it to their
// device format when they first play it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Decodes a WAV file; null, with the reason logged, when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> FromWavBytes(const std::vector<uint8_t>& bytes,
                                                   const std::string& name);
    // A clip with a length and no samples: the silent backend times it, a device plays nothing.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int samples() const;
    const std::vector<int16_t>& data() const { return data_; }

private:
    std::string name_;
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 2;
    std::vector<int16_t> data_;
};

}  // namespace engine
