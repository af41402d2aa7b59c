/*
 * Converts market platforms to and from their names through one table indexed by the enum's value.
 */
#include "framework/core/build/MarketPlatform.h"

#include <cstring>

namespace CorvaneMarkets::Runtime::Market {
namespace {
// The order must match the enum values: "Vivo" sits at index 4 because Vivo is 4. A new member
// needs its name at the same position.
const char* const kNames[] = {"None",   "IOS",   "IOSForeign", "AndroidDomestic", "Vivo",
                              "Oppo",   "C233",  "BaMen",      "OppoSuperCasual", "AndroidForeign",
                              "HUAWEI", "Mi",    "C7723",      "QH360",           "MEIZU",
                              "YYBao",  "Sarpo", "Tolvek",     "Extension",       "GooglePlay"};
}

const char* MarketPlatformName(MarketPlatform p) {
    int i = static_cast<int>(p);
    return i >= 0 && i < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[i] : "None";
}

// Matching is exact and case-sensitive; on failure `out` is left untouched.
bool ParseMarketPlatform(const char* name, MarketPlatform& out) {
    for (int i = 0; i < static_cast<int>(sizeof kNames / sizeof kNames[0]); ++i)
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<MarketPlatform>(i);
            return true;
        }
    return false;
}

}  // namespace CorvaneMarkets::Runtime::Market
