#pragma once
// Journey checks of the save-slot chooser: "call expect-chooser-offline MIN_YEARS" (the summary's offline
// line shows a whole number of years, at least MIN_YEARS, not its placeholder).

namespace Halvoran {

class ChooseSaveScriptCommands {
public:
    // expect-chooser-offline
    static void Install();
};

}  // namespace Halvoran
