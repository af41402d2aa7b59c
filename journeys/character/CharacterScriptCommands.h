#pragma once
// Journey commands on the character window: what it shows against what the model holds.

namespace Halvoran {

class CharacterScriptCommands {
public:
    // expect-character-shown WHAT
    static void Install();
};

}  // namespace Halvoran
