#pragma once
// Journey checks on the account's achievements: "call expect-achieve ID reached|open" (the account
// record holds it so), "call expect-trophies N" and "call expect-achieve-shown" (the open achievement
// window lists the account's achievements, unreached first, and every cell in view shows its own) and
// "call expect-achieve-cell-shown ID" (a cell in view shows that achievement).

namespace Halvoran::AchieveScriptCommands {

void Install();

}  // namespace Halvoran::AchieveScriptCommands
