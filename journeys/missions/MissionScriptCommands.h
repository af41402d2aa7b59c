#pragma once
// Journey checks on the player's missions: "call expect-missions normal|sect LISTED RUNNING",
// "call expect-finished-missions N" (claims in this life), "call expect-free-harmonics N" and
// "call expect-mission-time-taken normal|sect SECONDS" (a running mission on the board shows at least that
// much less than its full time and runs on).

namespace Halvoran::MissionScriptCommands {

void Install();

}  // namespace Halvoran::MissionScriptCommands
