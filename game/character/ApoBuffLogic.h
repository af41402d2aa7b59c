#pragma once
// A duel attribute buff: a flat or percent amount on one duel attribute of a character, for ever, for a
// number of hits or until the fight ends. It remembers what it applied, so switching it off (also after
// a reload) takes back exactly that.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/ApoEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct ApoBuffData;
}

namespace Halvoran {

class CharacterLogic;

class ApoBuffLogic : public std::enable_shared_from_this<ApoBuffLogic> {
public:
    ApoBuffLogic() = default;
    virtual ~ApoBuffLogic() = default;

    Config::ApoAttrType AttrType() const { return attrType; }
    void SetAttrType(Config::ApoAttrType v) { attrType = v; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    Config::ApoBuffDurationType DurationType() const { return durationType; }
    void SetDurationType(Config::ApoBuffDurationType v) { durationType = v; }
    int32_t Round() const { return round; }
    void SetRound(int32_t v) { round = v; }
    int32_t CurRound() const { return curRound; }
    void SetCurRound(int32_t v) { curRound = v; }
    bool IsEffect() const { return isEffect; }
    void SetIsEffect(bool v) { isEffect = v; }
    float RealValue() const { return realValue; }
    void SetRealValue(float v) { realValue = v; }
    bool RemoveAfterBattle() const { return removeAfterBattle; }
    void SetRemoveAfterBattle(bool v) { removeAfterBattle = v; }

    // The fight advances buffs once per hit and a round has two hits, so the stored round is doubled.
    void Init(const Config::ApoBuffData& data);
    void TakeEffect(CharacterLogic& character, bool isOn, int times);
    void RefreshRound(int r);
    std::string GetDesc() const;

    virtual void Serialize(engine::save::Archive& ar);

private:
    Config::ApoAttrType attrType = Config::ApoAttrType::Atk;
    float value = 1;
    bool isPercent = false;
    Config::ApoBuffDurationType durationType = Config::ApoBuffDurationType::Forever;
    int32_t round = 0;
    int32_t curRound = 0;
    bool isEffect = false;
    float realValue = 0;
    bool removeAfterBattle = false;
};

}  // namespace Halvoran
