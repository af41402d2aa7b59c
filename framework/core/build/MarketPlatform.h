#pragma once
// The store channel a build is made for; the store bridge passes it by name.
namespace CorvaneMarkets::Runtime::Market {

enum class MarketPlatform {
    None = 0,
    IOS = 1,
    IOSForeign = 2,
    AndroidDomestic = 3,
    Vivo = 4,
    Oppo = 5,
    C233 = 6,
    BaMen = 7,
    OppoSuperCasual = 8,
    AndroidForeign = 9,
    HUAWEI = 10,
    Mi = 11,
    C7723 = 12,
    QH360 = 13,
    MEIZU = 14,
    YYBao = 15,
    Sarpo = 16,
    Tolvek = 17,
    Extension = 18,
    GooglePlay = 19,
};

// Member names in value order, for reading configuration and for the bridge.
const char* MarketPlatformName(MarketPlatform p);
bool ParseMarketPlatform(const char* name, MarketPlatform& out);

}  // namespace CorvaneMarkets::Runtime::Market
