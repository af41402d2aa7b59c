#pragma once
// Journey commands of the auction against the model:
// "call expect-auction-items" (the open shop's second floor holds a rolled auction whose inspect panel
// lists every item as "N.name", in calling order),
// "call expect-auction-item N" (an auction runs and calls its item N, counted from 1),
// "call auction-quiet-rivals" (the rivals hold no reservation for the item being called, so they never
// bid on it: a journey's bid then stands),
// "call note-auction" (remembers the money, the item being called and the player's standing bid),
// "call expect-auction-won" (the noted item lies in the bag marked fresh from the auction, the money fell
// by the noted bid alone, and the auction is over),
// "call expect-auction-new N" (N bag items carry the fresh-from-the-auction mark),
// "call expect-auction-cd YEARS" (the cool-down left, within half a year),
// "call expect-auction-refused" (a toast names the cool-down's years left and no auction runs).

namespace Halvoran::AuctionScriptCommands {

void Install();

}  // namespace Halvoran::AuctionScriptCommands
