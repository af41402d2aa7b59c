#pragma once
// A special duel buff: a fighting property (no damage, extra damage from the victim's hit points,
// healing) with a strength, for ever or for a count-down of hits.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/ApoEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct ApoSpecialBuffData;
}

namespace Halvoran {

class CharacterLogic;

class ApoSpecialBuffLogic : public std::enable_shared_from_this<ApoSpecialBuffLogic> {
public:
    ApoSpecialBuffLogic() = default;
    virtual ~ApoSpecialBuffLogic() = default;

    Config::ApoSpecialBuffType BuffType() const { return buffType; }
    void SetBuffType(Config::ApoSpecialBuffType v) { buffType = v; }
    Config::ApoBuffDurationType DurationType() const { return durationType; }
    void SetDurationType(Config::ApoBuffDurationType v) { durationType = v; }
    int32_t Round() const { return round; }
    void SetRound(int32_t v) { round = v; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    int32_t CurRound() const { return curRound; }
    void SetCurRound(int32_t v) { curRound = v; }
    bool IsEffect() const { return isEffect; }
    void SetIsEffect(bool v) { isEffect = v; }
    float RealValue() const { return realValue; }
    void SetRealValue(float v) { realValue = v; }

    void Init(const Config::ApoSpecialBuffData& data);
    void TakeEffect(CharacterLogic& character, bool isOn);
    // Counts down: one per hit.
    void RefreshRound(int r) { round -= r; }
    std::string GetDesc() const;

    virtual void Serialize(engine::save::Archive& ar);

private:
    Config::ApoSpecialBuffType buffType = Config::ApoSpecialBuffType::Defense;
    Config::ApoBuffDurationType durationType = Config::ApoBuffDurationType::Forever;
    int32_t round = 0;
    float value = 1;
    int32_t curRound = 0;
    bool isEffect = false;
    float realValue = 0;
};

}  // namespace Halvoran
