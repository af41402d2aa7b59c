#pragma once
// Which form each cloud game opens: the practice window's trial and the testers' panel share this table.
#include <functional>

namespace Halvoran::CloudGameTable {

// What opens cloud game N (2 to 10, a cloud level + 1) once the clouds cover the screen; empty for any
// other N.
std::function<void()> Opener(int gameNumber);
// The cloud transition, running the action (if any) while the clouds cover the screen.
void CoverWithClouds(std::function<void()> midAction);

}  // namespace Halvoran::CloudGameTable
