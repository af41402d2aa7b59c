#pragma once
// One kind of spirit tree: its pictures, the health at which it is weak and with which it starts,
// what each of its states does, and its recurring rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/TreeRewardData.h"
#include "config/tables/TreeStateData.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TreeData {
    int32_t Id = 0;
    std::string Name;
    AssetReferenceSpriteAsset SeedlingIconAsset;
    AssetReferenceSpriteAsset HealthyIconAsset;
    AssetReferenceSpriteAsset WeakIconAsset;
    float WeaknessValue = 0;
    float HealthValue = 0;
    std::vector<TreeStateData> StateDatas;
    // Years between two recurring rewards.
    float Duration = 1000;
    std::vector<TreeRewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
