/*
 * Turns a duel item's config row into effect objects and applies them to a character. Init fills
 * one list per kind of effect, and the later calls each run their own lists: held buffs on
 * obtaining, rewards with use-buffs and special buffs on use, and special effects on their own
 * call. Init has to come first, because on empty lists those calls change nothing. The special
 * effect's own code stands here too and passes a signed amount on to the character.
 */
#include "game/battle/ApoEquipLogic.h"

#include "config/tables/ApoEquipData.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/battle/ApoSpeEffectLogic.h"
#include "game/character/ApoBuffLogic.h"
#include "game/character/ApoSpecialBuffLogic.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {

namespace {

constexpr const char* kJoin = "，";

// Adds to what the list already holds, so Init should run once per object; a second run would
// double every effect.
template <typename Logic, typename Row>
void AppendBuilt(std::vector<std::shared_ptr<Logic>>& into, const std::vector<Row>& rows) {
    for (const auto& row : rows) {
        auto logic = std::make_shared<Logic>();
        logic->Init(row);
        into.push_back(logic);
    }
}

// The texts of a group joined by full-width commas, after what is already there.
template <typename Logic>
void AppendDescs(std::string& text, const std::vector<std::shared_ptr<Logic>>& group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (i > 0 || !text.empty()) text += kJoin;
        text += group[i]->GetDesc();
    }
}

}  // namespace

ApoEquipLogic::ApoEquipLogic() = default;
ApoEquipLogic::~ApoEquipLogic() = default;

void ApoEquipLogic::Init(const Config::ApoEquipData& data) {
    ItemLogic::Init(data);
    itemTypes.insert(itemTypes.end(), data.ApoItemTypes.begin(), data.ApoItemTypes.end());
    type = Config::ItemType::ApoEquip;
    count = 1;
    quality = data.Quality;
    equipType = data.EquipType;
    equipTags.insert(equipTags.end(), data.Tags.begin(), data.Tags.end());
    AppendBuilt(rewards, data.RewardData);
    AppendBuilt(buffs, data.BuffData);
    AppendBuilt(usedBuffs, data.UseBuffData);
    AppendBuilt(speEffects, data.SpeEffectDatas);
    AppendBuilt(speBuffLogics, data.ApoSpeBuffData);
}

void ApoEquipLogic::TakeEffectOnGot(CharacterLogic& c, int times) {
    for (auto& buff : buffs) buff->TakeEffect(c, true, times);
}

void ApoEquipLogic::TakeEffect(CharacterLogic& c, int times) {
    for (auto& reward : rewards) reward->GetReward(c, times);
    for (auto& buff : usedBuffs) buff->TakeEffect(c, true, times);
    for (auto& buff : speBuffLogics) buff->TakeEffect(c, true);
}

void ApoEquipLogic::SpecialTakeEffect(CharacterLogic& c, int times) {
    for (auto& effect : speEffects) effect->TakeEffect(c, true, times);
}

// Covers only what a use gives: held buffs and special effects are left out. One reward "A" and
// use-buffs "B" and "C" give "A，B，C"; with no rewards the text starts at "B", without a leading
// comma.
std::string ApoEquipLogic::GetRewardDesc() const {
    std::string text;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) text += kJoin;
        text += rewards[i]->GetDesc();
    }
    AppendDescs(text, usedBuffs);
    AppendDescs(text, speBuffLogics);
    return text;
}

void ApoSpeEffectLogic::Init(const Config::ApoSpeEffectData& data) {
    effectType = data.EffectType;
    value = data.Value;
    count = data.Count;
}

void ApoSpeEffectLogic::TakeEffect(CharacterLogic& c, bool isOn, int times) {
    // StealEquip is counted in whole items, so it takes count; the other types take value. A
    // StealEquip row with count 1 and times 3 passes 3, and a row with value 0.5 and times 2
    // passes 1, or -1 when switched off.
    const float each = effectType == Config::ApoSpeEffectType::StealEquip ? static_cast<float>(count) : value;
    const float amount = each * static_cast<float>(times);
    c.ApoSpeTakeEffect(effectType, isOn ? amount : -amount);
}

}  // namespace Halvoran
