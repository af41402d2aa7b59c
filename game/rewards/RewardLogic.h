#pragma once
// One configured gain built from a reward row or a reward request, granted to a character later; it
// keeps the records of what its grants gave.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}
namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct RewardData;
}

namespace Halvoran {

class AttributePara;
class CharacterLogic;
class RewardInfoPara;

class RewardLogic {
public:
    RewardLogic() = default;
    virtual ~RewardLogic() = default;

    Config::RewardType RewardType() const { return rewardType; }
    void SetRewardType(Config::RewardType v) { rewardType = v; }
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    int32_t MinLv() const { return minLv; }
    int32_t MaxLv() const { return maxLv; }
    Config::AttributeType AttrType() const { return attrType; }
    float MinYear() const { return minYear; }
    float MaxYear() const { return maxYear; }
    bool IsPer() const { return isPer; }
    Config::StandPoint StandPoint() const { return standPoint; }
    bool IsInfByAttr() const { return isInfByAttr; }
    Config::AttributeType InfAttr() const { return infAttr; }
    Config::CharacterAttrType ChaAttrType() const { return chaAttrType; }
    bool IsMultiply() const { return isMultiply; }
    double Rate() const { return rate; }
    void SetRate(double v) { rate = v; }
    int32_t BoxLv() const { return boxLv; }
    Config::ValueSourceType ValueSourceType() const { return valueSourceType; }
    Config::ConsumableType ConsumableType() const { return consumableType; }
    bool IsRange() const { return isRange; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    int32_t Quality() const { return quality; }
    Config::MaterialType MatType() const { return matType; }
    std::vector<std::shared_ptr<RewardInfoPara>>& GotInfoParas() { return gotInfoParas; }
    bool IsRoamExclusive() const { return isRoamExclusive; }
    bool IsBattleReward() const { return isBattleReward; }
    Config::CardTicketType CurCardTicketType() const { return curCardTicketType; }
    bool HasGetReward() const { return hasGetReward; }
    void SetHasGetReward(bool v) { hasGetReward = v; }
    const std::vector<Config::EquipTag>& EquipTags() const { return equipTags; }

    // sp is the stand point used unless the row names its own.
    void Init(const Config::RewardData& row, Config::StandPoint sp);
    // Grants the reward; the granting rules come with the reward model.
    virtual engine::Task<> GetReward(CharacterLogic* c, bool hasCreatedReward, bool isHangReward, bool needSave,
                                     const AttributePara* cloudGameRewardAttrPara);
    std::string GetRewardDesc(bool hasCreatedReward, double count);

    virtual void Serialize(engine::save::Archive& ar);

private:
    Config::RewardType rewardType = Config::RewardType::Exp;
    double value = 0;
    std::shared_ptr<engine::Sprite> icon;
    int32_t minLv = 0;
    int32_t maxLv = 0;
    Config::AttributeType attrType{};
    float minYear = 0;
    float maxYear = 0;
    bool isPer = false;
    Config::StandPoint standPoint = Config::StandPoint::Justice;
    bool isInfByAttr = false;
    Config::AttributeType infAttr{};
    Config::CharacterAttrType chaAttrType{};
    bool isMultiply = false;
    double rate = 0;
    int32_t boxLv = 0;
    Config::ValueSourceType valueSourceType = Config::ValueSourceType::Attribute;
    Config::ConsumableType consumableType = Config::ConsumableType::Money;
    bool isRange = false;
    float minValue = 0;
    float maxValue = 0;
    int32_t quality = 0;
    Config::MaterialType matType = Config::MaterialType::Pneuma;
    std::vector<std::shared_ptr<RewardInfoPara>> gotInfoParas;
    bool isRoamExclusive = false;
    bool isBattleReward = false;
    std::vector<Config::EquipTag> equipTags;
    Config::CardTicketType curCardTicketType{};
    bool hasGetReward = false;
};

}  // namespace Halvoran
