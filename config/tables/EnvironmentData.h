#pragma once
// One weather of the world: its kind (which selects its weight in the draw), how long it lasts, its
// texts, pictures, set-in effect and the buffs it gives while it lasts. Icon is a sprite named
// directly; Transitions is the address of an object template, empty for none.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

class EnvironmentData {
public:
    virtual ~EnvironmentData() = default;

    AssetReferenceSpriteAsset IconAsset;
    int32_t Id = 0;
    std::string Name;
    std::string Icon;
    Config::WeatherType WeatherType = Config::WeatherType::Any;
    float Duration = 0;
    std::string Description;
    std::string Transitions;
    std::vector<BuffData> Buffs;

    virtual void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
