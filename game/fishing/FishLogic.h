#pragma once
// A caught fish, an item of type Fish with its fish quality. The fishing rules (size, rewards, effects
// on catching) come with the fishing feature.
#include "config/model/ConfigEnums.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct FishData;
}

namespace Halvoran {

class FishLogic : public ItemLogic {
public:
    FishLogic() = default;

    Config::FishQuality FishQuality() const { return fishQuality; }

    using ItemLogic::Init;
    // The fish of a row: the item fields, type Fish and the row's quality.
    void Init(const Config::FishData& row);

    void Serialize(engine::save::Archive& ar) override;

private:
    Config::FishQuality fishQuality{};
};

}  // namespace Halvoran
