#pragma once
// Journey commands on practice: the player's experience, practice level and ladders, and what the practice
// window shows against them.

namespace Halvoran::PracticeScriptCommands {

// expect-player-exp MIN, expect-player-level MIN, expect-player-ladders BODY LINGGEN, expect-practice-shown
void Install();

}  // namespace Halvoran::PracticeScriptCommands
