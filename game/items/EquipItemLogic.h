#pragma once
// An equipment (a magic treasure) in the player's bag, also the class of super equipment. While carried
// its buffs modify the player's attributes (some only in one weather) and its special rewards switch on
// special effects; a usable one is used up once for its rewards; one can be refined into the home,
// whose herb areas it defines, and upgraded once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct EquipItemData;
enum class EquipType : int;
enum class SEEntryConditionType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class BuffLogic;
class CharacterLogic;
class SEquipEntryLogic;
class SpecialRewardLogic;

class EquipItemLogic : public HasSameAttrItemLogic {
public:
    EquipItemLogic() = default;

    std::vector<std::shared_ptr<BuffLogic>>& Buffs() { return buffs; }
    const std::vector<std::shared_ptr<BuffLogic>>& Buffs() const { return buffs; }
    Config::EquipType EquipType() const { return equipType; }
    void SetEquipType(Config::EquipType value) { equipType = value; }
    std::vector<int32_t>& AreaIds() { return areaIds; }
    const std::vector<int32_t>& AreaIds() const { return areaIds; }
    bool IsRefine() const { return isRefine; }
    void SetIsRefine(bool value) { isRefine = value; }
    bool IsSuperEquip() const { return isSuperEquip; }
    void SetIsSuperEquip(bool value) { isSuperEquip = value; }
    std::vector<std::shared_ptr<SEquipEntryLogic>>& SuperEntries() { return superEntries; }
    bool IsBatchAbandon() const { return isBatchAbandon; }
    void SetIsBatchAbandon(bool value) { isBatchAbandon = value; }
    std::vector<std::shared_ptr<Halvoran::SpecialRewardLogic>>& SpecialRewardLogic() {
        return specialRewardLogic;
    }
    bool HasTriggerSpEffect() const { return hasTriggerSpEffect; }
    void SetHasTriggerSpEffect(bool value) { hasTriggerSpEffect = value; }
    int32_t PreEffectWeatherId() const { return preEffectWeatherId; }
    bool Used() const { return used; }
    void SetUsed(bool value) { used = value; }
    bool SpecailRewardTakeEffectAfterUsed() const { return specailRewardTakeEffectAfterUsed; }
    void SetSpecailRewardTakeEffectAfterUsed(bool value) { specailRewardTakeEffectAfterUsed = value; }
    int32_t UpgradeTimes() const { return upgradeTimes; }
    void SetUpgradeTimes(int32_t value) { upgradeTimes = value; }

    using ItemLogic::Init;
    using ItemLogic::Use;
    void Init(const Config::EquipItemData& itemData);
    // Rebuilds description, areas, buffs, rewards, super entries and special rewards from a row.
    void SetEffect(const Config::EquipItemData& itemData);
    void SetReward(const Config::EquipItemData& data);
    // Switches the buffs (a weather-bound one only in its weather) and the special effects on c. A bag
    // piece carries its buffs and its special effects only while c wears it (lists it in EquipLogics);
    // effects that wait for use follow `used` instead, so they start when the piece is used up. A
    // weather-bound buff is switched off only if it is on. The last two flags are accepted and ignored.
    void TakeEffect(CharacterLogic* c, bool isOn, bool isInit = false,
                    bool onlyTakeEffectSuperEffect = false);
    // Whether a switch now reaches the special effects, wearing aside: not once triggered, and only after
    // use when so marked.
    bool CanSwitchSpecialEffects() const;
    // Grants the use rewards that pass their rate draw and shows what was received.
    engine::Task<> GetReward(CharacterLogic* c);
    std::string GetDesc();
    void Refine();
    void DirectRefine();
    void ResetRefine();
    void Upgrade();
    // The herb areas 1 to 9 not yet provided, in order.
    std::vector<int32_t> GetAreaCanAdd() const;
    void ResetEffect();
    void ResetSuperReward();
    // Feeds an increase v of one kind of progress to the entries that count it and grants what they
    // earned; true when some entry paid out. Nothing for an ordinary equipment.
    bool RefreshSuperEntryCondition(double v, Config::SEEntryConditionType type);
    // Whether progress of kind judge feeds an entry of kind aim: clicks feed both click kinds.
    static bool JudgeCanRefreshCondition(Config::SEEntryConditionType aim,
                                         Config::SEEntryConditionType judge);
    // Grants the rewards of entry row entryId of this piece's row rate times, each row reward by its rate.
    void GetSuperEntryReward(int32_t entryId, int32_t rate);
    // Advances the click windows of the ClickCountInYears entries.
    void RefreshSuperEntryDuraYear(float y);

    float GetEvalutionValue(bool isCon) override;
    void Use() override;
    void Load() override;
    void Abandon() override;
    float GetEvalutionArrorValue() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    // The row this equipment is rebuilt from: the super-equipment row or the equipment row.
    std::shared_ptr<const Config::EquipItemData> OwnRow() const;
    bool IsWornBy(CharacterLogic& c) const;
    void SwitchBuffs(CharacterLogic& c, bool isOn);
    void FinishResetRefine();

    std::vector<std::shared_ptr<BuffLogic>> buffs;
    Config::EquipType equipType{};
    std::vector<int32_t> areaIds;
    bool isRefine = false;
    bool isSuperEquip = false;
    std::vector<std::shared_ptr<SEquipEntryLogic>> superEntries;
    bool isBatchAbandon = false;
    std::vector<std::shared_ptr<Halvoran::SpecialRewardLogic>> specialRewardLogic;
    bool hasTriggerSpEffect = false;
    int32_t preEffectWeatherId = 0;
    bool used = false;
    bool specailRewardTakeEffectAfterUsed = false;
    int32_t upgradeTimes = 0;
};

}  // namespace Halvoran
