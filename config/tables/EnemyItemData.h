#pragma once
// One plain enemy: its full-figure picture, attack and maximum health.
#include "config/model/ItemData.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

struct EnemyItemData : ItemData {
    AssetReferenceSpriteAsset WholeBody;
    float Atk = 0;
    float HpLimit = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
