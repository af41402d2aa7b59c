#pragma once
// A special effect of a duel item, in force only during a fight: extra damage from the victim's HP
// limit, items the fighter may steal, extra damage per item the victim holds.
#include <cstdint>

#include "config/tables/ApoEnums.h"

namespace Halvoran::Config {
struct ApoSpeEffectData;
}

namespace Halvoran {

class CharacterLogic;

class ApoSpeEffectLogic {
public:
    Config::ApoSpeEffectType EffectType() const { return effectType; }
    void SetEffectType(Config::ApoSpeEffectType v) { effectType = v; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    int32_t Count() const { return count; }
    void SetCount(int32_t v) { count = v; }

    void Init(const Config::ApoSpeEffectData& data);
    void TakeEffect(CharacterLogic& c, bool isOn, int times);

private:
    Config::ApoSpeEffectType effectType = Config::ApoSpeEffectType::AtkByHpLimit;
    float value = 0;
    int32_t count = 0;
};

}  // namespace Halvoran
