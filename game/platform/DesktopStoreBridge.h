#pragma once
// The store bridge of the desktop build: there is no store kit. Analytics events are written to the log,
// where tests and journeys can read them; the init and the login answer "failed" at once; every other call
// logs that it reached no kit.
#include <string>
#include <vector>

#include "game/platform/IStoreBridge.h"

namespace CorvaneMarkets::Runtime::Market {

class DesktopStoreBridge : public IStoreBridge {
public:
    // Logs "EventLog <name> <count>".
    void EventLog(const std::string& eventName, int count) override;
    bool CallStatic(const std::string& method, const std::vector<std::string>& args) override;
};

}  // namespace CorvaneMarkets::Runtime::Market
