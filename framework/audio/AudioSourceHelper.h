#pragma once
// One playing voice of the audio component: an engine audio source on the same
// object, the clip object it plays or last played, and the clip's content load.
// It loads a clip when it first plays its clip object, keeps it for replays,
// and fades its volume frame by frame towards the volume its kind is set to.
#include <memory>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;
class AudioComponent;

class AudioSourceHelper : public engine::Component {
public:
    void Play(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds, float delay);
    void Stop(float fadeOutSeconds);
    // Also true while the clip is still loading: a loading source is busy.
    bool IsPlaying() const;
    // Sets the engine source's volume to SettingVolume.
    void ApplyVolume();
    // The volume this kind of source is set to on the audio component.
    virtual float SettingVolume() const;

    // Kept after playing ends, so callers can tell what the source last played.
    const std::shared_ptr<AudioClipObject>& audioClipObject() const { return m_AudioClipObject; }
    engine::AudioSource* audioSource();
    const std::shared_ptr<engine::AudioClip>& clip() const { return m_AudioClip; }

protected:
    // The component that owns this source: the one above it, else the registered one.
    AudioComponent* Owner() const;

private:
    void PlayLoaded(float fadeInSeconds, float delay);
    engine::Routine FadeIn(float seconds);
    engine::Routine FadeOut(float seconds);

    std::shared_ptr<engine::AudioClip> m_AudioClip;
    std::shared_ptr<AudioClipObject> m_AudioClipObject;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::AsyncOperationHandle<std::shared_ptr<engine::AudioClip>> m_LoadClipHandle;
    // A play asked for while the clip loads takes these once it has arrived.
    float pendingFadeIn_ = 0;
    float pendingDelay_ = 0;
    int loadSerial_ = 0;
};

}  // namespace Corvane::Framework::Runtime::Audio
