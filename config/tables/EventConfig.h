#pragma once
// The table of authored events.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/EventItemData.h"

namespace Halvoran::Config {

class EventConfig : public BaseConfig<EventItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::EventConfig;
};

}  // namespace Halvoran::Config
