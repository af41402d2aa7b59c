#pragma once
// The store and account kit as the game reaches it: each platform provides one bridge. A call names one of
// the kit's static methods with its arguments as texts; the kit answers later (or at once) with a JSON
// message to CorvaneGameSDKCallbackHost::OnJavaCallback.
#include <string>
#include <vector>

namespace CorvaneMarkets::Runtime::Market {

class IStoreBridge {
public:
    virtual ~IStoreBridge() = default;
    // Reports that the named event happened count times.
    virtual void EventLog(const std::string& eventName, int count) = 0;
    // Calls the kit's static method; false when this platform has no kit to call.
    virtual bool CallStatic(const std::string& method, const std::vector<std::string>& args) {
        (void)method;
        (void)args;
        return false;
    }
};

}  // namespace CorvaneMarkets::Runtime::Market
