/*
 * Plays sounds on a pool of sources and music on a single one, by clip object or by audio id.
 * Awake builds the sources and starts loading the library; Launcher applies the saved volumes and
 * mutes. A call by id runs as a detached coroutine that waits for the library, looks the id up and
 * hands the clip object to the overload that plays it. The component can be destroyed while such a
 * coroutine is suspended, so each holds a Ref and tests it before using the component again.
 */
#include "framework/audio/AudioComponent.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "framework/audio/AudioButtonClick.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioEventTrigger.h"
#include "framework/audio/AudioLibrary.h"
#include "framework/audio/MusicHelper.h"
#include "framework/audio/SoundHelper.h"
#include "framework/core/CoreMain.h"
#include "framework/setting/SettingComponent.h"

namespace Corvane::Framework::Runtime::Audio {
namespace {

using LibraryTask = engine::Task<std::shared_ptr<AudioLibrary>>;

LibraryTask LoadLibraryOnce(engine::Ref<AudioComponent> self) {
    // The component wakes before the launcher has read the catalog; the load waits for it.
    // Named, not a temporary: g++ 12 mishandles temporaries holding lambdas across a suspension.
    const engine::WaitUntil initialized([] { return engine::Content::IsInitialized(); });
    if (!engine::Content::IsInitialized()) co_await initialized;
    AudioComponent* audio = self.Get();
    if (!audio) co_return nullptr;
    // The handle is copied into the coroutine, so waiting for it and reading its result do not
    // touch the component, which may be gone by then.
    auto handle = audio->m_LibraryReference.LoadAssetAsync();
    co_await handle;
    co_return handle.Result();
}

engine::Detached PlaySoundById(engine::Ref<AudioComponent> self, int audioId, float fadeInSeconds,
                               float delay) {
    auto library = co_await self->LoadAudioLibrary();
    // The library is null when the reference is invalid or the component went away before the load
    // began; the sound is then skipped without an error here.
    if (!library || !self) co_return;
    self->PlaySound(library->LoadSoundClipObject(audioId), fadeInSeconds, delay);
}

// The old track starts to fade at once, while the new one is looked up only after the fade time
// has passed, so the two do not overlap.
engine::Detached PlayMusicById(engine::Ref<AudioComponent> self, int audioId, float fadeOutSeconds,
                               float fadeInSeconds, float delay) {
    self->StopMusic(fadeOutSeconds);
    // The wait is counted in whole milliseconds, also when nothing was playing.
    int milliseconds =
        std::isfinite(fadeOutSeconds) && fadeOutSeconds > 0 ? static_cast<int>(fadeOutSeconds * 1000) : 0;
    // A fade of 0.0625 s becomes 62 ms, a wait of 0.062 s. Zero, negative and non-finite fades
    // wait 0; infinity and NaN must not reach the int conversion, which is undefined for them.
    co_await engine::Delay(milliseconds / 1000.0);
    if (!self) co_return;
    auto library = co_await self->LoadAudioLibrary();
    if (!library || !self) co_return;
    self->PlayMusic(library->LoadMusicClipObject(audioId), fadeInSeconds, delay);
}

// Each call makes a new clip object, so two templates that name the same clip hold two distinct
// objects, and comparing them by pointer finds them different.
std::shared_ptr<AudioClipObject> ClipObjectFromTemplate(const nlohmann::json& v,
                                                        engine::TemplateContext& ctx) {
    if (!v.is_object() || !v.contains("name") || !v.contains("m_ReferenceAudioClip"))
        ctx.Fail("expected a clip object { \"name\": ..., \"m_ReferenceAudioClip\": \"<guid>\" }");
    std::string guid = ctx.String(v["m_ReferenceAudioClip"]);
    if (!AssetReferenceAudioClip::IsGuidText(guid)) ctx.Fail("expected a GUID, got \"" + guid + "\"");
    return std::make_shared<AudioClipObject>(ctx.String(v["name"]), AssetReferenceAudioClip(guid));
}

// The factors multiply: volume 0.5 under master 0.8 gives 0.4, and either mute turns the result to
// 0. Nothing is clamped here.
float Effective(float volume, float master, bool masterMuted, bool muted) {
    return volume * master * (masterMuted ? 0.0f : 1.0f) * (muted ? 0.0f : 1.0f);
}

}  // namespace

void AudioComponent::RegisterContentTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    AudioLibrary::RegisterDecoder();
    engine::TemplateRegistry::RegisterEngineComponents();
    engine::TemplateRegistry::Register<SoundHelper>("SoundHelper");
    engine::TemplateRegistry::Register<MusicHelper>("MusicHelper");
    engine::TemplateRegistry::Register<AudioButtonClick>("AudioButtonClick");
    engine::TemplateProperties<AudioButtonClick>("AudioButtonClick")
        .Custom("m_AudioClipObject",
                [](AudioButtonClick& c, const nlohmann::json& v, engine::TemplateContext& ctx) {
                    c.m_AudioClipObject = ClipObjectFromTemplate(v, ctx);
                });
    engine::TemplateRegistry::Register<AudioEventTrigger>("AudioEventTrigger");
    engine::TemplateProperties<AudioEventTrigger>("AudioEventTrigger")
        .Enum<AudioGroupType>("m_AudioGroupType", {"Sound", "Music"},
                              [](AudioEventTrigger& c, AudioGroupType t) { c.m_AudioGroupType = t; })
        .Enum<EventTriggerType>("m_EventTriggerType",
                                {"PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick",
                                 "Drag", "Drop", "Scroll", "UpdateSelected", "Select", "Deselect", "Move",
                                 "InitializePotentialDrag", "BeginDrag", "EndDrag", "Submit", "Cancel"},
                                [](AudioEventTrigger& c, EventTriggerType t) { c.m_EventTriggerType = t; })
        .Custom("m_AudioClipObject",
                [](AudioEventTrigger& c, const nlohmann::json& v, engine::TemplateContext& ctx) {
                    c.m_AudioClipObject = ClipObjectFromTemplate(v, ctx);
                });
}

void AudioComponent::Awake() {
    CorvaneFrameworkComponent::Awake();
    // The decoder and component names must be registered before the source template and the
    // library that rely on them are loaded further down.
    RegisterContentTypes();
    m_SoundHelpers.clear();
    m_SoundSourceRoot = engine::GameObject::Create("SoundSource", gameObject());
    if (!m_AudioSettings.m_SourcePrefab) {
        // The start scene ships with the content folder's template.
        m_AudioSettings.m_SourcePrefab = engine::ObjectTemplate::LoadFile(
            engine::Paths::Join(engine::Paths::ContentDir(), kSourcePrefabFile));
        if (!m_AudioSettings.m_SourcePrefab)
            engine::Log::Error("AudioComponent: no sound-source template; sources are made without one");
    }
    // Fills the pool in advance; GetAvailableAudioSource adds more when all of these are busy. A
    // count of 0 or less makes none.
    for (int i = 0; i < m_AudioSettings.m_InitialAudioSourceHelperCount; ++i) CreateNewSourceHelper();

    auto* music = engine::GameObject::Create("MusicSource", gameObject());
    auto* source = music->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    m_MusicHelper = music->AddComponent<MusicHelper>();

    // Nobody waits for the result here. The call is made to fill libraryLoad_ early, so that later
    // requests join a load already under way.
    LoadAudioLibrary().Forget();
}

// Without a setting component the volumes and mutes stay as they are. Mutes are read as integers,
// with anything but 0 meaning muted. The master volume and mute are not read from the settings.
engine::Task<> AudioComponent::Launcher() {
    if (auto* setting = CoreMain::Setting) {
        SetMusicVolume(setting->GetFloat("Setting.MusicVolume", 1));
        SetSoundVolume(setting->GetFloat("Setting.SoundVolume", 1));
        SetMusicMute(setting->GetInt("Setting.MusicMuted", 0) != 0);
        SetSoundMute(setting->GetInt("Setting.SoundMuted", 0) != 0);
    }
    co_return;
}

engine::Task<std::shared_ptr<AudioLibrary>> AudioComponent::LoadAudioLibrary() {
    if (!m_LibraryReference.RuntimeKeyIsValid()) {
        engine::Log::Warning("未配置音频库");
        co_return nullptr;
    }
    // The task is stored before anything is awaited, so callers that arrive while the load is
    // still running share it instead of starting another.
    if (!libraryLoad_.IsValid()) libraryLoad_ = LoadLibraryOnce(engine::Ref<AudioComponent>(this));
    // A copy: the component may be gone by the time the load ends.
    LibraryTask load = libraryLoad_;
    co_return co_await load;
}

void AudioComponent::PlaySound(int audioId, float fadeInSeconds, float delay) {
    PlaySoundById(engine::Ref<AudioComponent>(this), audioId, fadeInSeconds, delay);
}

void AudioComponent::PlaySound(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds,
                               float delay) {
    if (!audioClipObject) {
        engine::Log::Error("Invalid sound clip object");
        return;
    }
    if (SoundHelper* source = GetAvailableAudioSource())
        source->Play(std::move(audioClipObject), fadeInSeconds, delay);
}

void AudioComponent::PlayMusic(int audioId, float fadeOutSeconds, float fadeInSeconds, float delay) {
    PlayMusicById(engine::Ref<AudioComponent>(this), audioId, fadeOutSeconds, fadeInSeconds, delay);
}

// Does not fade out the current track itself: PlayMusicById and the play list routine call
// StopMusic and wait before they come here.
void AudioComponent::PlayMusic(std::shared_ptr<AudioClipObject> audioClipObject, float fadeInSeconds,
                               float delay) {
    if (!audioClipObject) {
        engine::Log::Error("Invalid music clip object");
        return;
    }
    if (MusicHelper* music = m_MusicHelper.Get())
        music->Play(std::move(audioClipObject), fadeInSeconds, delay);
}

// The list is taken by value because the routine reads it long after the call that made it has
// returned.
engine::Routine AudioComponent::PlayMusic(AudioPlayList audioPlayList, float fadeOutSeconds) {
    engine::Ref<AudioComponent> self(this);
    StopMusic(fadeOutSeconds);
    co_yield engine::WaitForSeconds(fadeOutSeconds);
    if (!self) co_return;
    LibraryTask load = LoadAudioLibrary();
    co_yield nullptr;
    // The library has been loading since wake-up; should it still be on its way, wait for it.
    // Named waits: g++ 12 destroys a yielded temporary's lambda captures twice.
    const engine::WaitUntil loaded([load] { return load.IsCompleted(); });
    if (!load.IsCompleted()) co_yield loaded;
    // A load that ended in an exception stops the list quietly, before its result is read.
    if (!self || load.Exception()) co_return;
    std::shared_ptr<AudioLibrary> library = load.Result();
    if (!library) co_return;
    for (int audioId : audioPlayList.Values()) {
        std::shared_ptr<AudioClipObject> clip = library->LoadMusicClipObject(audioId);
        PlayMusic(clip, 0, 0);
        // The condition is checked while the routine is suspended, so it holds a Ref and its own
        // copy of the clip pointer. It turns false when the component or the music source is gone,
        // when playing stops, or when another clip object has taken over.
        const engine::WaitWhile playing([self, clip] {
            AudioComponent* audio = self.Get();
            MusicHelper* music = audio ? audio->musicHelper() : nullptr;
            return music && music->IsPlaying() && music->audioClipObject() == clip;
        });
        co_yield playing;
        if (!self) co_return;
    }
}

// Stop is passed on only while music is playing; otherwise the call does nothing, so callers need
// not check first.
void AudioComponent::StopMusic(float fadeOutSeconds) {
    MusicHelper* music = m_MusicHelper.Get();
    if (music && music->IsPlaying()) music->Stop(fadeOutSeconds);
}

// Stopped sources stay in the pool and can be picked again once they no longer report playing.
void AudioComponent::StopAllSound(float fadeOutSeconds) {
    for (auto& ref : m_SoundHelpers)
        if (SoundHelper* source = ref.Get(); source && source->IsPlaying()) source->Stop(fadeOutSeconds);
}

float AudioComponent::SoundVolume() const {
    return Effective(m_SoundVolume, m_MasterVolume, m_MasterMuted, m_SoundMuted);
}

float AudioComponent::MusicVolume() const {
    return Effective(m_MusicVolume, m_MasterVolume, m_MasterMuted, m_MusicMuted);
}

void AudioComponent::SetSoundVolume(float volume) {
    m_SoundVolume = volume;
    ApplySoundVolume();
}

void AudioComponent::SetMusicVolume(float volume) {
    m_MusicVolume = volume;
    ApplyMusicVolume();
}

// The mute is kept apart from the volume, so unmuting needs no saved copy: with master 1 and a
// volume of 0.5, SoundVolume reads 0 while muted and 0.5 again afterwards.
void AudioComponent::SetSoundMute(bool muted) {
    m_SoundMuted = muted;
    ApplySoundVolume();
}

void AudioComponent::SetMusicMute(bool muted) {
    m_MusicMuted = muted;
    ApplyMusicVolume();
}

// Idle sources are updated as well as playing ones; entries whose helper has been destroyed are
// skipped.
void AudioComponent::ApplySoundVolume() {
    for (auto& ref : m_SoundHelpers)
        if (SoundHelper* source = ref.Get()) source->ApplyVolume();
}

void AudioComponent::ApplyMusicVolume() {
    if (MusicHelper* music = m_MusicHelper.Get()) music->ApplyVolume();
}

// The master volume and mute are public fields without setters, so code that changes them has to
// call this itself to have the sources' ApplyVolume run.
void AudioComponent::ApplyMasterVolume() {
    ApplySoundVolume();
    ApplyMusicVolume();
}

MusicHelper* AudioComponent::musicHelper() const {
    return m_MusicHelper.Get();
}

// Takes the first live source, in creation order, that is not playing, and makes a new one if
// there is none. The pool thus grows with the number of overlapping sounds: with three sources all
// playing, the next request creates "AudioSource 3".
SoundHelper* AudioComponent::GetAvailableAudioSource() {
    for (auto& ref : m_SoundHelpers)
        if (SoundHelper* source = ref.Get(); source && !source->IsPlaying()) return source;
    return CreateNewSourceHelper();
}

SoundHelper* AudioComponent::CreateNewSourceHelper() {
    engine::GameObject* root = m_SoundSourceRoot.Get();
    // The root can be destroyed apart from this component; it is made again so that new sources
    // still have a parent.
    if (!root) {
        root = engine::GameObject::Create("SoundSource", gameObject());
        m_SoundSourceRoot = root;
    }
    const auto& prefab = m_AudioSettings.m_SourcePrefab;
    engine::GameObject* go = prefab ? prefab->Instantiate(root) : nullptr;
    if (!go) go = engine::GameObject::Create("AudioSource", root);
    // The number is the pool size before this helper is added, so the first is "AudioSource 0".
    // Entries of destroyed helpers keep their place in the list, so their numbers are not given
    // out again.
    go->SetName("AudioSource " + std::to_string(m_SoundHelpers.size()));
    // AudioSource and SoundHelper are checked one by one, so a template lacking either, or no
    // template, still yields a complete source. The error is logged only when a template is set,
    // since a plain object is expected to lack both.
    if (!go->GetComponent<engine::AudioSource>()) {
        if (prefab)
            engine::Log::Error("AudioComponent: the sound-source template has no AudioSource; one is added");
        go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    }
    auto* helper = go->GetComponent<SoundHelper>();
    if (!helper) {
        if (prefab)
            engine::Log::Error("AudioComponent: the sound-source template has no SoundHelper; one is added");
        helper = go->AddComponent<SoundHelper>();
    }
    // The pool holds Refs, not owning pointers: the helper belongs to its game object, and users
    // of the list must test each entry.
    m_SoundHelpers.emplace_back(helper);
    return helper;
}

}  // namespace Corvane::Framework::Runtime::Audio
