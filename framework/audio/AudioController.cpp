/*
 * Runs the background music and the repeating attack sounds on top of the audio component. Init
 * comes first: it finds the component's music source, and without that source Update skips the
 * track change. Update then polls on each frame, using isChanging to tell a track that has ended
 * from one still being brought in. ChangeAudio is a separate path: it waits, puts a named clip on
 * this object's own source and raises the volume through PlayAudioFade. Both paths share CurIndex
 * and isChanging.
 */
#include "framework/audio/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/SoundHelper.h"
#include "framework/core/CoreMain.h"
#include "framework/resources/ResMgr.h"
#include "framework/utilities/CoroutineManager.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::AudioComponent;

// A source with no clip, or with any other clip such as the fight music, gives false, so Update
// does not treat its end as a cue for the next background track.
bool IsBackground(const engine::AudioSource* source) {
    const auto& clip = source->clip();
    return clip && (clip->name() == "Bgm" || clip->name() == "BGM2");
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Holds the controller through a Ref because the object can be destroyed during the wait; self has
// to be tested again before anything is read after the delay.
engine::Detached ChangeAudioAsync(engine::Ref<AudioController> self) {
    engine::AudioSource* source = self->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error("AudioController: ChangeAudio needs an AudioSource on " +
                           self->gameObject()->GetPath());
        co_return;
    }
    source->SetVolume(0);
    self->isChanging = true;
    co_await engine::Delay(self->interval);
    if (!self) co_return;
    if (self->audios.empty()) {
        self->isChanging = false;
        co_return;
    }
    int count = static_cast<int>(self->audios.size());
    // Steps to the next name and wraps. With three names, 0 becomes 1 and 2 becomes 3, then 0.
    // Update raises the same counter without wrapping it, so a value such as 7 can arrive here; it
    // is not raised further and falls back to 0.
    if (AudioController::CurIndex < 0) AudioController::CurIndex = 0;
    if (AudioController::CurIndex < count) ++AudioController::CurIndex;
    if (AudioController::CurIndex >= count) AudioController::CurIndex = 0;
    const std::string& name = self->audios[static_cast<std::size_t>(AudioController::CurIndex)];
    // Looked up again because the pointer taken before the delay may no longer be valid.
    if ((source = self->gameObject()->GetComponent<engine::AudioSource>()))
        source->SetClip(ResMgr::Instance()->GetAudio(name));
    self->PlayAudioFade(true);
    self->isChanging = false;
}

}  // namespace

engine::AudioSource* AudioController::MusicAudioSouce() const {
    return musicAudioSouce.Get();
}

void AudioController::Init() {
    UIRoot::InitUI();
    CurIndex = 0;
    isChanging = false;
    if (!gameObject()->GetComponent<engine::AudioListener>())
        gameObject()->AddComponent<engine::AudioListener>();
    AudioComponent* audio = CoreMain::Audio;
    engine::GameObject* music = audio ? audio->gameObject()->Find("MusicSource") : nullptr;
    // A missing audio component also leaves this null, so the return below is what guarantees that
    // audio can be used in the rest of the method.
    musicAudioSouce = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    if (!musicAudioSouce) {
        engine::Log::Error("AudioController: no music source of the audio component");
        return;
    }
    // A background track ends instead of repeating, so the next one can follow.
    musicAudioSouce->SetLoop(false);
    // Id 0 is Bgm, in step with CurIndex being reset to 0 above.
    audio->PlayMusic(0, 0.5f, 0.5f, 0);
    audio->SetMusicVolume(engine::PlayerPrefs::GetFloat("MusicVolume", 0.2f));
    audio->SetSoundVolume(engine::PlayerPrefs::GetFloat("SoundVolume", 0.2f));
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AudioController::Update() {
    AudioComponent* audio = CoreMain::Audio;
    if (!audio) return;
    if (engine::AudioSource* music = musicAudioSouce.Get()) {
        bool idle = true;
        // After a request the flag stays up until the music source is really playing a background
        // clip. Without it, each frame spent loading would look like another ended track and step
        // CurIndex again.
        if (isChanging) {
            if (music->isPlaying() && IsBackground(music))
                isChanging = false;
            else
                idle = false;
        }
        if (idle && !music->isPlaying() && IsBackground(music)) {
            isChanging = true;
            ++CurIndex;
            // The remainder picks between ids 0 and 1: CurIndex 1 plays BGM2, 2 plays Bgm, 3 plays
            // BGM2 again.
            audio->PlayMusic(CurIndex % 2, 0.5f, 0.5f, 0);
        }
    }

    bool inFight = InFightHook && InFightHook();
    const auto& sources = audio->soundHelpers();
    if (inFight) {
        // By index: a play may add a source to the pool.
        for (std::size_t i = 0; i < sources.size(); ++i) {
            auto* source = sources[i].Get();
            // A source keeps its clip object after playing ends, which is how a finished attack
            // sound is recognised here.
            if (!source || !source->audioClipObject() || source->IsPlaying()) continue;
            const std::string& name = source->audioClipObject()->name();
            if (!Contains(name, "XiuBegin") && !Contains(name, "XiuAtk")) continue;
            // When ShuXiuBegin ends, id 23 (ShuXiuAtk) follows; that name also passes the test
            // above, so the attack sound repeats until the fight is over.
            if (Contains(name, "ShuXiu"))
                audio->PlaySound(23, 0, 0);
            else if (Contains(name, "TiXiu"))
                audio->PlaySound(24, 0, 0);
            else if (Contains(name, "JianXiu"))
                audio->PlaySound(25, 0, 0);
        }
    } else {
        CoroutineManager::StopSpecificCoroutine("BattleWnd");
    }

    if (InBattleHook && InBattleHook()) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            auto* source = sources[i].Get();
            if (source && source->audioClipObject() && source->audioClipObject()->name() == "FightBGM" &&
                !source->IsPlaying())
                audio->PlayMusic(3, 0.5f, 0.5f, 0);
        }
    }
}

void AudioController::ChangeAudio() {
    ChangeAudioAsync(engine::Ref<AudioController>(this));
}

// Moves the volume from its current value to 1 or 0 over `duration`. Playback is started in both
// directions, and fading out leaves the source playing at volume 0.
void AudioController::PlayAudioFade(bool isIn) {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error("AudioController: PlayAudioFade needs an AudioSource on " +
                           gameObject()->GetPath());
        return;
    }
    source->Play();
    // The tween can outlive the source, so both callbacks go through a Ref and do nothing harmful
    // once it is gone.
    engine::Ref<engine::AudioSource> target(source);
    engine::Tween::To([target] { return target ? target->volume() : 0.0f; },
                      [target](float v) {
                          if (auto* s = target.Get()) s->SetVolume(v);
                      },
                      isIn ? 1.0f : 0.0f, duration);
}

}  // namespace Halvoran
