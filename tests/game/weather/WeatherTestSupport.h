#pragma once
// The small weather table the weather and player-environment tests share, loaded from inline JSON into the
// table store through the game's table classes.
#include <string>

namespace weather_tests {

// Weather 1 (Sunny, 10 years): experience speed +5 %, attack +20. Weather 2 (Overcast, 20 years): no buffs.
// Weather 3 (Rainstorm, 15 years): hp limit +10 %. Weather 4 (the lasting one, 1 year): attack +30 %.
// Weights: Sunny 50, Overcast 30, Rainstorm 20, the lasting weather 0 (never drawn).
extern const char* const kEnvironmentTable;

// Fails the test when the table does not load.
void LoadEnvironmentTable(const std::string& json = kEnvironmentTable);

}  // namespace weather_tests
