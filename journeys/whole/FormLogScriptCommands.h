#pragma once
// `log-forms`: from then on, one log line "form-log: opened NAME" the first time each form is open in a
// frame. tools/check_bench_screens.py plays the journeys with it to list the forms a player reaches.

namespace Halvoran {

class FormLogScriptCommands {
public:
    // log-forms
    static void Install();
};

}  // namespace Halvoran
