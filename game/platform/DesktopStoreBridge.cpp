/*
 * Stands in for a store kit where there is none, sending failed answers for init and login through
 * the same OnJavaCallback path a kit uses.
 */
#include "game/platform/DesktopStoreBridge.h"

#include "engine/core/Log.h"
#include "game/platform/CorvaneMarketsManager.h"

namespace CorvaneMarkets::Runtime::Market {

void DesktopStoreBridge::EventLog(const std::string& eventName, int count) {
    engine::Log::Debug("EventLog " + eventName + " " + std::to_string(count));
}

// Returns true for every method, so Call adds no missing-kit error of its own.
bool DesktopStoreBridge::CallStatic(const std::string& method, const std::vector<std::string>&) {
    // The arguments may name the player's account: only the method is logged.
    if (method == "Init") {
        engine::Log::Debug("store kit: none on this platform; the init fails");
        // Runs the init handler before Call returns, so it must already be in its slot.
        CorvaneGameSDKCallbackHost::OnJavaCallback(R"({"methodName":"CorvaneInit","paramList":[false]})");
        return true;
    }
    if (method == "LoginWithCallBack") {
        engine::Log::Debug("store kit: none on this platform; the login fails");
        // With [false] alone, the handler that takes login info gets an empty list.
        CorvaneGameSDKCallbackHost::OnJavaCallback(
            R"({"methodName":"LoginWithCallBack","paramList":[false]})");
        return true;
    }
    if (method == "EventLog") return true;
    engine::Log::Debug("store kit: none on this platform for " + method);
    return true;
}

}  // namespace CorvaneMarkets::Runtime::Market
