/*
 * Holds what trial forms do alike on opening and closing, and the parsing of their tuning inputs.
 * Opened and Closed are a pair: the first turns the time pause on, the second turns it off after
 * stopping the form's routines. The music calls do nothing while CoreMain::Audio is null.
 */
#include "game/cloudgame/CloudGameForm.h"

#include <charconv>
#include <system_error>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/CoroutineManager.h"

namespace Halvoran::CloudGameForm {

using Corvane::Framework::Runtime::CoreMain;

void EmptyMusic(bool loop) {
    if (!CoreMain::Audio) return;
    if (engine::GameObject* music = CoreMain::Audio->gameObject()->Find("MusicSource"))
        if (auto* source = music->GetComponent<engine::AudioSource>()) {
            source->SetClip(nullptr);
            // With `loop` false the source keeps the loop setting it already had; it is not
            // switched off.
            if (loop) source->SetLoop(true);
        }
}

void PlayMusic(int track) {
    if (CoreMain::Audio) CoreMain::Audio->PlayMusic(track, kMusicFade, kMusicFade, 0);
}

void PlayBackgroundMusic() {
    PlayMusic(engine::Random::Range(0, 2));
}

void Opened(int track) {
    IGameMgr::Current().ChangeTimePauseState(true);
    EmptyMusic(true);
    PlayMusic(track);
}

void Closed(const char* routineGroup) {
    CoroutineManager::StopSpecificCoroutine(routineGroup);
    IGameMgr::Current().ChangeTimePauseState(false);
    PlayBackgroundMusic();
}

float Tuned(const engine::InputField* input, const std::string& who, const std::string& name,
            float fallback) {
    if (!input || input->text().empty()) return fallback;
    const std::string& text = input->text();
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing `ptr` with `end` refuses trailing text, so "12a" falls back although 12 was
    // parsed. The form `!(value > 0)` also refuses NaN, which from_chars accepts and `value <= 0`
    // would let through.
    if (ec != std::errc() || ptr != end || !(value > 0)) {
        engine::Log::Error(who + ": the tuning field \"" + name + "\" holds \"" + text +
                           "\", not a number above 0; the default is used");
        return fallback;
    }
    return value;
}

}  // namespace Halvoran::CloudGameForm
