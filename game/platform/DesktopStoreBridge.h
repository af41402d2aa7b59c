#pragma once
// The store bridge of the desktop build: there is no store kit, so every analytics event is written to the
// log, where tests and journeys can read it.
#include <string>

#include "game/platform/IStoreBridge.h"

namespace CorvaneMarkets::Runtime::Market {

class DesktopStoreBridge : public IStoreBridge {
public:
    // Logs "EventLog <name> <count>".
    void EventLog(const std::string& eventName, int count) override;
};

}  // namespace CorvaneMarkets::Runtime::Market
