#pragma once
// Journey commands of the archery event and the offers: the weather event's result and the fragments'
// graph result run as the event graphs run them, and checks of the altitude form, the cast arrows and the
// offer forms against the model.

namespace Halvoran {

class ArcheryScriptCommands {
public:
    // archery-weather, give-bow-frag, set-cast-arrows, expect-bow-frags, expect-altitude-frags,
    // expect-cast-arrows, expect-archery, expect-free-slots, fill-bag, expect-ad-offer
    static void Install();
};

}  // namespace Halvoran
