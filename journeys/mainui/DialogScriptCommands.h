#pragma once
// Journey commands of the story dialogue: ending the current life in ascension (as the debug tools
// do) and checking what the dialogue shows against its lines.

namespace Halvoran {

class DialogScriptCommands {
public:
    // ascend, expect-dialog-shown
    static void Install();
};

}  // namespace Halvoran
