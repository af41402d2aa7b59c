// The player's super equipment: the pieces held, the offer for the next life and the counters that feed
// their super entries.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipEnums.h"
#include "config/tables/EquipItemData.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::SEEntryConditionType;

namespace {

constexpr int kOfferCount = 3;
constexpr const char* kMissingRowKey = "[PlayerLogic.Samsara.99be3d6a4fbed5b586f1338848e86b5b]";
constexpr const char* kMissingRowEndKey = "[PlayerLogic.Samsara.d99a691584da067869748f62eba68eb8]";

}  // namespace

// Feeds the growth of the count to the super entries: going from 3 to 5 passes on 2. A lower or
// equal value passes 0, which RefreshSuperEquipCondition ignores, so setting a count back neither
// advances nor undoes progress.
void PlayerLogic::SetLearnCount(int32_t v) {
    const int32_t old = learnCount;
    learnCount = v;
    OnLearnCount.Invoke(learnCount);
    RefreshSuperEquipCondition(std::max(0, v - old), SEEntryConditionType::LearnXinfa);
}

void PlayerLogic::SetFinishMisCount(int32_t v) {
    // The old value is read before it is overwritten, since the difference below depends on it.
    const int32_t old = finishMisCount;
    finishMisCount = v;
    OnFinishMisCount.Invoke(finishMisCount);
    RefreshSuperEquipCondition(std::max(0, v - old), SEEntryConditionType::FinishMission);
}

void PlayerLogic::GetSuperEquip(std::shared_ptr<EquipItemLogic> logic) {
    if (!logic) return;
    // The id is read now because the pointer is empty once it has been moved into the list.
    const int32_t id = logic->Id();
    superEquip.push_back(std::move(logic));
    GeneralInfoLogic::Instance()->AddGotEquip(id, true, true, Config::ItemQuality::White);
}

void PlayerLogic::RefreshAppearSEquipId() {
    // Cleared before the draw, so when no rows come back the offer is empty instead of the
    // previous one.
    appearSEquipId.clear();
    std::vector<int32_t> held;
    for (const auto& equip : superEquip)
        if (equip) held.push_back(equip->Id());
    auto rows = ConfigDataMgr::GetRandSuperEquip(&held, kOfferCount, CloudLv());
    if (!rows) return;
    for (const auto& row : *rows)
        if (row) appearSEquipId.push_back(row->Id);
}

// Loads the held pieces that still have a configuration row. A piece without one is logged and
// stays in the list unloaded.
void PlayerLogic::InitSuperEquip() {
    for (const auto& equip : superEquip) {
        if (!equip) continue;
        if (ConfigDataMgr::GetSuperEquipById(equip->Id())) {
            equip->Load();
            continue;
        }
        GameMgr::Log(
            GameText::GS(kMissingRowKey) + std::to_string(equip->Id()) + GameText::GS(kMissingRowEndKey),
            "FF0000");
    }
}

// Gives the super entries their ids again from the configuration, matched by condition kind. A
// piece without a row keeps the ids it has.
void PlayerLogic::DealSuperEntryId() {
    for (const auto& equip : superEquip) {
        if (!equip || equip->SuperEntries().empty()) continue;
        std::shared_ptr<Config::EquipItemData> row = ConfigDataMgr::GetSuperEquipById(equip->Id());
        if (!row) continue;
        for (const auto& entry : equip->SuperEntries()) {
            if (!entry) continue;
            const SEEntryConditionType kind = entry->EntryCondition()->ConditionType();
            // The first row entry of the same kind wins, and 0 remains when none matches. With ids
            // 11 for LearnXinfa and 12 for FinishMission, a FinishMission entry gets 12.
            int32_t id = 0;
            for (const Config::SEquipEntryData& data : row->EntryDatas)
                if (data.Condition.ConditionType == kind) {
                    id = data.Id;
                    break;
                }
            entry->SetId(id);
        }
    }
}

void PlayerLogic::RefreshSuperEquipCondition(double v, SEEntryConditionType type) {
    // Written this way round, the test turns away zero, negative amounts and NaN alike.
    if (!(v > 0)) return;
    bool paid = false;
    // A payout may add to the list (a reward that grants equipment); walk what was held.
    const auto held = superEquip;
    // The call is made for each held piece even after one has paid, and the save is requested once
    // at the end.
    for (const auto& equip : held)
        if (equip && equip->RefreshSuperEntryCondition(v, type)) paid = true;
    // The save waits for the offline reward to be settled.
    if (paid) ProfileMgr::RequestSave();
}

void PlayerLogic::RefreshSuperEquipDuraYears(float y) {
    // No copy is taken and no save is requested here, unlike in RefreshSuperEquipCondition.
    if (!(y > 0)) return;
    for (const auto& equip : superEquip)
        if (equip) equip->RefreshSuperEntryDuraYear(y);
}

}  // namespace Halvoran
