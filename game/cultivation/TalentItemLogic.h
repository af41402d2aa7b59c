#pragma once
// A talent: a permanent trait a character receives at birth. It bundles lasting buffs, rewards granted
// each time it takes effect and special effects; an environment-limited talent holds only in its
// listed weathers and is switched on and off as the weather changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct TalentItemData;
}

namespace Halvoran {

class CharacterLogic;
class SpecialRewardLogic;
class TalBuffItemLogic;

class TalentItemLogic : public HasSameAttrItemLogic {
public:
    TalentItemLogic() = default;

    std::vector<std::shared_ptr<TalBuffItemLogic>>& TalBuffs() { return talBuffs; }
    std::vector<std::shared_ptr<SpecialRewardLogic>>& SpecialRewards() { return specialRewards; }
    bool IsEnvLimit() const { return isEnvLimit; }
    void SetIsEnvLimit(bool v) { isEnvLimit = v; }
    std::vector<int32_t>& EnvironmentLimit() { return environmentLimit; }
    bool IsTakeEffect() const { return isTakeEffect; }
    void SetIsTakeEffect(bool v) { isTakeEffect = v; }

    using HasSameAttrItemLogic::Init;
    void Init(const Config::TalentItemData& itemData);
    // The talent row of the id; a missing row leaves the talent as it was.
    void Init(int id);
    // An environment-limited talent built at creation (isInit) waits for the next weather check.
    // Calling it twice applies the talent twice.
    void TalentTakeEffect(CharacterLogic* character, bool isInit);
    // Buffs and special effects off; rewards already granted stay granted.
    void LoseEffect(CharacterLogic* c);
    // Switches an environment-limited talent on or off for weather id; other talents are left alone.
    void CheckEnvironment(int id, CharacterLogic* c);

    void Serialize(engine::save::Archive& ar) override;

private:
    std::vector<std::shared_ptr<TalBuffItemLogic>> talBuffs;
    std::vector<std::shared_ptr<SpecialRewardLogic>> specialRewards;
    bool isEnvLimit = false;
    std::vector<int32_t> environmentLimit;
    bool isTakeEffect = false;
};

}  // namespace Halvoran
