#pragma once
// One special effect read from a special-reward row, switched on and off on the player.
#include "config/model/ConfigEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SpecialRewardData;
}

namespace Halvoran {

class CharacterLogic;

class SpecialRewardLogic {
public:
    SpecialRewardLogic() = default;
    virtual ~SpecialRewardLogic() = default;

    Config::SpecialRewardType SpecialType() const { return specialType; }

    void Init(const Config::SpecialRewardData& row);
    // Only the player is affected; the effect of each type comes with the feature that owns it.
    virtual void TakeEffect(CharacterLogic* c, bool isOn);

    virtual void Serialize(engine::save::Archive& ar);

private:
    Config::SpecialRewardType specialType{};
};

}  // namespace Halvoran
