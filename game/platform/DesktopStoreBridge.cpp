#include "game/platform/DesktopStoreBridge.h"

#include "engine/core/Log.h"

namespace CorvaneMarkets::Runtime::Market {

void DesktopStoreBridge::EventLog(const std::string& eventName, int count) {
    engine::Log::Debug("EventLog " + eventName + " " + std::to_string(count));
}

}  // namespace CorvaneMarkets::Runtime::Market
