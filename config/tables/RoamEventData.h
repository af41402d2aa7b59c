#pragma once
// One roam event: its texts, the professions it is limited to and its options.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/RoamEventOptionData.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamEventData {
    AssetReferenceSpriteAsset Icon;
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    bool IsProLimit = false;
    std::vector<int32_t> Profession;
    std::vector<RoamEventOptionData> OptionDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
