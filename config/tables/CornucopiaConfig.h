#pragma once
// The treasures of the sect fairyland's cornucopia.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/CornucopiaData.h"

namespace Halvoran::Config {

class CornucopiaConfig : public NormalBaseConfig<CornucopiaData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::CornucopiaConfig;
};

}  // namespace Halvoran::Config
