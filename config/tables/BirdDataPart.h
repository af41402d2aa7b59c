#pragma once
// The birds of one quality in the archery game: how many fly and what hitting one pays.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"

namespace Halvoran::Config {

struct BirdDataPart {
    ItemQuality BirdQuality = ItemQuality::White;
    int32_t Count = 0;
    std::vector<RewardData> RewardDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
