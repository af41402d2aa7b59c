#pragma once
// Journey checks of the talent views: the character window's tags and its detail panel against the
// player's talents, and creation's talents against the life that follows.

namespace Halvoran {

class TalentScriptCommands {
public:
    // expect-creation-talents, expect-talent-tags, expect-talent-panel INDEX|none
    static void Install();
};

}  // namespace Halvoran
