/*
 * Holds the settings of one effect and the call that switches it for a character. Init takes the
 * settings from a config row, sRewardType says which effect they belong to, and TakeEffect acts on
 * them; TalentItemLogic builds one object per row in this way. The setters only store a value, so
 * a change made while the effect is on is not passed on to the player by them.
 */
#pragma once
// One switchable special effect read from a special-reward row. Talents, buffs and equipment own
// theirs and switch them with themselves; only the player is affected, and switching off applies the
// opposite change.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/RewardMoneyGotEquipPart.h"
#include "config/model/WeatherPowerPart.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SpecialRewardData;
}

namespace Halvoran {

class CharacterLogic;
class PlayerLogic;

// Meant to be used through pointers to the base: TakeEffect and Serialize can be overridden, and
// the virtual destructor keeps deletion through such a pointer correct.
class SpecialRewardLogic {
public:
    // Years added by the two thousand-year effects.
    static constexpr float kThousandYears = 1000;

    SpecialRewardLogic() = default;
    virtual ~SpecialRewardLogic() = default;

    Config::SpecialRewardType SRewardType() const { return sRewardType; }
    void SetSRewardType(Config::SpecialRewardType v) { sRewardType = v; }
    float Multiplicity() const { return multiplicity; }
    void SetMultiplicity(float v) { multiplicity = v; }
    float TenthsRate() const { return tenthsRate; }
    void SetTenthsRate(float v) { tenthsRate = v; }
    float LowHealthLimit() const { return lowHealthLimit; }
    void SetLowHealthLimit(float v) { lowHealthLimit = v; }
    float TreeCulAddYear() const { return treeCulAddYear; }
    void SetTreeCulAddYear(float v) { treeCulAddYear = v; }
    float TreeEventTriYear() const { return treeEventTriYear; }
    void SetTreeEventTriYear(float v) { treeEventTriYear = v; }
    float TabuLimit() const { return tabuLimit; }
    void SetTabuLimit(float v) { tabuLimit = v; }
    float CurValue() const { return curValue; }
    void SetCurValue(float v) { curValue = v; }
    // Gives out the object's own list, so edits through the reference change this effect, and the
    // reference must not outlive it.
    std::vector<Config::WeatherPowerPart>& WeatherPowerParts() { return weatherPowerParts; }
    std::vector<Config::RewardMoneyGotEquipPart>& RewardMoneyGotEquipParts() {
        return rewardMoneyGotEquipParts;
    }
    float PetEffectAddPercent() const { return petEffectAddPercent; }
    void SetPetEffectAddPercent(float v) { petEffectAddPercent = v; }
    bool SpecailRewardTakeEffectAfterUsed() const { return specailRewardTakeEffectAfterUsed; }
    void SetSpecailRewardTakeEffectAfterUsed(bool v) { specailRewardTakeEffectAfterUsed = v; }

    // Call this before TakeEffect; until then the object has only the default type and zero
    // settings.
    void Init(const Config::SpecialRewardData& data);
    // Nothing for an absent character or one that is not the player.
    virtual void TakeEffect(CharacterLogic* c, bool isOn);

    virtual void Serialize(engine::save::Archive& ar);

private:
    // Both helpers take the player by reference, so a null or non-player character has to be ruled
    // out before they are called.
    void ChangeWeatherPower(PlayerLogic& player, int sign);
    void ChangeEquipRewardMoney(PlayerLogic& player, bool isOn);

    // A defined starting type, so that reading it before Init or a load is not undefined.
    Config::SpecialRewardType sRewardType = Config::SpecialRewardType::SkipSurvive;
    float multiplicity = 0;
    float tenthsRate = 0;
    float lowHealthLimit = 0;
    float treeCulAddYear = 0;
    float treeEventTriYear = 0;
    float tabuLimit = 0;
    float curValue = 0;
    std::vector<Config::WeatherPowerPart> weatherPowerParts;
    std::vector<Config::RewardMoneyGotEquipPart> rewardMoneyGotEquipParts;
    float petEffectAddPercent = 0;
    bool specailRewardTakeEffectAfterUsed = false;
};

}  // namespace Halvoran
