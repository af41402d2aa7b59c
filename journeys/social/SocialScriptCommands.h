#pragma once
// Journey commands on the social windows and the player's relations: what the tiles, the list and the
// graph show against what the model holds, the favour and talk chances of a relation, and dual cultivation
// with a partner.

namespace Halvoran {

class SocialScriptCommands {
public:
    // set-favor KIND V, expect-favor KIND V, expect-talk-times KIND N, expect-social-shown,
    // expect-social-rows, expect-graph-shown, expect-bubbles-typed, give-partner, note-dual,
    // expect-dual RATE, expect-dual-rest LOW HIGH
    static void Install();
};

}  // namespace Halvoran
