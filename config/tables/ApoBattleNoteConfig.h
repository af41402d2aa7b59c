#pragma once
// The templates of the lines of the duel battle log.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/ApoBattleNoteData.h"

namespace Halvoran::Config {

class ApoBattleNoteConfig : public NormalBaseConfig<ApoBattleNoteData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ApoBattleNoteConfig;
};

}  // namespace Halvoran::Config
