#pragma once
// Journey checks on the account's achievements: "call expect-achieve ID reached|open" (the account
// record holds it so), "call expect-trophies N" and "call expect-achieve-shown" (the open achievement
// window lists the account's achievements, unreached first, and every cell in view shows its own).

namespace Halvoran::AchieveScriptCommands {

void Install();

}  // namespace Halvoran::AchieveScriptCommands
