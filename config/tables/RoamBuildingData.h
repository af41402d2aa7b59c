#pragma once
// One building of a roam map: its name prefixes, cost to enter and the events that can happen in it.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/RoamEnums.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamBuildingData {
    AssetReferenceSpriteAsset Icon;
    AssetReferenceSpriteAsset IconAsset;
    int32_t Id = 0;
    std::string Name;
    RoamBuildType Type = RoamBuildType::HeavenPool;
    int32_t Consume = 0;
    bool IsRandIcon = false;
    Config::RoamType RoamType = Config::RoamType::Normal;
    std::vector<int32_t> RoamEventIds;
    std::vector<std::string> FrontName;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
