// The super entries of a super equipment: progress in, payouts out.
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "engine/io/Random.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

using Config::SEEntryConditionType;

namespace {

// The reward and its receiver stay alive while a grant waits.
engine::Task<> Grant(std::shared_ptr<RewardLogic> reward, std::shared_ptr<PlayerLogic> player) {
    engine::Task<> grant = reward->GetReward(player.get(), false, false, false, nullptr);
    co_await grant;
}

}  // namespace

bool EquipItemLogic::JudgeCanRefreshCondition(SEEntryConditionType aim, SEEntryConditionType judge) {
    const auto isClick = [](SEEntryConditionType t) {
        return t == SEEntryConditionType::ClickCount || t == SEEntryConditionType::ClickCountInYears;
    };
    if (isClick(aim)) return isClick(judge);
    return judge == aim;
}

bool EquipItemLogic::RefreshSuperEntryCondition(double v, SEEntryConditionType type) {
    if (!isSuperEquip || superEntries.empty()) return false;
    bool paid = false;
    // A payout may grant items that change the list's owner; walk a copy.
    const auto entries = superEntries;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const std::shared_ptr<SEEntryLogic>& condition = entry->EntryCondition();
        if (!JudgeCanRefreshCondition(condition->ConditionType(), type)) continue;
        condition->RefreshCondition(v);
        // Cleared before the grant: a money reward feeds the money entries again while it is granted.
        const int32_t times = condition->GetRewardTimes();
        if (times <= 0) continue;
        condition->SetGetRewardTimes(0);
        GetSuperEntryReward(entry->Id(), times);
        paid = true;
    }
    return paid;
}

void EquipItemLogic::GetSuperEntryReward(int32_t entryId, int32_t rate) {
    // A row that left the table, or an entry it no longer has, pays nothing.
    std::shared_ptr<Config::EquipItemData> row = ConfigDataMgr::GetSuperEquipById(id);
    if (!row || row->EntryDatas.empty()) return;
    const Config::SEquipEntryData* entryRow = nullptr;
    for (const Config::SEquipEntryData& data : row->EntryDatas)
        if (data.Id == entryId) {
            entryRow = &data;
            break;
        }
    if (!entryRow || entryRow->Rewards.empty() || rate <= 0) return;
    // The rows are copied: a grant may reload the tables under us.
    const std::vector<Config::RewardData> rows = entryRow->Rewards;
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    for (int32_t i = 0; i < rate; ++i)
        for (const Config::RewardData& data : rows) {
            if (engine::Random::value() > data.Rate) continue;
            auto reward = std::make_shared<RewardLogic>();
            reward->Init(data, Config::StandPoint::Normal);
            Grant(std::move(reward), player).Forget();
        }
}

void EquipItemLogic::RefreshSuperEntryDuraYear(float y) {
    if (!isSuperEquip) return;
    for (const auto& entry : superEntries) {
        if (!entry) continue;
        const std::shared_ptr<SEEntryLogic>& condition = entry->EntryCondition();
        if (condition->ConditionType() == SEEntryConditionType::ClickCountInYears)
            condition->RefreshDuraYears(y);
    }
}

}  // namespace Halvoran
