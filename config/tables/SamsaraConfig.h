#pragma once
// The samsara item (its icon, cool-down and description) and the samsara missions whose met needs
// grant bonuses to the next life.
#include <string>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SamsaraMissionData.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class SamsaraConfig : public NormalBaseConfig<SamsaraMissionData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SamsaraConfig;

    AssetReferenceSpriteAsset Icon;
    // In game years; a new samsara item starts with this much to wait.
    float CDTime = 0;
    std::string Description;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
