#pragma once
// The main layer's sound and music player, reached as CoreMain::Audio. A feature
// names a sound or a track by its audio id; the component finds the clip object
// in the sound library and plays it on the first free source of a pool that
// only grows (sounds) or on the one music source, with optional fades and
// delay, under the master, sound and music volumes and mutes.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/audio/AssetReferenceAudioLibrary.h"
#include "framework/audio/AudioComponentSettings.h"
#include "framework/audio/AudioPlayList.h"
#include "framework/core/CorvaneFrameworkComponent.h"

namespace engine {
class GameObject;
}

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;
class AudioLibrary;
class MusicHelper;
class SoundHelper;

class AudioComponent : public CorvaneFrameworkComponent {
public:
    // The shipped library and sound-source template, as the start scene configures them.
    static constexpr const char* kLibraryGuid = "7bd0bfd5eb35039d60355e78f4f90844";
    static constexpr const char* kSourcePrefabFile = "audio/SoundSource.json";

    float m_MasterVolume = 1;
    bool m_MasterMuted = false;
    float m_SoundVolume = 1;
    bool m_SoundMuted = false;
    float m_MusicVolume = 1;
    bool m_MusicMuted = false;
    AudioComponentSettings m_AudioSettings;
    AssetReferenceAudioLibrary m_LibraryReference{kLibraryGuid};

    // Return at once; the library lookup and the clip load finish later.
    void PlaySound(int audioId, float fadeInSeconds, float delay);
    void PlaySound(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds, float delay);
    void PlayMusic(int audioId, float fadeOutSeconds, float fadeInSeconds, float delay);
    void PlayMusic(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds, float delay);
    // Plays the list's tracks in turn, once; nothing runs until the caller starts the routine.
    engine::Routine PlayMusic(AudioPlayList audioPlayList, float fadeOutSeconds);
    void StopMusic(float fadeOutSeconds);
    void StopAllSound(float fadeOutSeconds);

    // Reads give the effective volume (master and mutes applied); writes store the volume as set.
    float SoundVolume() const;
    void SetSoundVolume(float volume);
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    bool SoundMute() const { return m_SoundMuted; }
    void SetSoundMute(bool muted);
    bool MusicMute() const { return m_MusicMuted; }
    void SetMusicMute(bool muted);
    void ApplySoundVolume();
    void ApplyMusicVolume();
    void ApplyMasterVolume();

    // Loads the library once; every later call gets the same asset (or nothing) without a new request.
    engine::Task<std::shared_ptr<AudioLibrary>> LoadAudioLibrary();
    SoundHelper* GetAvailableAudioSource();
    SoundHelper* CreateNewSourceHelper();
    const std::vector<engine::Ref<SoundHelper>>& soundHelpers() const { return m_SoundHelpers; }
    MusicHelper* musicHelper() const;

    engine::Task<> Launcher() override;

    // The library decoder and the template names of the audio components (idempotent); content checks
    // that load audio assets without a running component call it too.
    static void RegisterContentTypes();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<SoundHelper>> m_SoundHelpers;
    engine::Ref<engine::GameObject> m_SoundSourceRoot;
    engine::Ref<MusicHelper> m_MusicHelper;
    engine::Task<std::shared_ptr<AudioLibrary>> libraryLoad_;
};

}  // namespace Corvane::Framework::Runtime::Audio
