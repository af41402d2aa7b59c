#pragma once
// One chance-based duel gain: an amount on a duel attribute (experience included) or a random duel item
// the receiver does not hold yet. Built from a row wherever duel rewards occur: item uses, roam events,
// duel ends and event results.
#include <cstdint>
#include <string>

#include "config/tables/ApoEnums.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {
struct ApoRewardData;
}

namespace Halvoran {

class CharacterLogic;

class ApoRewardLogic {
public:
    float Rate() const { return rate; }
    float Value() const { return value; }
    bool IsRange() const { return isRange; }
    engine::Vector2 ValueRange() const { return valueRange; }
    bool IsPercent() const { return isPercent; }
    bool IsAttr() const { return isAttr; }
    Config::ApoAttrType AttrType() const { return attrType; }
    Config::ApoItemType ItemType() const { return itemType; }
    float RealValue() const { return realValue; }
    int32_t GotItemId() const { return gotItemId; }
    bool IsInfByAttr() const { return isInfByAttr; }
    float MultiplyValue() const { return multiplyValue; }
    Config::ApoAttrType InfAttrType() const { return infAttrType; }

    void Init(const Config::ApoRewardData& data);
    // Rolls against the rate, then grants the sum of times draws.
    void GetReward(CharacterLogic& character, int times);
    float GetRealValue(const CharacterLogic* character) const;
    // The text of the last grant.
    std::string GetDesc() const;
    static std::string GetApoItemTypeName(Config::ApoAttrType type);

private:
    float rate = 1;
    float value = 0;
    bool isRange = false;
    engine::Vector2 valueRange;
    bool isPercent = false;
    bool isAttr = true;
    Config::ApoAttrType attrType = Config::ApoAttrType::Atk;
    Config::ApoItemType itemType = Config::ApoItemType::Hp;
    float realValue = 0;
    int32_t gotItemId = 0;
    bool isInfByAttr = false;
    float multiplyValue = 0;
    Config::ApoAttrType infAttrType = Config::ApoAttrType::Atk;
};

}  // namespace Halvoran
