#pragma once
// One treasure of the sect fairyland's cornucopia, drawn by sects whose grade lies in [MinLv, MaxLv].
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"
#include "config/tables/SacrificeBuffData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CornucopiaData {
    int32_t Id = 0;
    std::string Desc;
    SectLv MinLv = SectLv::Five;
    SectLv MaxLv = SectLv::One;
    std::vector<Config::RewardData> RewardItems;
    std::vector<SacrificeBuffData> RewardBuffs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
