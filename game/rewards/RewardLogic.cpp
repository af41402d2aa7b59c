#include "game/rewards/RewardLogic.h"

#include <algorithm>
#include <cmath>

#include "config/model/RewardData.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/rewards/RewardInfoPara.h"

namespace Halvoran {

namespace {

// Materials come in whole stacks, so their range is rolled over whole numbers.
double Roll(Config::RewardType type, float min, float max) {
    if (type == Config::RewardType::Material)
        return engine::Random::Range(static_cast<int>(min), static_cast<int>(max) + 1);
    return engine::Random::Range(min, max);
}

}  // namespace

void RewardLogic::Init(const Config::RewardData& row, Config::StandPoint sp) {
    rewardType = row.RewardType;
    value = row.Value;
    isRange = row.IsRange;
    minValue = row.ValueRange.x;
    maxValue = row.ValueRange.y;
    if (isRange) value = Roll(rewardType, minValue, maxValue);
    maxLv = row.MaxLv;
    minLv = row.MinLv;
    attrType = row.AttrType;
    isPer = row.IsPer;
    standPoint = row.GetAimStandPointType ? row.AimStandPointType : sp;
    isInfByAttr = row.IsInfByAttr;
    infAttr = row.InfAttr;
    chaAttrType = row.ChaAttrType;
    isMultiply = row.IsMultiply;
    rate = row.Rate;
    boxLv = static_cast<int32_t>(row.BoxLv);
    valueSourceType = row.ValueSourceType;
    consumableType = row.ConsumableType;
    minYear = row.MinYear;
    maxYear = row.MaxYear;
    matType = row.MaterialType;
    quality = static_cast<int32_t>(row.Quality);
    isRoamExclusive = row.IsRoamExclusive;
    isBattleReward = row.IsBattleReward;
    if (isRoamExclusive) equipTags.push_back(Config::EquipTag::RoamSpecial);
    if (isBattleReward) equipTags.push_back(Config::EquipTag::Trophy);
    for (Config::EquipTag tag : row.Tags)
        if (std::find(equipTags.begin(), equipTags.end(), tag) == equipTags.end()) equipTags.push_back(tag);
    curCardTicketType = row.CurCardTicketType;
}

// Granting by kind comes with the reward model; until then a grant gives nothing and records nothing.
engine::Task<> RewardLogic::GetReward(CharacterLogic*, bool, bool, bool, const AttributePara*) { co_return; }

// The reward texts come with the reward model.
std::string RewardLogic::GetRewardDesc(bool, double) { return std::string(); }

void RewardLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("rewardType", rewardType);
    ar.Field("value", value);
    ar.Field("minLv", minLv);
    ar.Field("maxLv", maxLv);
    ar.Field("attrType", attrType);
    ar.Field("minYear", minYear);
    ar.Field("maxYear", maxYear);
    ar.Field("isPer", isPer);
    ar.Field("standPoint", standPoint);
    ar.Field("isInfByAttr", isInfByAttr);
    ar.Field("infAttr", infAttr);
    ar.Field("chaAttrType", chaAttrType);
    ar.Field("isMultiply", isMultiply);
    ar.Field("rate", rate);
    ar.Field("boxLv", boxLv);
    ar.Field("valueSourceType", valueSourceType);
    ar.Field("consumableType", consumableType);
    ar.Field("isRange", isRange);
    ar.Field("minValue", minValue);
    ar.Field("maxValue", maxValue);
    ar.Field("quality", quality);
    ar.Field("matType", matType);
    ar.Field("gotInfoParas", gotInfoParas);
    ar.Field("isRoamExclusive", isRoamExclusive);
    ar.Field("isBattleReward", isBattleReward);
    ar.Field("equipTags", equipTags);
    ar.Field("curCardTicketType", curCardTicketType);
    ar.Field("hasGetReward", hasGetReward);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RewardLogic, "RewardLogic")
