#pragma once
// Journey checks on the player's missions: "call expect-missions normal|sect LISTED RUNNING",
// "call expect-finished-missions N" (claims in this life) and "call expect-free-harmonics N".

namespace Halvoran::MissionScriptCommands {

void Install();

}  // namespace Halvoran::MissionScriptCommands
