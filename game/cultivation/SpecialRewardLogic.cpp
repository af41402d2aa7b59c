/*
 * Holds one special reward copied from its config row and applies it to the player or takes it
 * back. TakeEffect picks the case by type: flags follow isOn, sums move up or down by the reward's
 * amount, and limits are overwritten or put back to a fixed off value. A sum is undone by
 * subtracting the same amount, so each switching on needs one switching off with unchanged values.
 * That is why the object saves its own copy of them and does not read the row again.
 */
#include "game/cultivation/SpecialRewardLogic.h"

#include <algorithm>
#include <any>
#include <cstdint>

#include "config/model/SpecialRewardData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/ProfileMgr.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::Config {

// The row parts are kept by value with the effect, so a loaded effect switches off what it switched on.
static void SerializeValue(engine::save::Archive& ar, WeatherPowerPart& part) {
    ar.Field("WeatherType", part.WeatherType);
    ar.Field("Power", part.Power);
}

static void SerializeValue(engine::save::Archive& ar, RewardMoneyGotEquipPart& part) {
    ar.Field("GetEquipQuality", part.GetEquipQuality);
    ar.Field("RewardCoinCount", part.RewardCoinCount);
}

}  // namespace Halvoran::Config

namespace Halvoran {

using Config::SpecialRewardType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
// What the reward gives the first pet.
constexpr double kCurPetExp = 300;

// Every amount is copied whatever the type is; TakeEffect then reads just the ones its case needs.
void SpecialRewardLogic::Init(const Config::SpecialRewardData& data) {
    sRewardType = data.SpecialType;
    multiplicity = data.Multiplicity;
    tenthsRate = data.TenthsRate;
    lowHealthLimit = data.LowHealthLimit;
    treeCulAddYear = data.TreeCulAddYear;
    treeEventTriYear = data.TreeEventTriYear;
    tabuLimit = data.TabuLimit;
    curValue = data.Value;
    weatherPowerParts = data.WeatherPowerParts;
    rewardMoneyGotEquipParts = data.RewardMoneyGotEquipList;
}

void SpecialRewardLogic::TakeEffect(CharacterLogic* c, bool isOn) {
    // The cast gives null for a null pointer and for a character that is not the player, and
    // either way nothing happens.
    auto* player = dynamic_cast<PlayerLogic*>(c);
    if (!player) return;
    // With a curValue of 5, a sum of 10 becomes 15 when switched on and 10 again when switched
    // off.
    const int sign = isOn ? 1 : -1;
    PlayerLogic& p = *player;
    switch (sRewardType) {
        case SpecialRewardType::SkipSurvive:
            // Inverted: while the reward is on, SelectMatPanel leaves out the trial and takes the
            // materials itself.
            p.SetIsShowSurvive(!isOn);
            break;
        case SpecialRewardType::ClicksPerYear:
            p.SetCPYMultiplicity(p.CPYMultiplicity() + sign * multiplicity);
            break;
        case SpecialRewardType::DontNeedMat:
            // SelectMatPanel reads this flag: while it is set, no materials are listed and none
            // are missing.
            p.SetDontNeedMat(isOn);
            break;
        case SpecialRewardType::TenthsOfExp:
            p.SetIncTenthsOfExp(p.IncTenthsOfExp() + sign * tenthsRate);
            break;
        case SpecialRewardType::TreeHealthLowLimit:
            // The limits are overwritten, not summed: the last reward switched on counts, and
            // switching off gives the fixed off value whatever stood there before.
            p.SetTreeLowLimit(isOn ? lowHealthLimit : 0);
            break;
        case SpecialRewardType::TreeCultivateAdd:
            p.SetTreeCultivateAdd(isOn ? treeCulAddYear : 0);
            break;
        case SpecialRewardType::AutoPestAndWater:
            p.SetIsAutoPestAndWater(isOn);
            break;
        case SpecialRewardType::TreeEventTriYear:
            // Off is -1 for this year and for the tabu limit below, not the 0 of the two tree
            // values above.
            p.SetTreeEventTriYear(isOn ? treeEventTriYear : -1);
            break;
        case SpecialRewardType::TabuLimit:
            p.SetAimTabuLimit(isOn ? tabuLimit : -1);
            break;
        case SpecialRewardType::GetExtraSacrifice:
            p.SetExtraSacrificeRate(p.ExtraSacrificeRate() + sign * curValue);
            break;
        case SpecialRewardType::ReduceSacrificeCost:
            p.SetReduceSacrificeCost(p.ReduceSacrificeCost() + sign * curValue);
            break;
        case SpecialRewardType::DoubleEdge:
            p.SetHasDoubleEdge(isOn);
            break;
        case SpecialRewardType::ClickWithMoney:
            p.SetClickWithMoney(p.ClickWithMoney() + sign * curValue);
            break;
        case SpecialRewardType::GetFish:
            p.SetSpTalentGetFishCount(p.SpTalentGetFishCount() + sign * curValue);
            break;
        case SpecialRewardType::GetXianFish:
            p.SetSpTalentGetXianFishCount(p.SpTalentGetXianFishCount() + sign * curValue);
            break;
        case SpecialRewardType::ShopDiscount:
            // A rate of 0 or less could not be divided out again, so it never applies.
            if (curValue > 0) {
                // The value is a percentage of the price factor: 80 gives a rate of 0.8, which
                // takes a factor of 1 to 0.8 and, divided out, back to 1. Rates multiply, so
                // several rewards stack and may be switched off in any order, up to float
                // rounding.
                float rate = curValue / 100;
                p.SetShopDiscount(isOn ? p.ShopDiscount() * rate : p.ShopDiscount() / rate);
            }
            break;
        case SpecialRewardType::BlockMadForever:
            p.SetBlockMadForever(isOn);
            break;
        case SpecialRewardType::Missed:
            p.SetMissed(isOn);
            break;
        case SpecialRewardType::PhoenixNirvana:
            // The count may already be down to 0 when the reward is switched off; the clamp then
            // keeps it at 0 and not at -1.
            p.SetPhoenixNirvanaCount(std::max(0, p.PhoenixNirvanaCount() + sign));
            break;
        case SpecialRewardType::WeatherChange:
            ChangeWeatherPower(p, sign);
            break;
        case SpecialRewardType::BlockMadOnce:
            p.SetCanBlockMadTime(std::max(0, p.CanBlockMadTime() + sign));
            break;
        case SpecialRewardType::AddLeftIncarnationTalentCount:
        case SpecialRewardType::AddRightIncarnationTalentCount:
            // Both types share one case because the combined flag depends on both counts.
            if (sRewardType == SpecialRewardType::AddLeftIncarnationTalentCount)
                p.SetHasLeftIncarnationTalentCount(p.HasLeftIncarnationTalentCount() + sign);
            else
                p.SetHasRightIncarnationTalentCount(p.HasRightIncarnationTalentCount() + sign);
            // Worked out anew after each change: left 1 and right 0 give false, a right one added
            // gives true, and losing the last one on either side turns it off again.
            p.SetHasTriggeredIncarnationEffect(p.HasLeftIncarnationTalentCount() >= 1 &&
                                               p.HasRightIncarnationTalentCount() >= 1);
            break;
        case SpecialRewardType::RewardMoneyGotEquip:
            ChangeEquipRewardMoney(p, isOn);
            break;
        case SpecialRewardType::TamePetDirect:
            p.SetCanTamePetDirect(isOn);
            break;
        case SpecialRewardType::AddCurPetExp:
            // A gift, not a standing effect: switching off feeds the pet as switching on does.
            if (!p.Pets().empty() && p.Pets().front()) p.Pets().front()->AddExp(kCurPetExp);
            break;
        case SpecialRewardType::GetSuperBoxWithCatchPets:
            p.SetCanGetSuperBoxWithCatchPet(isOn);
            break;
        case SpecialRewardType::CantDeadInOneThousandYears:
            p.SetCantDeadOneThouandYears(isOn);
            p.SetLeftTimeInfluencedByBuMieZhu(p.LeftTimeInfluencedByBuMieZhu() + sign * kThousandYears);
            break;
        // The -1 travels as an int32_t inside std::any, so the receiver has to cast to exactly
        // that type.
        case SpecialRewardType::SwitchToRandWeather:
            // Either way the main window moves to another weather.
            if (HotFix::CoreHotFix::UI)
                HotFix::CoreHotFix::UI->SendUIMessage("MainWndChangeEnv", std::any(int32_t{-1}));
            break;
        case SpecialRewardType::AddPetEffect:
            p.SetPetEffectAddValuePercent(p.PetEffectAddValuePercent() + sign * curValue);
            break;
        case SpecialRewardType::LifeTimeIncSpeedMinus:
            // Switching off takes the years away again but stops at 0 if fewer are left.
            p.SetLeftTimeInfluencedByCangEr(
                std::max(0.0f, p.LeftTimeInfluencedByCangEr() + sign * kThousandYears));
            // Listeners get the attribute as it stands after the change above, so this has to
            // follow it. Without listeners the value is not worked out.
            if (p.OnLifeTimeIncSpeed.listenerCount() > 0)
                p.OnLifeTimeIncSpeed.Invoke(p.GetCurValue(Config::AttributeType::LifeTimeIncSpeed));
            break;
        case SpecialRewardType::GetSuperBowAfterOneThousandYears:
            p.SetCanGetSuperBow(isOn);
            break;
        // These two types change nothing on the player here, and neither does a type without a
        // case.
        case SpecialRewardType::ShowRandomTalent:
        case SpecialRewardType::GetAimStandPoin:
        default:
            break;
    }
}

// Adds the reward's weights to the matching entries, or subtracts them when sign is -1. The list
// is edited in place through the reference, and a save is asked for even if no entry matched.
void SpecialRewardLogic::ChangeWeatherPower(PlayerLogic& player, int sign) {
    std::vector<Config::WeatherPowerPart>& powers = player.EnvPowerList();
    for (const Config::WeatherPowerPart& part : weatherPowerParts) {
        auto entry = std::find_if(powers.begin(), powers.end(), [&](const Config::WeatherPowerPart& p) {
            return p.WeatherType == part.WeatherType;
        });
        // A weather the player has no weight for is skipped.
        if (entry != powers.end()) entry->Power += sign * part.Power;
    }
    ProfileMgr::RequestSave();
}

// Keeps one summed coin amount per equipment quality. Rewards of 100 and 50 for the same quality
// make 150; switching off the first leaves 50, and switching off the second reaches 0 and removes
// the entry.
void SpecialRewardLogic::ChangeEquipRewardMoney(PlayerLogic& player, bool isOn) {
    auto& coins = player.GetEquipRewardMoneyDic();
    for (const Config::RewardMoneyGotEquipPart& part : rewardMoneyGotEquipParts) {
        auto entry = coins.find(part.GetEquipQuality);
        if (isOn) {
            if (entry == coins.end())
                coins[part.GetEquipQuality] = part.RewardCoinCount;
            else
                entry->second += part.RewardCoinCount;
            continue;
        }
        // Without an entry there is nothing to take back, and none is created with a negative
        // amount.
        if (entry == coins.end()) continue;
        entry->second -= part.RewardCoinCount;
        if (entry->second <= 0) coins.erase(part.GetEquipQuality);
    }
}

// The strings name the values in the archive, so they have to stay as they are, odd spelling
// included, for stored effects to find their values again.
void SpecialRewardLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("sRewardType", sRewardType);
    ar.Field("multiplicity", multiplicity);
    ar.Field("tenthsRate", tenthsRate);
    ar.Field("lowHealthLimit", lowHealthLimit);
    ar.Field("treeCulAddYear", treeCulAddYear);
    ar.Field("treeEventTriYear", treeEventTriYear);
    ar.Field("tabuLimit", tabuLimit);
    ar.Field("curValue", curValue);
    ar.Field("weatherPowerParts", weatherPowerParts);
    ar.Field("rewardMoneyGotEquipParts", rewardMoneyGotEquipParts);
    ar.Field("petEffectAddPercent", petEffectAddPercent);
    ar.Field("specailRewardTakeEffectAfterUsed", specailRewardTakeEffectAfterUsed);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SpecialRewardLogic, "SpecialRewardLogic")
