#pragma once
// Journey commands of the card collection: cards, premium stones and network time given as a store or a
// server would, and checks of the collection, the library and the draw panel against the model. A card
// summary written in one start is compared in a later one.

namespace Halvoran {

class CardScriptCommands {
public:
    // give-cards, give-cards-to, give-xianshi, set-card-network, set-card-slots, expect-cards,
    // expect-xianshi, expect-card-slots, expect-card-lib-shown, expect-draw-shown, note-cards,
    // expect-noted-cards-plus, note-life, expect-own-card, write-cards, expect-cards-as
    static void Install();
};

}  // namespace Halvoran
