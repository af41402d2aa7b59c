#pragma once
// What a later start must find as the last one left it: `write-kept FILE` writes the running life and the
// account record as lines of "what value" into the data folder; `expect-kept FILE`, in a later start,
// compares the running state with them line by line and names each one that changed. `expect-rush-job TYPE`:
// the board's rush job is of that kind, as the years drew it.

namespace Halvoran {

class KeptScriptCommands {
public:
    // write-kept FILE, expect-kept FILE, expect-rush-job TYPE
    static void Install();
};

}  // namespace Halvoran
