#pragma once
// Journey commands of the shop against the model:
// "call expect-shop-page TYPE N" (the open shop shows N entries of TYPE, Xinfa / Box / Equip, each in an
// active cell showing its title and price),
// "call expect-shop-grade GRADE" (every entry of the open shop's list is of that grade, First .. Third),
// "call note-shop" (remembers the open shop's entries, the first box, the money and the contribution),
// "call expect-shop-bought" (the noted box left the list and lies in the bag; its price, and nothing else,
// was paid in the shop's currency; the rest kept their order),
// "call expect-shop-rolled" (none of the noted entries is offered any more),
// "call expect-shop-prices CURRENCY" (every shown cell prices in Money / SectContribution),
// "call expect-credit-level N",
// "call expect-buy-count N" (purchases since the shop opened),
// "call expect-paying-roles N" (the special-roles form holds exactly N built cards, one per row, in order),
// "call paying-role-watched I" (the video of card I, counted from 0, plays to its end: the success path
// the desktop cannot show),
// "call expect-paying-role-unlocked I" (card I shows its role unlocked and its button disabled, and the
// account record holds the role),
// "call expect-shown-event GUID..." (one of the event graphs of these GUIDs was shown in this run),
// "call empty-bag" (the bag holds the samsara item alone),
// "call note-sale" (remembers the money and the items on sale that sell at their asked price),
// "call expect-sold" (the noted items left the shelf, not back in the bag; the money rose; a toast names
// them and what was received),
// "call expect-on-sale N [LIST]" (N items on sale, out of the bag; each asks LIST and keeps its reservation;
// an open sale panel shows them on its shelf),
// "call expect-life-left YEARS",
// "call ready-traders FAVOUR" (every living relation holds that favour and offers an item),
// "call note-trade" (remembers the open trade's partner, its offer and the item the player offers),
// "call expect-traded" (the noted items changed hands).

namespace Halvoran::ShopScriptCommands {

void Install();

}  // namespace Halvoran::ShopScriptCommands
