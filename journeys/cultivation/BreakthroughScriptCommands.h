#pragma once
// Journey commands on breakthroughs and the power transfer room: what the breakthrough panel, a level
// badge and the room show against the model, what the room holds, and the last breakthrough.

namespace Halvoran::BreakthroughScriptCommands {

// expect-select-mat-shown, expect-level-badge PATH, expect-power-room MIN_YEARS MAX_YEARS,
// expect-power-room-shown, set-peak, expect-climax-seen
void Install();

}  // namespace Halvoran::BreakthroughScriptCommands
