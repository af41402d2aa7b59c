#pragma once
// The game's side of the store and account kit: it forwards the game's requests to the platform's bridge,
// the desktop one unless another was installed.
#include <memory>
#include <string>

namespace CorvaneMarkets::Runtime::Market {

class IStoreBridge;

class CorvaneMarketsManager {
public:
    static CorvaneMarketsManager& Instance();

    // Null goes back to the desktop bridge.
    void SetBridge(std::unique_ptr<IStoreBridge> bridge);
    IStoreBridge& Bridge();

    void EventLog(const std::string& eventName, int count);

private:
    CorvaneMarketsManager();
    std::unique_ptr<IStoreBridge> bridge_;
};

}  // namespace CorvaneMarkets::Runtime::Market
