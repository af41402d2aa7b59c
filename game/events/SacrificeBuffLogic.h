#pragma once
// A buff granted by an offering: a timed buff that also remembers whether the offering went well or
// badly and the offering row's description, which its icon's tooltip shows.
#include <string>

#include "config/tables/OfferingEnums.h"
#include "game/character/BuffLogic.h"

namespace Halvoran {

class SacrificeBuffLogic : public BuffLogic {
public:
    Config::SacrificeRewardType SacrificeRewardType() const { return sacrificeRewardType; }
    void SetSacrificeRewardType(Config::SacrificeRewardType v) { sacrificeRewardType = v; }
    const std::string& Desc() const { return desc; }
    void SetDesc(std::string v) { desc = std::move(v); }

    // The buff of the row, then the offering's kind and description.
    void Init(const Config::BuffData& buffData, Config::SacrificeRewardType type, std::string description);
    using BuffLogic::Init;

    void Serialize(engine::save::Archive& ar) override;

private:
    Config::SacrificeRewardType sacrificeRewardType = Config::SacrificeRewardType::Good;
    std::string desc;
};

}  // namespace Halvoran
