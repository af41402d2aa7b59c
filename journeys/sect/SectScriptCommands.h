#pragma once
// Journey checks of the sect screen and the mission board against the model:
// "call expect-sect none|joined", "call expect-sect-candidates N" (rows of the sect window),
// "call expect-candidate-suits INDEX" (the row "Sect<INDEX>" can be joined), "call expect-sect-notes MIN",
// "call expect-sect-shown" (the inside face shows the player's sect), "call expect-sect-tokens N",
// "call expect-board-shown" (the board's cards and free harmonics are the player's missions),
// "call expect-running-missions normal|sect N", "call expect-mission-time-kept normal|sect",
// "call expect-mission-finished normal|sect", "call give-renown N", "call note-candidates" and
// "call expect-candidates-replaced yes|no RENOWN" (the saved candidates against the noted ones).

namespace Halvoran::SectScriptCommands {

void Install();

}  // namespace Halvoran::SectScriptCommands
