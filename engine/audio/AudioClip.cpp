/*
 * Turns WAV data from a file or from memory into 16-bit samples in the machine's byte order,
 * keeping the rate and channel count. Both loaders pass a new clip's fields to Decode, then set
 * the name and derive the length from the frame count; if decoding fails they drop the clip and
 * return null. A silent clip skips decoding and carries just a name and a length.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL's WAV reader handles PCM, float, ADPCM and law-encoded files; everything becomes 16-bit.
bool Decode(SDL_RWops* rw, const std::string& name, std::vector<int16_t>& data, int& frequency,
            int& channels) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The argument 1 makes SDL close rw whether or not the load works, so callers must not close
    // it. After a successful load buf belongs to this function, and each path out has to free it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
        Log::Error("AudioClip " + name + ": cannot be read: " + SDL_GetError());
        return false;
    }
    // The loaders divide by the frequency later, so zero must not get past here.
    if (spec.channels == 0 || spec.freq <= 0) {
        SDL_FreeWAV(buf);
        Log::Error("AudioClip " + name + ": no channels or sample rate in the file");
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buf);
        Log::Error("AudioClip " + name + ": unsupported sample format: " + SDL_GetError());
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion, not
    // just for the input.
    std::vector<uint8_t> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    size_t outBytes = len;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("AudioClip " + name + ": cannot convert samples: " + SDL_GetError());
            return false;
        }
        // The size after conversion: 1000 bytes of 8-bit sound become 2000. Samples already in the
        // target format skip this and keep len.
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The division drops an odd last byte, and the copy below uses the rounded size.
    data.resize(outBytes / sizeof(int16_t));
    std::memcpy(data.data(), work.data(), data.size() * sizeof(int16_t));
    frequency = spec.freq;
    channels = spec.channels;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    if (!Decode(SDL_RWFromFile(path.c_str(), "rb"), path, clip->data_, clip->frequency_, clip->channels_))
        return nullptr;
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. "sounds/hit.big.wav" ends
    // up as "hit.big".
    std::string base = path.substr(path.find_last_of('/') + 1);
    clip->name_ = base.substr(0, base.rfind('.'));
    clip->length_ = static_cast<float>(clip->samples()) / clip->frequency_;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::vector<uint8_t>& bytes,
                                                   const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    SDL_RWops* rw =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Decode logs SDL's last error, which for an empty array would otherwise be an unrelated older
    // message.
    if (!rw) SDL_SetError("empty data");
    if (!Decode(rw, name, clip->data_, clip->frequency_, clip->channels_)) return nullptr;
    clip->name_ = name;
    clip->length_ = static_cast<float>(clip->samples()) / clip->frequency_;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->length_ = std::max(0.0f, lengthSeconds);
    return clip;
}

int AudioClip::samples() const {
    // A silent clip has no data, so the count comes from its length at the default rate: 2 seconds
    // give 88200 frames.
    if (data_.empty()) return static_cast<int>(length_ * frequency_);
    return static_cast<int>(data_.size() / std::max(1, channels_));
}

}  // namespace engine
