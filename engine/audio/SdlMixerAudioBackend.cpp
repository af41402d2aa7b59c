/*
 * Plays clips as numbered voices on SDL_mixer channels. Play converts a clip to the device format
 * on first use, starts it on a channel and hands out an id; the other calls map that id back to
 * its channel, and ids that have ended are ignored. Two tables must agree for this: voices_ gives
 * a voice its channel, and channelVoice_ names the voice that owns each channel. Update has to run
 * regularly, since it collects finished voices and the samples of clips that are gone.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps 0..1 to the mixer's 0..128 and clamps what lies outside: 0.5 gives 64, 1.7 gives 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                     "); sound is silent");
        // The subsystem was started above, so a failed open has to undo it; the destructor never
        // runs on this path.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> b(new SdlMixerAudioBackend());
    // The device may open with other settings than those asked for, so the actual ones are read
    // back; conversion and offsets are computed from them.
    Mix_QuerySpec(&b->frequency_, &b->format_, &b->channels_);
    b->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(32)), 0);
    return b;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback stops before any chunk is freed, and the chunks go before the device closes. The
    // sample bytes are released last, with the members.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_)
        if (v.ownChunk) Mix_FreeChunk(v.ownChunk);
    for (auto& [clip, c] : converted_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached conversion or makes one; null when the clip is empty or cannot be converted.
// Failures are not cached, so the next Play tries again.
SdlMixerAudioBackend::Converted* SdlMixerAudioBackend::ConvertedFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) {
        // The key is a bare address, which a new clip can reuse; the weak pointer tells whether
        // the entry still belongs to a living clip.
        if (!it->second.clip.expired()) return &it->second;
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        converted_.erase(it);  // an old clip that lived at the same address
    }
    if (clip->data().empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Error("Audio: cannot convert " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    size_t len = clip->data().size() * sizeof(int16_t);
    Converted c;
    c.clip = clip;
    // SDL converts in place, so the buffer needs room for the largest intermediate size. 1000 mono
    // samples are 2000 bytes; made stereo at the same rate and format they fill 4000, and len_cvt
    // gives that final length.
    c.bytes.resize(len * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c.bytes.data(), clip->data().data(), len);
    if (cvt.needed) {
        cvt.buf = c.bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("Audio: cannot convert " + clip->name() + ": " + SDL_GetError());
            return nullptr;
        }
        c.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        c.bytes.resize(len);
    }
    // The chunk points at these bytes without copying them. Moving the struct into the map keeps
    // the vector's heap buffer, so the pointer stays valid; resizing bytes after this would break
    // it.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    return &(converted_[clip.get()] = std::move(c));
}

int SdlMixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                               float offset) {
    if (!clip) return 0;
    Converted* c = ConvertedFor(clip);
    if (!c) return 0;
    Mix_Chunk* chunk = c->chunk;
    Mix_Chunk* own = nullptr;
    // A looping voice starts at the beginning whatever the offset, because a view would repeat
    // only the tail of the clip.
    if (offset > 0 && !loop) {
        // Mixer chunks always start at their first byte: a later start is a view into the converted samples.
        int frameBytes = (SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
        // Truncating to whole frames before multiplying keeps the view aligned to a frame: 0.5 s
        // at 44100 Hz in 16-bit stereo is 22050 frames of 4 bytes, so 88200 bytes. An offset at or
        // past the end plays nothing and returns 0.
        size_t skip = static_cast<size_t>(offset * frequency_) * frameBytes;
        if (skip >= c->bytes.size()) return 0;
        own = Mix_QuickLoad_RAW(c->bytes.data() + skip, static_cast<Uint32>(c->bytes.size() - skip));
        if (!own) return 0;
        chunk = own;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // With every channel busy, their number is doubled (32 to 64) and the sound is tried once
        // more.
        int more = static_cast<int>(channelVoice_.size()) * 2;
        channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        if (own) Mix_FreeChunk(own);
        Log::Warning("Audio: no free channel for " + clip->name());
        return 0;
    }
    if (static_cast<size_t>(channel) >= channelVoice_.size()) channelVoice_.resize(channel + 1, 0);
    int id = next_++;
    if (int old = channelVoice_[channel]) EndVoice(old);
    channelVoice_[channel] = id;
    voices_[id] = Voice{channel, own};
    Mix_Volume(channel, MixVolume(volume));
    return id;
}

// Gives -1 for an unknown or ended voice, which makes SetPaused and SetVolume do nothing.
int SdlMixerAudioBackend::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    int ch = it->second.channel;
    // A finished channel may already carry another voice.
    return ch >= 0 && static_cast<size_t>(ch) < channelVoice_.size() && channelVoice_[ch] == voice ? ch : -1;
}

// Does nothing for an id already gone, so stopping twice is harmless. The channel is halted before
// the offset view it may be playing is freed.
void SdlMixerAudioBackend::EndVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    int ch = it->second.channel;
    if (ch >= 0 && static_cast<size_t>(ch) < channelVoice_.size() && channelVoice_[ch] == voice) {
        Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
    if (it->second.ownChunk) Mix_FreeChunk(it->second.ownChunk);
    voices_.erase(it);
}

void SdlMixerAudioBackend::Stop(int voice) {
    EndVoice(voice);
}

void SdlMixerAudioBackend::SetPaused(int voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlMixerAudioBackend::Update() {
    // Voices whose sound ran out release their channel and offset views.
    std::vector<int> done;
    // Ids are gathered first because EndVoice erases from the map being walked. A paused channel
    // still counts as playing, so paused voices are kept.
    for (auto& [id, v] : voices_)
        if (v.channel < 0 || !Mix_Playing(v.channel)) done.push_back(id);
    for (int id : done) EndVoice(id);
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            // The chunk is freed before the bytes it points into, which go with the entry.
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
