#pragma once
// The analytics events the game reports; the game manager turns each into the event name it sends.
#include <optional>
#include <string_view>
#include <utility>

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

// The value of a member name ("ReBorn"); none for a name the enumeration does not have.
inline std::optional<EventLogType> EventLogTypeByName(std::string_view name) {
    static constexpr std::pair<std::string_view, EventLogType> kNames[] = {
        {"None", EventLogType::None},
        {"LearnXinfa", EventLogType::LearnXinfa},
        {"UpCloudLv", EventLogType::UpCloudLv},
        {"CloudLv9", EventLogType::CloudLv9},
        {"ReBorn", EventLogType::ReBorn},
        {"OpenSectPage", EventLogType::OpenSectPage},
        {"OpenAuctionPage", EventLogType::OpenAuctionPage},
        {"OpenRoamPage", EventLogType::OpenRoamPage},
        {"OpenSacrificePage", EventLogType::OpenSacrificePage},
        {"AdClick", EventLogType::AdClick},
        {"AdST", EventLogType::AdST},
        {"AdSuc", EventLogType::AdSuc},
        {"LoadingSt", EventLogType::LoadingSt},
        {"LoadingFi", EventLogType::LoadingFi},
        {"GuideSt", EventLogType::GuideSt},
        {"GuideFi", EventLogType::GuideFi},
    };
    for (const auto& [n, type] : kNames)
        if (n == name) return type;
    return std::nullopt;
}

}  // namespace Halvoran
