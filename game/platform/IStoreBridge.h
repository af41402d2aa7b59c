#pragma once
// The store and account kit as the game reaches it: each platform provides one bridge. Only the analytics
// report is asked of it so far.
#include <string>

namespace CorvaneMarkets::Runtime::Market {

class IStoreBridge {
public:
    virtual ~IStoreBridge() = default;
    // Reports that the named event happened count times.
    virtual void EventLog(const std::string& eventName, int count) = 0;
};

}  // namespace CorvaneMarkets::Runtime::Market
