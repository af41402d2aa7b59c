#pragma once
// Journey commands on network time, so that a journey plays a device without network wherever it runs:
// "call no-time-servers" (network time asks no server, so every query gives up at once and the clock is
// the device's) and "call wait-network-time" (waits for the query under way, in real time, to end).

namespace Halvoran {

class NetworkTimeScriptCommands {
public:
    static void Install();
};

}  // namespace Halvoran
