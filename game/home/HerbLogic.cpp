/*
 * A herb ages up to the limit of its quality, then waits there until a random roll lifts it to the
 * next quality and a new limit. Quality drives the rest: after it changes, SetUpgradeLimit must
 * fetch the new limit before an age is set, and SetBuffs must rebuild the effects. Age and limit
 * changes go out as events, which open views listen to. Using a herb applies its effects, while
 * spending it as an ingredient does not.
 */
#include "game/home/HerbLogic.h"

#include <algorithm>
#include <any>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/archery/BowFragEventController.h"
#include "game/character/BuffLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::ItemQuality;

namespace {

constexpr float kMaxUpgradeRate = 0.1f;
constexpr float kPlantedUpgradeRate = 0.01f;
// Serves both as the chance a new quality starts with and as the amount each failed roll adds.
constexpr float kBaseUpgradeRate = 0.001f;
// The age limit for a quality that has no row in the quality table.
constexpr float kNoLadderLimit = 1000;
// While the archery event is pending, herbs keep only this share of their growth.
constexpr float kArcheryGrowShare = 0.34f;

std::vector<Config::ElementType> OneRandomElement() {
    return ItemEnum::GetRandomEnum<Config::ElementType>(1);
}

}  // namespace

HerbLogic::HerbLogic() = default;

// Up to Orange the age stops exactly at upgradeLimit: with a limit of 100, 99.5 plus 1 is stored
// as 100. Landing on the limit itself is what makes the test in Grow come true next time. Higher
// qualities have no ceiling here. The floor of 1 is applied last and so wins over a smaller limit.
void HerbLogic::SetCurLv(float value) {
    if (value >= upgradeLimit && quality <= ItemQuality::Orange) value = upgradeLimit;
    if (value < 1) value = 1;
    curLv = value;
    OnLv.Invoke(curLv);
}

void HerbLogic::SetUpgradeRate(float value) {
    upgradeRate = std::min(value, kMaxUpgradeRate);
}

// Listeners are called even when the flag has not changed, and Grow comes through here on each
// call, so they must bear repeats.
void HerbLogic::SetIsLimit(bool value) {
    isLimit = value;
    OnLimit.Invoke(isLimit);
}

void HerbLogic::Init(const Config::HerbData& row) {
    ItemLogic::Init(row);
    type = Config::ItemType::Herb;
    quality = ItemQuality::White;
    eles = OneRandomElement();
    SetBuffs(&row);
    SetUpgradeLimit();
    SetCurLv(1);
    // Has to stay last: SetUpgradeLimit resets the rate to 0.001, and a planted herb is to start
    // at 0.01.
    upgradeRate = kPlantedUpgradeRate;
}

// Makes a random herb already grown to an age between min and max. With no row to draw it returns
// false before anything in the herb has changed.
bool HerbLogic::Init(float min, float max) {
    std::shared_ptr<Config::HerbData> row = ConfigDataMgr::GetRandHerbData();
    if (!row) {
        engine::Log::Error("HerbLogic: the herb table has no herb to draw");
        return false;
    }
    ItemLogic::Init(*row);
    type = Config::ItemType::Herb;
    eles = OneRandomElement();
    SetHerbByYear(engine::Random::Range(min, max));
    return true;
}

// The order matters: the age is clamped against upgradeLimit, so setting it before the new limit
// is fetched would cut it to the old quality's limit.
void HerbLogic::SetHerbByYear(float years) {
    quality = ConfigDataMgr::GetHerbQualityByYear(years);
    SetUpgradeLimit();
    SetCurLv(years);
    SetBuffs();
}

// Growth and rolling never share a call. The limit is judged before the years are added, so a herb
// that reaches it now makes its first roll on the next call, and years passed in while it waits
// are not added.
void HerbLogic::Grow(float years, Config::ElementType) {
    SetIsLimit(curLv >= upgradeLimit && quality < ItemQuality::Red);
    if (!isLimit) {
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (player && player->HasTriggerArchery() && !player->HasFinishedArcheryEvent()) {
            engine::Log::Debug("灵草生长速度-66%");
            years *= kArcheryGrowShare;
        }
        SetCurLv(curLv + years);
        return;
    }
    // Each failure raises the chance by 0.001. From 0.001 it would take 99 failures to reach the
    // ceiling of 0.1, after which it stays at one in ten.
    if (engine::Random::value() < upgradeRate) {
        // isLimit is only set below Red, so this step cannot go past Red.
        quality = static_cast<ItemQuality>(static_cast<int>(quality) + 1);
        SetUpgradeLimit();
        Toast(Text::Format(GameText::GS("[HerbLogic.9a189e5c7aea3f043ac8ec2d66378aae]").c_str(),
                           Text::Arg(Name()), Text::Arg(ItemEnum::GetItemQualityName(quality))),
              true);
        SetBuffs();
        Post("HomeWndSetQualityRim", std::any(std::static_pointer_cast<HerbLogic>(weak_from_this().lock())));
    } else {
        upgradeRate = std::min(upgradeRate + kBaseUpgradeRate, kMaxUpgradeRate);
    }
}

// Takes the quality straight from the summed age, with no waiting at the limit and no roll. Red
// and above have nothing further to gain and just add the years.
void HerbLogic::GrowWithoutLimit(float years) {
    if (quality >= ItemQuality::Red) {
        SetCurLv(curLv + years);
        return;
    }
    const ItemQuality before = quality;
    SetHerbByYear(curLv + years);
    // A herb lifted above its age by a lucky rise keeps that quality: herbs never fall in quality.
    if (quality < before) {
        // SetHerbByYear has already set the limit and effects of the lower quality, so both are
        // rebuilt for the one put back.
        quality = before;
        SetUpgradeLimit();
        SetBuffs();
    }
}

// More than a query: it stores the answer and fires OnLimit.
bool HerbLogic::JudgeIsLimit() {
    SetIsLimit(curLv >= upgradeLimit && quality < ItemQuality::Red);
    return isLimit;
}

void HerbLogic::SetUpgradeLimit() {
    // A new quality starts its chance over. A caller wanting another rate must set it after this
    // call.
    upgradeRate = kBaseUpgradeRate;
    const Config::HerbQualityData* step = ConfigDataMgr::GetHerbQualityDataByQua(quality);
    upgradeLimit = step ? step->LvLimit : kNoLadderLimit;
}

// Takes the effects of the first entry whose quality equals the herb's, so quality must be set
// beforehand. A null row or a quality without an entry leaves the herb with no effects.
void HerbLogic::SetBuffs(const Config::HerbData* row) {
    buffs.clear();
    rewards.clear();
    if (!row) return;
    auto effects = std::find_if(row->Buffs.begin(), row->Buffs.end(),
                                [this](const Config::HerbBuffData& b) { return b.Quality == quality; });
    if (effects == row->Buffs.end()) return;
    BuildEffects(effects->Buffs, effects->Rewards, buffs, rewards);
}

void HerbLogic::SetBuffs() {
    buffs.clear();
    std::shared_ptr<Config::HerbData> row = ConfigDataMgr::GetHerbDataById(id);
    SetBuffs(row.get());
}

void HerbLogic::TakeEffect(CharacterLogic* character) {
    if (!character) return;
    for (const auto& buff : buffs)
        if (buff) buff->TakeEffect(character, true);
    // Forget starts the reward without waiting for it, so it may still be running when this method
    // returns.
    for (const auto& reward : rewards)
        if (reward) reward->GetReward(character, false, false, true, nullptr).Forget();
}

void HerbLogic::Use() {
    TakeEffect(PlayerLogic::Current().get());
    Toast(Text::Format(GameText::GS("[HerbLogic.7f597487f3834799047d60df728c780a]").c_str(),
                       Text::Arg(Name()), Text::Arg(GetEffectInfo())),
          true);
    ItemLogic::Use();
}

// Spends the herb without TakeEffect. The shared pointer taken here keeps the herb alive until the
// method ends, even if the bag held the last other one.
void HerbLogic::CostHerb() {
    ItemLogic::Use();
    // The player's bag holds the herb through a shared pointer; a loose herb has nothing to leave.
    std::shared_ptr<ItemLogic> self = weak_from_this().lock();
    BowFragEventController::Raise(BowFragEventController::kHerbFrag, Quality());
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current(); player && self)
        player->RemoveItem(self);
}

// Only a herb owned by a shared pointer can enter the bag; for any other, lock() gives null and
// nothing is added.
void HerbLogic::Harvest() {
    std::shared_ptr<ItemLogic> self = weak_from_this().lock();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current(); player && self)
        player->AddItem(self, false, true, true);
    Post("AirBagRefreshSlotInfo");
}

// Effects are rebuilt from the current table row, replacing the buffs read from the save, so table
// changes reach old saves.
void HerbLogic::Load() {
    ItemLogic::Load();
    buffs.clear();
    rewards.clear();
    std::shared_ptr<Config::HerbData> row = ConfigDataMgr::GetHerbDataById(id);
    SetBuffs(row.get());
}

std::string HerbLogic::GetTags() const {
    std::string text;
    for (std::size_t i = 0; i < eles.size(); ++i) {
        if (i > 0) text += "，";
        text += ItemEnum::GetElementTypeName(eles[i]);
    }
    return text;
}

std::string HerbLogic::GetEffectInfo() const {
    if (buffs.empty() && rewards.empty()) return GameText::GS("[HerbLogic.6c0045155bcae122dadb1a23f46347ba]");
    return JoinEffectDescs(buffs, rewards);
}

// Each line ends in a break, so the reward text that GetDescription appends starts on its own
// line.
std::string HerbLogic::GetBuffDesc() const {
    std::string text;
    for (const auto& buff : buffs)
        if (buff) text += buff->GetDesc(true) + "\n";
    return text;
}

std::string HerbLogic::GetDescription() {
    std::string text = ItemLogic::GetDescription();
    if (!text.empty()) text += "\n";
    if (!buffs.empty() || !rewards.empty())
        text +=
            GameText::GS("[HerbLogic.dc177dabd84a3da2f3eec58a32298115]") + GetBuffDesc() + GetRewardDesc();
    return text;
}

float HerbLogic::GetEvalutionValue(bool isCon) {
    return evaHelpValue * ConfigDataMgr::GetItemCostByYears(curLv, isCon);
}

// Rewards are not written here, because Load builds them again from the table. The field names are
// the keys in the save, so renaming one loses its value in existing saves.
void HerbLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("curLv", curLv);
    ar.Field("eles", eles);
    ar.Field("buffs", buffs);
    ar.Field("upgradeLimit", upgradeLimit);
    ar.Field("upgradeRate", upgradeRate);
    ar.Field("isLimit", isLimit);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::HerbLogic, "HerbLogic")
