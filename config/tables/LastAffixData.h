#pragma once
// The last word of an art's name with the art's icon, main attribute and its value range per quality.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/XinfaAffixWithQua.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct LastAffixData {
    AssetReferenceSpriteAsset Icon;
    int32_t IconId = 0;
    std::string Name;
    AttributeType AttrType = AttributeType::Atk;
    std::vector<XinfaAffixWithQua> Affixs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
