#pragma once
// The phrases said at the grave of a dead character.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SocialDialogData.h"

namespace Halvoran::Config {

class SocialGraveConfig : public NormalBaseConfig<SocialDialogData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SocialGraveConfig;
};

}  // namespace Halvoran::Config
