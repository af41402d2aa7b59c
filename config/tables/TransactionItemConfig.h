#pragma once
// The choices of trade goods, found by their position in the list.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/TransactionItemData.h"

namespace Halvoran::Config {

class TransactionItemConfig : public NormalBaseConfig<TransactionItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::TransactionItemConfig;
};

}  // namespace Halvoran::Config
