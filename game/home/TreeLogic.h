#pragma once
// The player's spirit tree: health with its weak and dead bands, the taboo value, the states that set
// how much health a year brings (some of them timed), the reward cycle and the level that sets the slots
// and the costs. One per player, saved with the player and carried into the next life; the buried items,
// slots and notes live on the player.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/TreeEnums.h"
#include "engine/core/Signal.h"
#include "engine/save/OrderedMap.h"
#include "game/home/TreeHealthState.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct TreeData;
}

namespace Halvoran {

class ItemLogic;
using Config::TreeStateType;

class TreeLogic {
public:
    TreeLogic() = default;
    virtual ~TreeLogic() = default;

    int32_t Id() const { return id; }
    // The kind only; nothing is read from its row until the next change.
    void SetId(int32_t v) { id = v; }
    float TabuLimit() const { return tabuLimit; }
    float CurTabuValue() const { return curTabuValue; }
    // Capped at the limit, 0 below 1; raises OnTabu.
    void SetCurTabuValue(float v);
    float HealthValue() const { return healthValue; }
    float WeaknessValue() const { return weaknessValue; }
    float CurHealth() const { return curHealth; }
    // Capped at the maximum, 0 below 1; sets the health state it calls for.
    void SetCurHealth(float v);
    float ChangeTreeHealthSpeed() const { return changeTreeHealthSpeed; }
    int32_t Lv() const { return lv; }
    const std::string& Name() const { return name; }
    int32_t SlotCount() const { return slotCount; }
    float Duration() const { return duration; }
    void SetDuration(float v) { duration = v; }
    double RepairNeed() const { return repairNeed; }
    float UpgradeNeed() const { return upgradeNeed; }
    int32_t SlotQuality() const { return slotQuality; }
    // Years left of each timed state, in the order the countdowns were first set.
    const engine::OrderedMap<TreeStateType, float>& StateDuration() const { return stateDuration; }
    bool Inited() const { return inited; }
    // Health states stand first.
    const std::vector<TreeStateType>& StateTypes() const { return stateTypes; }
    bool IsDry() const { return isDry; }
    void SetIsDry(bool v) { isDry = v; }
    bool HasPest() const { return hasPest; }
    void SetHasPest(bool v) { hasPest = v; }

    // Raised with the taboo value and its limit after every write; not saved.
    engine::Signal<float, float> OnTabu;

    // Plants a tree of the kind; a kind without a row is logged and leaves the tree unplanted.
    void Init(int32_t treeId);
    // Rebuilds what a save does not settle: the picture, the health state and the speed.
    void Load();

    void SetStateByHealth(float v);
    TreeHealthState GetCurHealthState() const;
    // Adds a state in place of the one it conflicts with; a present state changes nothing.
    void SetState(TreeStateType t);
    // Refreshes the window and the speed even when the state is absent.
    void RemoveState(TreeStateType t);
    TreeStateType GetConflictState(TreeStateType t) const;
    static bool IsBaseState(TreeStateType t);
    // Every recomputation restarts the present timed states at their full duration.
    void SetChangeSpeed();
    float GetStateSpeedHelp(const Config::TreeData& row, TreeStateType t);
    void SetStateDuration(TreeStateType t, float years);
    void RefreshStateDuration(float years);
    void ChangeHealth(float years);
    float GetCurChangeHealthSpeed() const { return changeTreeHealthSpeed; }

    // Held at the player's aimed value when one is set; a loss never takes it below 0.
    void ChangeTabuValue(float change);
    // Restores the taboo value for the player's cultivation experience.
    void RepairTabu();
    // Benefit, OverQua and OverCount from what lies buried in the player's slots.
    void SetSlotState();
    bool JudgeBenefit(const std::vector<std::shared_ptr<ItemLogic>>& items) const;
    void Water();
    void Deinsectization();
    // Restarts the reward cycle and grants one weighted reward of the row.
    void TriggerDurationEffect();
    // Raises the level for the player's lifetime.
    void Upgrade();
    // Costs, slot quality and slot count from the current level's row, then the player's slots.
    void SetLvEffect();
    std::string GetUpgradeInfo() const;
    std::string GetIconNameByHealth() const;
    void SetIconByHealth();

    virtual void Serialize(engine::save::Archive& ar);

private:
    // The row of the tree's kind; null (logged when the table is missing) without one.
    std::shared_ptr<Config::TreeData> Row() const;
    // Health capped at the maximum, 0 below 1, then the state it calls for.
    void StoreHealth(float v);

    int32_t id = 0;
    float tabuLimit = 100;
    float curTabuValue = 100;
    float healthValue = 0;
    float weaknessValue = 0;
    float curHealth = 0;
    float changeTreeHealthSpeed = 0;
    int32_t lv = 0;
    std::string name;
    int32_t slotCount = 1;
    float duration = 1000;
    double repairNeed = 0;
    float upgradeNeed = 0;
    int32_t slotQuality = 0;
    engine::OrderedMap<TreeStateType, float> stateDuration;
    bool inited = false;
    std::vector<TreeStateType> stateTypes;
    bool isDry = false;
    bool hasPest = false;
};

}  // namespace Halvoran
