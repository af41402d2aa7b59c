#pragma once
// Journey commands on the character window: what it shows against what the model holds, and a way to
// show another character until the social window can.

namespace Halvoran {

class CharacterScriptCommands {
public:
    // expect-character-shown WHAT, show-relative KIND
    static void Install();
};

}  // namespace Halvoran
