#pragma once
// What the trial forms of this folder share besides their start and end: their music on opening and
// closing, and the reading of their testers' tuning fields.
#include <string>

namespace engine {
class InputField;
}  // namespace engine

namespace Halvoran::CloudGameForm {

inline constexpr float kMusicFade = 0.5f;

// Empties the game's music source (set to loop when `loop`), so the form's own track starts clean.
void EmptyMusic(bool loop);
// Plays a music track with the forms' half-second fades and no delay.
void PlayMusic(int track);
// The closing track: background music 0 or 1, drawn.
void PlayBackgroundMusic();

// A trial form opens: game time stops, the music source is emptied (looping) and the form's track plays.
void Opened(int track);
// A trial form closes: its routine group stops, game time runs again and a background track plays.
void Closed(const char* routineGroup);

// A tuning field's value: an empty (or absent) field means `fallback`; text that is not a number above 0
// is logged, naming the form and the field, and `fallback` is used.
float Tuned(const engine::InputField* input, const std::string& who, const std::string& name, float fallback);

}  // namespace Halvoran::CloudGameForm
