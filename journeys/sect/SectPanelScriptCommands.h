#pragma once
// Journey commands of the sect's panels against the model:
// "call give-sect-contribution N", "call expect-sect-post POST" (Waimen .. SectLeader),
// "call expect-sect-points-above V" (the sect's development points),
// "call expect-build-panel-shown" (the open building panel shows the sect, its points and the area its
// state asks for), "call expect-details-shown" (the details form shows the sect and rates summing to 100),
// "call expect-challenge-shown" (one row per holder, the player's own row exactly when he holds a post
// that has holders) and "call expect-facilities-shown" (a card per facility at its level).

namespace Halvoran::SectPanelScriptCommands {

void Install();

}  // namespace Halvoran::SectPanelScriptCommands
