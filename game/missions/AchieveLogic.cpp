/*
 * Checks one achievement against the account's statistics and pays it out once. CheckCondition
 * decides and sets the flag, GetReward grants the trophies, announces the row and adds its
 * successor to the record. The successor is checked in turn, so one call can run through several
 * steps of a chain until a need is not met or no successor is left.
 */
#include "game/missions/AchieveLogic.h"

#include <any>
#include <cmath>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AchieveData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"

namespace Halvoran {

void AchieveLogic::Init(const Config::AchieveData& row) {
    id = row.Id;
    RefreshNeed(row);
    hasGotReward = false;
}

void AchieveLogic::RefreshNeed(const Config::AchieveData& row) {
    count = row.Count;
    value = row.Value;
    type = row.AchieveType;
}

void AchieveLogic::CheckCondition(bool showTip) {
    if (hasGotReward) return;
    double current = GeneralInfoLogic::Instance()->GetValueByAchieveType(type);
    double need = IsIntValue(type) ? count : value;
    // For whole numbers this means at least the need: 9 of 10 differs by 1 and fails. A fractional
    // statistic passes a little early, as 9.5 of 10 does.
    if (current > need || std::abs(current - need) < 1) {
        // Set before the reward, so another check of this state returns at once.
        hasGotReward = true;
        GetReward(showTip);
    }
}

void AchieveLogic::GetReward(bool showTip) {
    std::shared_ptr<Config::AchieveData> row = ConfigDataMgr::GetAchieveDataById(id);
    if (!row) return;
    std::shared_ptr<GeneralInfoLogic> record = GeneralInfoLogic::Instance();
    record->GetTrophy(row->TrophyCount);
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    if (showTip && HotFix::CoreHotFix::UI)
        HotFix::CoreHotFix::UI->SendUIMessage("AchieveTipEnqueueData", std::any(row));
    if (!row->HasNext) return;
    std::shared_ptr<Config::AchieveData> nextRow = ConfigDataMgr::GetAchieveDataById(row->NextAchieveId);
    // A successor without a row ends the chain.
    if (!nextRow) return;
    auto next = std::make_shared<AchieveLogic>();
    next->Init(*nextRow);
    // This can reallocate the record's list, so a caller must not hold iterators into it across a
    // check.
    record->Achieves().push_back(next);
    record->Save();
    // A successor whose need is already met is reached in the same go.
    next->CheckCondition(showTip);
}

void AchieveLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("count", count);
    ar.Field("value", value);
    ar.Field("hasGotReward", hasGotReward);
    ar.Field("type", type);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::AchieveLogic, "AchieveLogic")
