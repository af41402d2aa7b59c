#pragma once
// One home effect of a pet's mood. A rate of 1 or more makes it standing: switched on it adds its value
// to the player's home effect table, switched off it takes it back. A lower rate makes it a chance
// effect: kept on the player's list and rolled once a year (grow the herbs, or let the pet harvest).
#include <cstdint>
#include <memory>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct HomeBuffData;
enum class HomeBuffType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class HomeBuffLogic : public std::enable_shared_from_this<HomeBuffLogic> {
public:
    HomeBuffLogic();
    virtual ~HomeBuffLogic() = default;

    void Init(const Config::HomeBuffData& row);
    // For the current player; nothing without one.
    void TakeEffect(bool isOn);
    // The yearly roll of a chance effect, for a living current player.
    void CheckEffect();

    bool IsStatic() const { return rate >= 1; }

    float Rate() const { return rate; }
    void SetRate(float v) { rate = v; }
    Config::HomeBuffType BuffType() const { return buffType; }
    void SetBuffType(Config::HomeBuffType v) { buffType = v; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    bool IsRange() const { return isRange; }
    void SetIsRange(bool v) { isRange = v; }
    float Min() const { return min; }
    void SetMin(float v) { min = v; }
    float Max() const { return max; }
    void SetMax(float v) { max = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    float CurEffectValue() const { return curEffectValue; }
    void SetCurEffectValue(float v) { curEffectValue = v; }
    float Duration() const { return duration; }
    void SetDuration(float v) { duration = v; }
    int32_t TakeHerbLimit() const { return takeHerbLimit; }
    void SetTakeHerbLimit(int32_t v) { takeHerbLimit = v; }
    float CurDura() const { return curDura; }
    void SetCurDura(float v) { curDura = v; }
    int32_t TokenHerb() const { return tokenHerb; }
    void SetTokenHerb(int32_t v) { tokenHerb = v; }

    virtual void Serialize(engine::save::Archive& ar);

private:
    // The value of this switch: fixed, or drawn anew within the range.
    float DrawValue() const;

    float rate = 0;
    Config::HomeBuffType buffType;
    float value = 0;
    bool isRange = false;
    float min = 0;
    float max = 0;
    bool isPercent = false;
    float curEffectValue = 0;
    float duration = 0;
    int32_t takeHerbLimit = 0;
    float curDura = 0;
    int32_t tokenHerb = 0;
};

}  // namespace Halvoran
