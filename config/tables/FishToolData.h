#pragma once
// One level of a fishing tool. The ladder holds shared rows so that the lake pearl's levels can
// carry their own fields (LakePearlToolData).
#include <cstdint>
#include <string>

#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishToolData {
    AssetReferenceSpriteAsset RimIcon;
    int32_t Lv = 0;
    std::string Name;
    // The cost of raising the tool from this level to the next.
    float UpgradeCost = 1;

    virtual ~FishToolData() = default;
    virtual void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
