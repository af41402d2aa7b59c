#pragma once
// One kind of fish: its quality band, size, the rewards and buffs the caught fish carries, and
// what a catch grants at once.
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishData : ItemData {
    AssetReferenceSpriteAsset IconInBag;
    FishQuality Quality = FishQuality::Normal;
    float AverageSize = 0;
    // A caught fish's size is AverageSize plus a draw in [-DifValue, DifValue].
    float DifValue = 0;
    std::vector<RewardData> Rewards;
    std::vector<BuffData> Buffs;
    std::vector<RewardData> RewardsOnGot;
    std::vector<BuffData> BuffsOnGot;
    std::string GotDesc;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
