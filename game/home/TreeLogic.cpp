/*
 * Keeps a tree's health, states, taboo value and level in step with each other. Health changes
 * pass through StoreHealth, which clamps the value and picks the matching base state. Adding or
 * removing a state ends in SetChangeSpeed, which sums the yearly speeds that ChangeHealth applies
 * later and restarts the countdowns that RefreshStateDuration runs down. A level change goes
 * through SetLvEffect, which reloads costs and slot limits, and SetSlotState then weighs the
 * player's buried items against them. The tables must be loaded before Init, and a restored tree
 * needs Load; windows are told by posted messages.
 */
#include "game/home/TreeLogic.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <stdexcept>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeData.h"
#include "config/tables/TreeLvData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kRepairedKey = "[TreeLogic.26dcd5ac97b2460c48346a0974d2d41f]";
constexpr const char* kRepairRefusedKey = "[TreeLogic.94b8af96ca02656d30bd172e124d4f8b]";
constexpr const char* kTabuLostKey = "[TreeLogic.fa47aad1781ea050401a50426414ac64]";
constexpr const char* kWateredKey = "[TreeLogic.78f971b583714ced604ae4aa07739172]";
constexpr const char* kPestsRemovedKey = "[TreeLogic.24108ecdc2f3e8b3dd2caaf10a274832]";
constexpr const char* kCycleRewardKey = "[TreeLogic.db48317f457a22f90a679f41a9c5ca4e]";
constexpr const char* kUpgradedKey = "[TreeLogic.66dbb6573a9fc756e8f13b12d95e9fd0]";
constexpr const char* kUpgradeRefusedKey = "[TreeLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kSlotQualityUpKey = "[TreeLogic.14be0e57e299d8686e727a0467e3655a]";
constexpr const char* kSlotCountUpKey = "[TreeLogic.d35ada94b5df8c705583d7ba8eab4ff3]";
// Taken off once per ChangeHealth call, however many years the call covers.
constexpr float kArcheryHealthLoss = 5;

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const Text::Arg& a, const Text::Arg& b) {
    return GameText::Format("TreeLogic", key, {a, b});
}

bool TreeTableLoaded() {
    if (ConfigDataMgr::GetTreeConfig()) return true;
    engine::Log::Error("TreeLogic: the tree table is not loaded");
    return false;
}

// The grant may wait on the bag's records; the reward and the player stay alive until it is done.
engine::Task<> Grant(std::shared_ptr<RewardLogic> reward, std::shared_ptr<PlayerLogic> player) {
    engine::Task<> grant = reward->GetReward(player.get(), false, false, true, nullptr);
    co_await grant;
}

}  // namespace

std::shared_ptr<Config::TreeData> TreeLogic::Row() const {
    if (!TreeTableLoaded()) return nullptr;
    return ConfigDataMgr::GetTreeDataById(id);
}

void TreeLogic::Init(int32_t treeId) {
    // The limit goes first because SetCurTabuValue caps at it.
    tabuLimit = 100;
    SetCurTabuValue(100);
    id = treeId;
    std::shared_ptr<Config::TreeData> row = Row();
    if (!row) {
        engine::Log::Error("TreeLogic: no tree of kind " + std::to_string(treeId) + "; nothing is planted");
        return;
    }
    // Both thresholds must be in place before the health is set: StoreHealth caps at healthValue,
    // so with the initial 0 a new tree would be stored as dead.
    healthValue = row->HealthValue;
    weaknessValue = row->WeaknessValue;
    SetCurHealth(row->HealthValue);
    lv = 1;
    name = row->Name;
    OnTabu.RemoveAllListeners();
    slotCount = 1;
    duration = row->Duration;
    // Reads the row of lv, so the level has to be 1 by now.
    SetLvEffect();
    inited = true;
}

void TreeLogic::Load() {
    // Set before the icon call, which sends the tree's picture name only for an inited tree.
    inited = true;
    SetIconByHealth();
    // Drops listeners here as in Init, so whoever wants taboo changes has to subscribe afterwards.
    OnTabu.RemoveAllListeners();
    SetStateByHealth(curHealth);
    // Needed on its own: when the saved list already holds the right health state, SetState
    // returns early and computes no speed.
    SetChangeSpeed();
}

// With a maximum of 100, 130 is stored as 100 and 0.6 as 0, which means dead.
void TreeLogic::StoreHealth(float v) {
    v = std::min(v, healthValue);
    if (v < 1) v = 0;
    // Stored before the state is set, because SetState sends a picture name worked out from
    // curHealth.
    curHealth = v;
    SetStateByHealth(v);
}

void TreeLogic::SetCurHealth(float v) {
    StoreHealth(v);
}

// With a weakness value of 30, health 30 is Weak and 30.5 is Health. GetCurHealthState and
// GetIconNameByHealth repeat these bounds, so change all three together.
void TreeLogic::SetStateByHealth(float v) {
    if (v < 1)
        SetState(TreeStateType::Dead);
    else if (v > weaknessValue)
        SetState(TreeStateType::Health);
    else
        SetState(TreeStateType::Weak);
}

TreeHealthState TreeLogic::GetCurHealthState() const {
    if (curHealth < 1) return TreeHealthState::Dead;
    return curHealth <= weaknessValue ? TreeHealthState::Weak : TreeHealthState::Health;
}

bool TreeLogic::IsBaseState(TreeStateType t) {
    return t == TreeStateType::Health || t == TreeStateType::Weak || t == TreeStateType::Dead;
}

// Names the state that t has to push out. The three health states exclude one another, as do
// Benefit and OverQua; other states conflict with nothing. Without a rival it returns t itself,
// whose removal leaves the list as it was.
TreeStateType TreeLogic::GetConflictState(TreeStateType t) const {
    auto present = [this](TreeStateType s) {
        return std::find(stateTypes.begin(), stateTypes.end(), s) != stateTypes.end();
    };
    if (IsBaseState(t)) {
        for (TreeStateType s : {TreeStateType::Health, TreeStateType::Weak, TreeStateType::Dead})
            if (present(s)) return s;
        return t;
    }
    if (t == TreeStateType::Benefit || t == TreeStateType::OverQua) {
        if (present(TreeStateType::Benefit)) return TreeStateType::Benefit;
        if (present(TreeStateType::OverQua)) return TreeStateType::OverQua;
    }
    return t;
}

void TreeLogic::SetState(TreeStateType t) {
    // Leaving early also spares the running countdowns, which a recomputation would restart.
    if (std::find(stateTypes.begin(), stateTypes.end(), t) != stateTypes.end()) return;
    if (IsBaseState(t)) {
        SetIconByHealth();
        Post("ChangePanelSetTreeIcon");
    }
    RemoveState(GetConflictState(t));
    if (IsBaseState(t))
        stateTypes.insert(stateTypes.begin(), t);
    else
        stateTypes.push_back(t);
    Post("TreePanelRefreshState");
    SetChangeSpeed();
}

void TreeLogic::RemoveState(TreeStateType t) {
    auto it = std::find(stateTypes.begin(), stateTypes.end(), t);
    if (it != stateTypes.end()) stateTypes.erase(it);
    Post("TreePanelRefreshState");
    SetChangeSpeed();
}

// Adds up the row's values for the present states: 2 and -5 give -3 a year, and no states give 0.
// Without a row the old speed stays.
void TreeLogic::SetChangeSpeed() {
    std::shared_ptr<Config::TreeData> row = Row();
    if (!row) return;
    float speed = 0;
    // A copy: a restarted countdown never changes the list, but the walk stays safe if it did.
    const std::vector<TreeStateType> present = stateTypes;
    for (TreeStateType s : present) speed += GetStateSpeedHelp(*row, s);
    changeTreeHealthSpeed = speed;
}

float TreeLogic::GetStateSpeedHelp(const Config::TreeData& row, TreeStateType t) {
    auto it = std::find_if(row.StateDatas.begin(), row.StateDatas.end(),
                           [t](const Config::TreeStateData& s) { return s.Type == t; });
    // A state the row does not list adds nothing and starts no countdown.
    if (it == row.StateDatas.end()) return 0;
    if (it->IsDuration) SetStateDuration(t, it->Duration);
    return it->Value;
}

void TreeLogic::SetStateDuration(TreeStateType t, float years) {
    stateDuration.insert_or_assign(t, years);
}

void TreeLogic::RefreshStateDuration(float years) {
    if (stateDuration.empty()) return;
    // The keys are copied first because RemoveState recomputes the speed, which can write to the
    // map during the walk.
    std::vector<TreeStateType> keys;
    for (const auto& [type, left] : stateDuration) keys.push_back(type);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        auto it = stateDuration.find(*k);
        if (it == stateDuration.end()) continue;
        it->second -= years;
        // Less than a year left counts as over: 3.5 years left minus 3 gives 0.5, and the state
        // goes.
        if (it->second >= 1) continue;
        stateDuration.erase(*k);
        // The state leaves the list before the speed is recomputed, so its erased countdown is not
        // set again, while the timed states still present start over at full length.
        RemoveState(*k);
    }
}

void TreeLogic::ChangeHealth(float years) {
    // Rounding up favours the tree: over one year a speed of 2.5 adds 3, and -2.5 takes only 2.
    StoreHealth(curHealth +
                static_cast<float>(std::ceil(static_cast<double>(changeTreeHealthSpeed) * years)));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->HasTriggerArchery() && !player->HasFinishedArcheryEvent())
        StoreHealth(curHealth - kArcheryHealthLoss);
    // Comes last so that the player's lower limit outweighs both the yearly change and the archery
    // loss; it can even lift a tree out of the dead band.
    if (player->TreeLowLimit() > curHealth) StoreHealth(player->TreeLowLimit());
}

void TreeLogic::SetCurTabuValue(float v) {
    v = std::min(v, tabuLimit);
    if (v < 1) v = 0;
    curTabuValue = v;
    OnTabu.Invoke(v, tabuLimit);
}

void TreeLogic::ChangeTabuValue(float change) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // An aimed value replaces the change altogether, gain or loss, though the taboo limit still
    // caps it.
    if (player && player->AimTabuLimit() > 0) {
        SetCurTabuValue(player->AimTabuLimit());
        return;
    }
    if (change >= 0) {
        SetCurTabuValue(curTabuValue + change);
        return;
    }
    // Stops at zero so that the loss message appears once, on the step that gets there: 5 - 4.5
    // leaves 0.5, which is stored as 0 and reported, and the next loss returns here.
    if (curTabuValue <= 0) return;
    SetCurTabuValue(curTabuValue + change);
    if (curTabuValue < 1) Toast(GameText::GS(kTabuLostKey), false);
}

void TreeLogic::RepairTabu() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Having exactly the cost is enough here, unlike in Upgrade.
    if (!player || player->Exp() < repairNeed) {
        Toast(GameText::GS(kRepairRefusedKey), false);
        return;
    }
    player->SetExp(player->Exp() - repairNeed);
    SetCurTabuValue(tabuLimit);
    Toast(GameText::GS(kRepairedKey), false);
}

// One item above the slot quality is enough for false. An empty list gives true, which is why
// SetSlotState asks only when something is buried.
bool TreeLogic::JudgeBenefit(const std::vector<std::shared_ptr<ItemLogic>>& items) const {
    return std::none_of(items.begin(), items.end(), [this](const std::shared_ptr<ItemLogic>& item) {
        return item && static_cast<int32_t>(item->Quality()) > slotQuality;
    });
}

void TreeLogic::SetSlotState() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::vector<std::shared_ptr<ItemLogic>> items;
    if (player)
        for (const auto& [pos, item] : player->TreeItems())
            if (item) items.push_back(item);
    if (!items.empty()) {
        // Setting one of the two removes the other through GetConflictState, so no explicit
        // removal is needed.
        SetState(JudgeBenefit(items) ? TreeStateType::Benefit : TreeStateType::OverQua);
    } else {
        RemoveState(TreeStateType::Benefit);
        RemoveState(TreeStateType::OverQua);
    }
    // Judged apart from quality, so OverCount can stand beside Benefit or OverQua.
    if (player && player->JudgeOverSlot())
        SetState(TreeStateType::OverCount);
    else
        RemoveState(TreeStateType::OverCount);
}

void TreeLogic::Water() {
    isDry = false;
    // Drought and pests share one state, so it goes only when both flags are clear. While pests
    // remain, the window is refreshed directly, as RemoveState would otherwise do.
    if (hasPest)
        Post("TreePanelRefreshState");
    else
        RemoveState(TreeStateType::PestOrDry);
    Toast(GameText::GS(kWateredKey), false);
}

void TreeLogic::Deinsectization() {
    hasPest = false;
    // The mirror of Water: a tree that is still dry keeps the shared state.
    if (isDry)
        Post("TreePanelRefreshState");
    else
        RemoveState(TreeStateType::PestOrDry);
    Toast(GameText::GS(kPestsRemovedKey), false);
}

void TreeLogic::TriggerDurationEffect() {
    std::shared_ptr<Config::TreeData> row = Row();
    if (!row) return;
    duration = row->Duration;
    // The new cycle has already begun at this point; the return keeps an empty list from being
    // drawn from and indexed below.
    if (row->Rewards.empty()) return;
    std::vector<float> weights;
    // Weights keep the order of the rewards, so the drawn index fits both lists.
    for (const auto& r : row->Rewards) weights.push_back(r.Weight);
    const int index = GameMgr::RandValueBaseWeightHelp(weights);
    auto reward = std::make_shared<RewardLogic>();
    reward->Init(row->Rewards[static_cast<std::size_t>(index)], Config::StandPoint::Normal);
    // The grant is not awaited, so the message below may appear before the reward has arrived.
    Grant(reward, PlayerLogic::Current()).Forget();
    Toast(Fill(kCycleRewardKey, name, reward->GetRewardDesc(false, 0)), true);
}

void TreeLogic::Upgrade() {
    if (!TreeTableLoaded()) return;
    if (lv >= ConfigDataMgr::GetTreeLvLimit()) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Lifetime must exceed the cost so that some is left: at a cost of 100, 100 years are refused
    // and 101 leave 1.
    if (!player || player->LifeTime() <= upgradeNeed) {
        Toast(GameText::GS(kUpgradeRefusedKey), false);
        return;
    }
    // Paid before SetLvEffect, which overwrites upgradeNeed with the new level's cost.
    player->SetLifeTime(player->LifeTime() - upgradeNeed);
    ++lv;
    Toast(Fill(kUpgradedKey, name, lv), true);
    SetLvEffect();
    // Runs after the new slot quality is loaded, so an item of quality 3 that was too good for
    // slots of quality 2 can turn OverQua into Benefit.
    SetSlotState();
}

void TreeLogic::SetLvEffect() {
    if (!TreeTableLoaded()) return;
    const Config::TreeLvData* row = ConfigDataMgr::GetTreeLvDataByLv(lv);
    // A level without a row keeps the costs and slots of the level before.
    if (!row) return;
    repairNeed = row->RepairNeed;
    upgradeNeed = row->UpgradeNeed;
    slotQuality = static_cast<int32_t>(row->SlotQuality);
    slotCount = row->SlotCount;
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->RefreshTreeSlot();
}

// Compares the next level's row with the current values. The text is empty at the last level and
// also when the next one improves neither quality nor count.
std::string TreeLogic::GetUpgradeInfo() const {
    if (!TreeTableLoaded()) return {};
    const Config::TreeLvData* next = ConfigDataMgr::GetTreeLvDataByLv(lv + 1);
    if (!next) return {};
    std::string text;
    if (static_cast<int32_t>(next->SlotQuality) > slotQuality) text += GameText::GS(kSlotQualityUpKey);
    if (next->SlotCount > slotCount) {
        if (!text.empty()) text += "、";
        text += GameText::GS(kSlotCountUpKey);
    }
    return text;
}

std::string TreeLogic::GetIconNameByHealth() const {
    // Dead trees of every kind share one picture. Otherwise kind 3 in the weak band gives
    // "Tree_3_Weak", so renaming an enum value changes which picture is asked for.
    if (curHealth < 1) return "Dead";
    const TreeHealthState state =
        curHealth <= weaknessValue ? TreeHealthState::Weak : TreeHealthState::Health;
    return "Tree_" + std::to_string(id) + "_" +
           std::string(EnumNamesOf(TreeHealthState{}).NameOf(static_cast<int>(state)));
}

void TreeLogic::SetIconByHealth() {
    Post("ChangePanelSetTreeIcon");
    if (inited) Post("TreePanelSetCurTreeIcon", std::any(GetIconNameByHealth()));
}

// The health limits are saved as well, and Load does not read them from the row again, so a loaded
// tree keeps those it was planted with.
void TreeLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("tabuLimit", tabuLimit);
    ar.Field("curTabuValue", curTabuValue);
    ar.Field("healthValue", healthValue);
    ar.Field("weaknessValue", weaknessValue);
    ar.Field("curHealth", curHealth);
    ar.Field("changeTreeHealthSpeed", changeTreeHealthSpeed);
    ar.Field("lv", lv);
    ar.Field("name", name);
    ar.Field("slotCount", slotCount);
    ar.Field("duration", duration);
    ar.Field("repairNeed", repairNeed);
    ar.Field("upgradeNeed", upgradeNeed);
    ar.Field("slotQuality", slotQuality);
    ar.Field("stateDuration", stateDuration);
    ar.Field("inited", inited);
    ar.Field("stateTypes", stateTypes);
    ar.Field("isDry", isDry);
    ar.Field("hasPest", hasPest);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::TreeLogic, "TreeLogic")
