#pragma once
// Journey commands of the cloud mini-games: the life's cloud level as the debug tools set it, and the
// light-ball trial played and checked as a player sees it.

namespace Halvoran {

class CloudGameScriptCommands {
public:
    // set-cloud-trial, expect-cloud-trial, expect-light-balls, tap-light-balls
    static void Install();
};

}  // namespace Halvoran
