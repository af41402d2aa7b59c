#pragma once
// Journey commands of the offerings: "call give-money N" (money for the player, as the debug tools
// give), "call expect-offering-buff MIN MAX" (the player holds a running offering buff with MIN to MAX
// years left), "call expect-offering-rows N" (the offering window lists N buffs, each row showing its
// buff's description and years left), "call expect-offering-toast" (a shown news toast tells of a held
// offering buff) and "call expect-lucky-times N".

namespace Halvoran::OfferingScriptCommands {

void Install();

}  // namespace Halvoran::OfferingScriptCommands
