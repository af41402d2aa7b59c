#pragma once
// Music ids of the game's library, group 0 in library order (id = position).
namespace Corvane::Framework::Runtime::Audio {

class LibMusics {
public:
    static constexpr int Bgm = 0;
    static constexpr int BGM2 = 1;
    static constexpr int Inspiration_3 = 2;
    static constexpr int FightBGM = 3;
};

}  // namespace Corvane::Framework::Runtime::Audio
