#include "game/platform/CorvaneMarketsManager.h"

#include "game/platform/DesktopStoreBridge.h"

namespace CorvaneMarkets::Runtime::Market {

CorvaneMarketsManager::CorvaneMarketsManager() : bridge_(std::make_unique<DesktopStoreBridge>()) {}

CorvaneMarketsManager& CorvaneMarketsManager::Instance() {
    static CorvaneMarketsManager instance;
    return instance;
}

void CorvaneMarketsManager::SetBridge(std::unique_ptr<IStoreBridge> bridge) {
    bridge_ = bridge ? std::move(bridge) : std::make_unique<DesktopStoreBridge>();
}

IStoreBridge& CorvaneMarketsManager::Bridge() {
    return *bridge_;
}

void CorvaneMarketsManager::EventLog(const std::string& eventName, int count) {
    bridge_->EventLog(eventName, count);
}

}  // namespace CorvaneMarkets::Runtime::Market
