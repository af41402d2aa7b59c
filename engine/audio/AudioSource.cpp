/*
 * Tracks a main clip and its one-shots against the unscaled clock and mirrors them onto backend
 * voices. Advance does the timekeeping: it books the time since synced_ on the one-shots, the
 * delay and the main clip, and ends what has run out. Play, PlayDelayed, PlayOneShot, Pause and
 * UnPause call it before they change state, so time already passed is counted under the old state.
 * A voice id of 0 means nothing sounds, yet time runs on as usual. Enabling enrols the source with
 * AudioSystem; disabling or destroying it stops the sound and withdraws it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are sums of float steps; a clip that ends within this counts as ended.
constexpr double kEpsilon = 1e-6;
}  // namespace

AudioSource::~AudioSource() {
    if (registered_) AudioSystem::Withdraw(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already in use must not cut it off.
    if (clip == clip_) return;
    // StopVoices ends the one-shots too, but when the main clip is stopped this block is skipped
    // and they play on.
    if (phase_ != Phase::Stopped) {
        StopVoices();
        phase_ = Phase::Stopped;
        paused_ = false;
        time_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    ApplyVolume();
}

float AudioSource::EffectiveVolume(float scale) const {
    // With volume 0.5, scale 0.8 and master 0.5 the result is 0.2. A one-shot's scale may exceed
    // 1, so the product is clamped again.
    return mute_ ? 0.0f : std::clamp(volume_ * scale * AudioListener::volume(), 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    auto& b = AudioSystem::backend();
    if (voice_) b.SetVolume(voice_, EffectiveVolume());
    for (auto& s : oneShots_)
        if (s.voice) b.SetVolume(s.voice, EffectiveVolume(s.volumeScale));
}

bool AudioSource::CanPlay(const char* what) {
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource ") +
                     (gameObject() ? gameObject()->GetPath() : std::string("?")) + ": " + what +
                     " on an inactive source is ignored");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // Needed before the restart: StartVoice moves synced_ to now, and running one-shots would lose
    // the time since the last update.
    Advance();
    if (voice_) AudioSystem::backend().Stop(voice_);
    voice_ = 0;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
    if (!clip_) {
        phase_ = Phase::Stopped;
        Log::Warning("AudioSource " + gameObject()->GetPath() + ": Play without a clip");
        return;
    }
    phase_ = Phase::Playing;
    StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("PlayDelayed")) return;
    // Written as a negation so that NaN, like zero and negative delays, plays at once.
    if (!(seconds > 0)) {
        Play();
        return;
    }
    // Also moves synced_ to now, so the delay counts from this call and not from the last frame
    // step.
    Advance();
    if (voice_) AudioSystem::backend().Stop(voice_);
    voice_ = 0;
    paused_ = false;
    time_ = 0;
    if (!clip_) {
        phase_ = Phase::Stopped;
        Log::Warning("AudioSource " + gameObject()->GetPath() + ": PlayDelayed without a clip");
        return;
    }
    phase_ = Phase::Delayed;
    delay_ = seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning("AudioSource " + gameObject()->GetPath() + ": PlayOneShot without a clip");
        return;
    }
    Advance();
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    int voice = AudioSystem::backend().Play(clip, EffectiveVolume(scale), false, 0);
    // A one-shot added to a paused source waits with the others until UnPause.
    if (paused_ && voice) AudioSystem::backend().SetPaused(voice, true);
    // Stored even when voice is 0, so isPlaying stays true for the clip's length without a device.
    oneShots_.push_back({std::move(clip), scale, 0.0, voice});
}

void AudioSource::Stop() {
    StopVoices();
    phase_ = Phase::Stopped;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
}

void AudioSource::Pause() {
    Advance();
    // Checked after Advance, which may just have ended the last sound. With nothing left, the flag
    // must stay false, or the next one-shot would start paused.
    if (paused_ || (phase_ == Phase::Stopped && oneShots_.empty())) return;
    paused_ = true;
    auto& b = AudioSystem::backend();
    if (voice_) b.SetPaused(voice_, true);
    for (auto& s : oneShots_)
        if (s.voice) b.SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // Must run while paused_ is still true: it then moves synced_ to now without counting the
    // pause as played time.
    Advance();
    paused_ = false;
    auto& b = AudioSystem::backend();
    if (voice_) b.SetPaused(voice_, false);
    for (auto& s : oneShots_)
        if (s.voice) b.SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (phase_ != Phase::Stopped || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    double len = clip_ ? clip_->length() : 0.0;
    time_ = std::clamp(std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0, 0.0, len);
    if (phase_ == Phase::Playing) {
        Advance();
        // The backend has no seek call, so the old voice is replaced by one started at the new
        // offset.
        if (voice_) AudioSystem::backend().Stop(voice_);
        StartVoice();
    }
}

// Overwrites voice_, so callers stop the old voice first; otherwise its id is lost and it can no
// longer be stopped.
void AudioSource::StartVoice() {
    voice_ = AudioSystem::backend().Play(clip_, EffectiveVolume(), loop_, static_cast<float>(time_));
    if (paused_ && voice_) AudioSystem::backend().SetPaused(voice_, true);
    synced_ = Time::unscaledTime();
}

// Leaves phase, pause flag and time alone; callers reset those themselves.
void AudioSource::StopVoices() {
    auto& b = AudioSystem::backend();
    if (voice_) b.Stop(voice_);
    voice_ = 0;
    for (auto& s : oneShots_)
        if (s.voice) b.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::Advance() {
    double now = Time::unscaledTime();
    double dt = now - synced_;
    // Moved forward even when the next line returns, so a paused span is dropped instead of being
    // booked later.
    synced_ = now;
    // The clock goes back when the world is reset; nothing has elapsed then.
    if (!(dt > 0) || paused_) return;
    auto& b = AudioSystem::backend();

    // One-shots come first because the delay step below shortens dt or returns early, while they
    // need the full step.
    std::erase_if(oneShots_, [&](OneShot& s) {
        s.elapsed += dt;
        if (s.elapsed + kEpsilon < s.clip->length()) return false;
        if (s.voice) b.Stop(s.voice);
        return true;
    });

    if (phase_ == Phase::Delayed) {
        // With 0.1 s of delay left and a step of 0.25 s, this gives -0.15; the clip starts and dt
        // becomes 0.15, which is added to time_ below.
        delay_ -= dt;
        if (delay_ > kEpsilon) return;
        // The time past the delay's end already counts as played.
        dt = -delay_;
        delay_ = 0;
        phase_ = Phase::Playing;
        time_ = 0;
        voice_ = b.Play(clip_, EffectiveVolume(), loop_, 0);
        synced_ = now;
    }
    if (phase_ != Phase::Playing || !clip_) return;
    double len = clip_->length();
    time_ += dt;
    if (time_ + kEpsilon < len) return;
    if (loop_ && len > 0) {
        // A step may span several rounds: 5.5 s into a 2 s loop gives 1.5. A time just short of
        // the end passes the check above but is unchanged by fmod, so the next line wraps it to 0.
        time_ = std::fmod(time_, len);
        if (len - time_ < kEpsilon) time_ = 0;
        return;
    }
    if (loop_) {
        time_ = 0;  // an empty looping clip plays on, silently
        return;
    }
    if (voice_) b.Stop(voice_);
    voice_ = 0;
    phase_ = Phase::Stopped;
    time_ = 0;
}

void AudioSource::OnEnable() {
    AudioSystem::Enrol(this);
    registered_ = true;
    // Time spent disabled must not count as played at the next Advance.
    synced_ = Time::unscaledTime();
    // Runs at each enabling, so switching the object off and on starts the clip again.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Withdraw(this);
    registered_ = false;
}

void AudioSource::OnDestroy() {
    Stop();
    // OnDisable may already have withdrawn the source; the flag keeps that from happening twice.
    if (registered_) AudioSystem::Withdraw(this);
    registered_ = false;
}

}  // namespace engine
