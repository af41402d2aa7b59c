#pragma once
// One variant of a skill at a buff quality: the icons of a gongfa built from it and its buffs.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/SkillBuffData.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SkillPartData {
    Config::BuffQuality BuffQuality = Config::BuffQuality::Low;
    AssetReferenceSpriteAsset PartIcon;
    AssetReferenceSpriteAsset MainIcon;
    AssetReferenceSpriteAsset IconBkg;
    std::vector<SkillBuffData> BuffDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
