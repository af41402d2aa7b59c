#pragma once
// One fish quality band: its rim picture, value factor and weight in the draw of the next catch.
#include "config/model/ConfigEnums.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishQuaData {
    AssetReferenceSpriteAsset Icon;
    FishQuality Quality = FishQuality::Normal;
    float Evaluation = 0;
    float Weight = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
