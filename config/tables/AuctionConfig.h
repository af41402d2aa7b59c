#pragma once
// The auction's bid bands, how many and which items an auction offers, and the special events that may
// follow it.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/AuctionData.h"
#include "config/tables/AuctionItemData.h"
#include "config/tables/AuctionWords.h"

namespace Halvoran::Config {

class AuctionConfig : public NormalBaseConfig<AuctionData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::AuctionConfig;

    std::vector<AuctionWords> Words;
    // An auction offers a count in [MinCount, MaxCount).
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    std::vector<AuctionItemData> AuctionItems;
    std::vector<std::string> AuctionHighValueSpEventGuid;
    std::vector<std::string> AuctionNormalSpEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
