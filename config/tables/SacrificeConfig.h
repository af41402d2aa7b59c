#pragma once
// The outcomes of offerings and the weights of their kinds at the temple and in the secret area. The
// ordinary offerings and the sect's are two tables of this class, so it names no single table type.
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/tables/SacrificeData.h"
#include "config/tables/SacrificeRewardRate.h"

namespace Halvoran::Config {

class SacrificeConfig : public BaseConfig<SacrificeData> {
public:
    std::vector<SacrificeRewardRate> TempleRewardRate;
    std::vector<SacrificeRewardRate> SecretRewardRate;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
