#pragma once
// Journey commands of the home's furnace and pets: a home made as refining a piece of equipment makes
// it, a sect joined as the sect window joins one, the secret area opened as the sect window will open it,
// and checks of the pets, the bag and what the furnace and the pet window show against the model.

namespace Halvoran {

class HomeScriptCommands {
public:
    // give-home, join-sect, set-find-pet-cd, expect-pets, expect-pet-exp,
    // expect-kind-count, expect-furnace-shown, expect-pet-shown, expect-find-pet
    static void Install();
};

}  // namespace Halvoran
