#pragma once
// The analytics events the game reports; the game manager turns each into the event name it sends.

namespace Halvoran {

enum class EventLogType : int {
    None = 0,
    LearnXinfa = 1,
    UpCloudLv = 2,
    CloudLv9 = 3,
    ReBorn = 4,
    OpenSectPage = 5,
    OpenAuctionPage = 6,
    OpenRoamPage = 7,
    OpenSacrificePage = 8,
    AdClick = 9,
    AdST = 10,
    AdSuc = 11,
    LoadingSt = 12,
    LoadingFi = 13,
    GuideSt = 14,
    GuideFi = 15,
};

}  // namespace Halvoran
