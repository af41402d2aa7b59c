#pragma once
// The extra entry templates, one row each, in BaseItemList.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/ExtraEntryTemplateData.h"

namespace Halvoran::Config {

class ExtraEntryTemplateConfig : public NormalBaseConfig<ExtraEntryTemplateData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ExtraEntryTemplateConfig;
};

}  // namespace Halvoran::Config
