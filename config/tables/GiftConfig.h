#pragma once
// The gift rows by item quality and the cool-down between two gifts to a partner.
#include <cstdint>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/GiftData.h"

namespace Halvoran::Config {

class GiftConfig : public NormalBaseConfig<GiftData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::GiftConfig;

    int32_t GiveCD = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
