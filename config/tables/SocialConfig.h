#pragma once
// Talking and trading with characters: the talk phrases, the favour bands, the remarks after a trade,
// the rewards of dual cultivation and the event in which a character shares its life time.
#include <string>
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/model/RewardData.h"
#include "config/tables/FavorabilityData.h"
#include "config/tables/SocialDialogData.h"
#include "config/tables/TransactionWordsData.h"

namespace Halvoran::Config {

class SocialConfig : public NormalBaseConfig<SocialDialogData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SocialConfig;

    // The first band covers every value that no later band reaches.
    std::vector<FavorabilityData> FavorabilityDatas;
    std::vector<TransactionWordsData> TransactionWords;
    std::vector<RewardData> ShuangXiuRewards;
    std::string ShareLifeTimeEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
