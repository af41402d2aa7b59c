/*
 * Binds the base table to gongfa rows and gives it its ConfigType; it adds no fields of its own.
 */
#pragma once
// The authored gongfa rows.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/GongfaData.h"

namespace Halvoran::Config {

class GongfaConfig : public BaseConfig<GongfaData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::GongfaConfig;
};

}  // namespace Halvoran::Config
