#pragma once
// Journey checks on the gongfa: "call expect-gongfa BAG LEARNT" (manuals in the bag, skills learnt) and
// "call expect-gongfa-window" (the open gongfa bag shows what the player holds).

namespace Halvoran::GongfaScriptCommands {

void Install();

}  // namespace Halvoran::GongfaScriptCommands
