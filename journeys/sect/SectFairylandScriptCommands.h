#pragma once
// Journey commands of the sect fairyland against the model:
// "call set-fairyland-spot Cushion|Statue|Cornucopia|Shtm" (the player's spot, and the form rebuilds it),
// "call set-fairyland-cd YEARS", "call set-life YEARS" (the remaining life, its limit raised to it),
// "call expect-fairyland-cd ready|cooling" (the shared cool-down),
// "call set-exp-speed N" (the player's own experience a year), "call note-exp", "call
// expect-fairyland-practised" (since the note, experience rose by the cushion's last outcome and its
// cool-down started), "call expect-shtm-herb none|growing [MIN_AGE]" (the herb spot's herb on the player),
// "call expect-harvest-count N" (the account's harvests) and "call expect-fairyland-shown" (the open
// form shows the player's spot, the line the cool-down asks for and, on the herb spot, the herb).

namespace Halvoran::SectFairylandScriptCommands {

void Install();

}  // namespace Halvoran::SectFairylandScriptCommands
