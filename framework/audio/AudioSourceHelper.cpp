/*
 * Plays one clip object at a time on an engine audio source, loading the clip on demand. Play
 * either starts a clip already held, updates the settings of a load in progress, or begins a new
 * load whose completion leads to PlayLoaded. Fades run as routines on this component, and starting
 * or stopping playback first cancels them. The clip object, clip and load handle belong together
 * and are replaced together.
 */
#include "framework/audio/AudioSourceHelper.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routines.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"

namespace Corvane::Framework::Runtime::Audio {

AudioComponent* AudioSourceHelper::Owner() const {
    if (gameObject())
        if (auto* owner = gameObject()->GetComponentInParent<AudioComponent>()) return owner;
    return CoreMain::Audio;
}

// Falls back to full volume when no audio component can be found. Being virtual, it lets another
// kind of source follow a different setting while reusing the same fades.
float AudioSourceHelper::SettingVolume() const {
    AudioComponent* owner = Owner();
    return owner ? owner->SoundVolume() : 1.0f;
}

engine::AudioSource* AudioSourceHelper::audioSource() {
    if (!m_AudioSource && gameObject()) m_AudioSource = gameObject()->GetComponent<engine::AudioSource>();
    return m_AudioSource.Get();
}

// Reads the cached source without looking it up, so before audioSource() has run only a pending
// load can make this true.
bool AudioSourceHelper::IsPlaying() const {
    if (m_LoadClipHandle.IsValid() && !m_LoadClipHandle.IsDone()) return true;
    auto* source = m_AudioSource.Get();
    return source && source->isPlaying();
}

void AudioSourceHelper::ApplyVolume() {
    if (auto* source = audioSource()) source->SetVolume(SettingVolume());
}

void AudioSourceHelper::Play(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds,
                             float delay) {
    if (!audioClipObject) return;
    bool loading = m_LoadClipHandle.IsValid() && !m_LoadClipHandle.IsDone();
    if (audioClipObject == m_AudioClipObject) {
        if (m_AudioClip && !loading) return PlayLoaded(fadeInSeconds, delay);
        if (loading) {
            // The load under way plays it when it arrives.
            pendingFadeIn_ = fadeInSeconds;
            pendingDelay_ = delay;
            return;
        }
        // The last load of this clip failed: ask again.
    }
    // The previous load is released before its handle is overwritten, as nothing else here would
    // release it.
    if (m_AudioClipObject && m_LoadClipHandle.IsValid()) m_LoadClipHandle.Release();
    m_LoadClipHandle = {};
    m_AudioClip.reset();
    m_AudioClipObject = std::move(audioClipObject);
    pendingFadeIn_ = fadeInSeconds;
    pendingDelay_ = delay;
    // Identifies this request. If clip B is asked for while A loads, the serial goes from 1 to 2,
    // and A's late completion finds the mismatch and leaves B alone.
    int serial = ++loadSerial_;
    m_LoadClipHandle = m_AudioClipObject->ReferenceAudioClip().LoadAssetAsync();
    engine::Ref<AudioSourceHelper> self(this);
    m_LoadClipHandle.OnCompleted(
        [self, serial](const engine::AsyncOperationHandle<std::shared_ptr<engine::AudioClip>>& done) {
            AudioSourceHelper* helper = self.Get();
            if (!helper || helper->loadSerial_ != serial) return;
            helper->m_AudioClip = done.Result();
            if (!helper->m_AudioClip) {
                engine::Log::Error("Load " + helper->m_AudioClipObject->SafeName() + " clip failed");
                return;
            }
            helper->PlayLoaded(helper->pendingFadeIn_, helper->pendingDelay_);
        });
}

void AudioSourceHelper::PlayLoaded(float fadeInSeconds, float delay) {
    engine::AudioSource* source = audioSource();
    if (!source) {
        engine::Log::Error("AudioSourceHelper " + gameObject()->GetPath() + ": no AudioSource on the object");
        return;
    }
    // Ends any fade still running; a leftover FadeOut would lower the new clip's volume and then
    // stop it.
    engine::Routines::StopAll(this);
    source->Stop();
    source->SetClip(m_AudioClip);
    // A negative fade would never reach the volume, so it counts as none.
    if (fadeInSeconds > 0)
        engine::Routines::Start(this, FadeIn(fadeInSeconds));
    else
        ApplyVolume();
    if (delay > 0)
        source->PlayDelayed(delay);
    else
        source->Play();
}

void AudioSourceHelper::Stop(float fadeOutSeconds) {
    engine::Routines::StopAll(this);
    engine::AudioSource* source = audioSource();
    if (!source) return;
    if (fadeOutSeconds > 0)
        engine::Routines::Start(this, FadeOut(fadeOutSeconds));
    else
        source->Stop();
}

// Needs seconds above zero, which PlayLoaded checks. The setting is read again on each frame, so a
// volume change takes effect mid-fade. For a half-second fade, a timer of 0.1 gives a fifth of the
// setting, and the clamp holds the last step at the full value.
engine::Routine AudioSourceHelper::FadeIn(float seconds) {
    float timer = 0;
    while (timer < seconds) {
        timer += engine::Time::deltaTime();
        if (auto* source = audioSource())
            source->SetVolume(SettingVolume() * std::clamp(timer / seconds, 0.0f, 1.0f));
        co_yield nullptr;
    }
}

// Falls from the set volume, not from the source's current one. The source ends at volume 0, which
// the next PlayLoaded corrects by fading in or calling ApplyVolume.
engine::Routine AudioSourceHelper::FadeOut(float seconds) {
    float timer = 0;
    while (timer < seconds) {
        timer += engine::Time::deltaTime();
        if (auto* source = audioSource())
            source->SetVolume(SettingVolume() * std::clamp((seconds - timer) / seconds, 0.0f, 1.0f));
        co_yield nullptr;
    }
    if (auto* source = audioSource()) source->Stop();
}

}  // namespace Corvane::Framework::Runtime::Audio
