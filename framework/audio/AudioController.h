#pragma once
// The game's background-music controller, on the game manager's object once a
// save is chosen: applies the game's own volume keys, starts the background
// music, alternates the two background tracks when one ends, keeps a school's
// attack sound going through a fight and restarts the fight music in a battle.
// The battle state comes through hooks the battle manager fills; unset, there is
// never a fight or a battle.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class AudioSource;
}

namespace Halvoran {

class AudioController : public UIRoot {
public:
    // The battle manager's isInFight and isInBattle.
    static inline std::function<bool()> InFightHook;
    static inline std::function<bool()> InBattleHook;

    std::vector<std::string> audios;  // clip names for ChangeAudio; nothing fills it
    float duration = 1;
    // Shared by every controller; other features step it when they switch the music themselves.
    static inline int CurIndex = 0;
    int interval = 8;
    bool isChanging = false;

    engine::AudioSource* MusicAudioSouce() const;
    void Init();
    // Returns at once; after `interval` game seconds plays the next of `audios` on this object's source.
    void ChangeAudio();
    void PlayAudioFade(bool isIn);

protected:
    void Update() override;

private:
    engine::Ref<engine::AudioSource> musicAudioSouce;
};

}  // namespace Halvoran
