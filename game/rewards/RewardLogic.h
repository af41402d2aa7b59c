#pragma once
// One configured gain built from a reward row or a reward request and granted to a character later, as
// often as its holder likes. A ranged or player-derived amount is rolled anew by every grant unless the
// caller fixed it; each grant leaves got-reward records for the displays, which its holder clears. The
// reward also writes its own texts (name, icon name, description).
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
struct RewardPara;
}  // namespace Halvoran::Config

namespace Halvoran {

class AttributePara;
class CharacterLogic;
class ItemLogic;
class RewardInfoPara;

class RewardLogic {
public:
    using RecordList = std::vector<std::shared_ptr<RewardInfoPara>>;

    RewardLogic() = default;
    virtual ~RewardLogic() = default;

    Config::RewardType RewardType() const { return rewardType; }
    void SetRewardType(Config::RewardType v) { rewardType = v; }
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    void SetIcon(std::shared_ptr<engine::Sprite> v) { icon = std::move(v); }
    int32_t MinLv() const { return minLv; }
    void SetMinLv(int32_t v) { minLv = v; }
    int32_t MaxLv() const { return maxLv; }
    void SetMaxLv(int32_t v) { maxLv = v; }
    Config::AttributeType AttrType() const { return attrType; }
    void SetAttrType(Config::AttributeType v) { attrType = v; }
    float MinYear() const { return minYear; }
    void SetMinYear(float v) { minYear = v; }
    float MaxYear() const { return maxYear; }
    void SetMaxYear(float v) { maxYear = v; }
    bool IsPer() const { return isPer; }
    void SetIsPer(bool v) { isPer = v; }
    Config::StandPoint StandPoint() const { return standPoint; }
    void SetStandPoint(Config::StandPoint v) { standPoint = v; }
    bool IsInfByAttr() const { return isInfByAttr; }
    void SetIsInfByAttr(bool v) { isInfByAttr = v; }
    Config::AttributeType InfAttr() const { return infAttr; }
    void SetInfAttr(Config::AttributeType v) { infAttr = v; }
    Config::CharacterAttrType ChaAttrType() const { return chaAttrType; }
    void SetChaAttrType(Config::CharacterAttrType v) { chaAttrType = v; }
    bool IsMultiply() const { return isMultiply; }
    void SetIsMultiply(bool v) { isMultiply = v; }
    double Rate() const { return rate; }
    void SetRate(double v) { rate = v; }
    int32_t BoxLv() const { return boxLv; }
    void SetBoxLv(int32_t v) { boxLv = v; }
    Config::ValueSourceType ValueSourceType() const { return valueSourceType; }
    void SetValueSourceType(Config::ValueSourceType v) { valueSourceType = v; }
    Config::ConsumableType ConsumableType() const { return consumableType; }
    void SetConsumableType(Config::ConsumableType v) { consumableType = v; }
    bool IsRange() const { return isRange; }
    void SetIsRange(bool v) { isRange = v; }
    float MinValue() const { return minValue; }
    void SetMinValue(float v) { minValue = v; }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v) { maxValue = v; }
    int32_t Quality() const { return quality; }
    void SetQuality(int32_t v) { quality = v; }
    Config::MaterialType MatType() const { return matType; }
    void SetMatType(Config::MaterialType v) { matType = v; }
    RecordList& GotInfoParas() { return gotInfoParas; }
    bool IsRoamExclusive() const { return isRoamExclusive; }
    void SetIsRoamExclusive(bool v) { isRoamExclusive = v; }
    bool IsBattleReward() const { return isBattleReward; }
    void SetIsBattleReward(bool v) { isBattleReward = v; }
    Config::CardTicketType CurCardTicketType() const { return curCardTicketType; }
    void SetCurCardTicketType(Config::CardTicketType v) { curCardTicketType = v; }
    bool HasGetReward() const { return hasGetReward; }
    void SetHasGetReward(bool v) { hasGetReward = v; }
    const std::vector<Config::EquipTag>& EquipTags() const { return equipTags; }

    // sp is the stand point used unless the row names its own.
    void Init(const Config::RewardData& row, Config::StandPoint sp);
    // A request of a sect kind turns into renown for a player without a sect.
    void Init(const Config::RewardPara& para);
    // Puts the icon sprite into the resource manager's cache.
    void SetIcon();
    std::string GetIconPath() const;
    // The whole amount a grant gives now: a new roll of a ranged amount, or the player's value for a
    // derived one (which also keeps the roll in Value as the multiplier).
    double GetRewardValue();

    // Grants the reward to c, or to the current player when c is null. hasCreatedReward: the amount is
    // Value as it stands; isHangReward: herb and elixir ages come from the quality; needSave: bag
    // additions save the game; cloudGameRewardAttrPara: what an ExpIncSpeed reward applies instead.
    virtual engine::Task<> GetReward(CharacterLogic* c, bool hasCreatedReward, bool isHangReward,
                                     bool needSave, const AttributePara* cloudGameRewardAttrPara);
    // The item into the current player's bag with its record; a refused item leaves none.
    engine::Task<> AddRewardToBag(std::shared_ptr<ItemLogic> item, std::string rewardDesc, bool needSave);
    // A record of a bag item, when its row has an icon.
    engine::Task<> SetRewardInfoParaHelp(std::shared_ptr<ItemLogic> item, std::string rewardDesc,
                                         std::string count);
    engine::Task<> SetGotRewardInfo(double v, bool hasCreateReward);

    // Empty when the amount rounds below 0.1 in size. Without hasCreatedReward the amount is rolled anew.
    std::string GetRewardDesc(bool hasCreatedReward, double count);
    std::string GetRewardName() const;
    // The idle-reward list's text.
    std::string GetHangRewardDesc();

    virtual void Serialize(engine::save::Archive& ar);

private:
    // The description of an amount n that a grant gave.
    std::string DescOf(double n) const;
    bool IsExpBySpeed() const;
    void Record(double v, const std::string& desc);
    // False when the bag refused the item.
    bool AddToBag(const std::shared_ptr<ItemLogic>& item, const std::string& rewardDesc, bool needSave);
    void RecordBagItem(const ItemLogic& item, const std::string& rewardDesc, const std::string& count);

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
    RecordList gotInfoParas;
    bool isRoamExclusive = false;
    bool isBattleReward = false;
    std::vector<Config::EquipTag> equipTags;
    Config::CardTicketType curCardTicketType{};
    bool hasGetReward = false;
};

}  // namespace Halvoran
