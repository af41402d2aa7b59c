#pragma once
// A store bridge that keeps the analytics events the game sends, installed for the life of the object, so
// a test reads what reached the platform.
#include <memory>
#include <string>
#include <vector>

#include "game/platform/CorvaneMarketsManager.h"
#include "game/platform/IStoreBridge.h"

namespace game_test_support {

class RecordingStoreBridge : public CorvaneMarkets::Runtime::Market::IStoreBridge {
public:
    explicit RecordingStoreBridge(std::vector<std::string>& out) : out_(out) {}
    void EventLog(const std::string& eventName, int) override { out_.push_back(eventName); }

private:
    std::vector<std::string>& out_;
};

// Puts a recording bridge in place and the desktop one back when it goes.
class SentEvents {
public:
    SentEvents() {
        CorvaneMarkets::Runtime::Market::CorvaneMarketsManager::Instance().SetBridge(
            std::make_unique<RecordingStoreBridge>(names));
    }
    ~SentEvents() { CorvaneMarkets::Runtime::Market::CorvaneMarketsManager::Instance().SetBridge(nullptr); }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    std::vector<std::string> names;
};

}  // namespace game_test_support
