#pragma once
// A component that plays clips: one main clip (play, play delayed, loop,
// pause, time) and any number of one-shots on top. The source keeps the
// playing state and time itself, in real seconds, so headless runs see the
// same isPlaying and time as a window does; the backend only makes it heard.
// Deactivating the object stops the sound.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    // Kept for the callers that set it; playback speed is not changed.
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // From the start, also when already playing.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip plays or waits out its delay, or a one-shot sounds; false while paused.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    // Brings the state up to the frame's real time; the audio frame step calls it.
    void Advance();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Phase { Stopped, Delayed, Playing };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double elapsed;
        int voice;
    };

    bool CanPlay(const char* what);
    float EffectiveVolume(float scale = 1.0f) const;
    void StartVoice();
    void StopVoices();
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1;
    bool playOnAwake_ = true;

    Phase phase_ = Phase::Stopped;
    bool paused_ = false;
    double time_ = 0;
    double delay_ = 0;
    double synced_ = 0;  // real time up to which the state is current
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace engine
