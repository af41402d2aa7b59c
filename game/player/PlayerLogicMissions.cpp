// The player's mission state and the short timer that renews the mission offer.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionData.h"
#include "config/tables/MissionEnums.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// Sums the workers needed by the missions under way: two missions needing 2 and 3 give 5. An id
// without a row of this type adds nothing.
int NeedWorkers(const engine::OrderedMap<int32_t, engine::DateTime>& doing, Config::MissionType type) {
    int sum = 0;
    for (const auto& [id, start] : doing)
        if (auto row = ConfigDataMgr::GetMissionDataById(id, type)) sum += row->NeedHarmonicCount;
    return sum;
}

}  // namespace

// Every change of the count should pass through here, since the mission window is told of it by
// these two posts.
void PlayerLogic::SetCurDoingMissionCount(int32_t v) {
    curDoingMissionCount = v;
    Post("MissionWndRefreshCanDoTip");
    Post("MissionWndRefreshCanDoNum");
}

// Includes the account's extra count, while SetMissionCanDo stores only the player's own part.
// Writing this result back through the setter would count the extra twice.
int32_t PlayerLogic::MissionCanDo() const {
    return missionCanDo + GeneralInfoLogic::Instance()->ExtraMisCanDoCount();
}

void PlayerLogic::SetMissionCanDo(int32_t v) {
    missionCanDo = v;
    OnMissionCanDo.Invoke();
}

void PlayerLogic::SetCurRefreshMissionTime(float v) {
    curRefreshMissionTime = v;
    OnRefreshTime.Invoke();
}

// The workers are added on every call, but a mission already under way keeps its first start time.
void PlayerLogic::DoMission(int missionId, bool isNormal, int cost) {
    SetCurDoingMissionCount(curDoingMissionCount + cost);
    auto& doing = isNormal ? doingMission : doingSectMission;
    // The network clock (local when offline), the one the catch-up after a closed game reads.
    if (!doing.contains(missionId)) doing[missionId] = GameMgr::NetworkNow();
}

// Gives back the workers taken by DoMission, so cost must be the same value as there. The mission
// leaves both the list under way and the offer.
void PlayerLogic::RemoveMission(int missionId, bool isNormal, int cost) {
    SetCurDoingMissionCount(curDoingMissionCount - cost);
    (isNormal ? doingMission : doingSectMission).erase(missionId);
    auto& offer = isNormal ? curNormalMissionIds : curSectMissionIds;
    // Only the first: an id listed twice stands for two missions.
    if (auto at = std::find(offer.begin(), offer.end(), missionId); at != offer.end()) offer.erase(at);
}

void PlayerLogic::AddMission(int id, bool isNormal) {
    (isNormal ? curNormalMissionIds : curSectMissionIds).push_back(id);
}

void PlayerLogic::LoadMission() {
    // Only raises a flag; nothing is loaded at this point.
    SetNeedLoadMission(true);
}

// Replaces the running total with a fresh sum from both mission lists, each looked up under its
// own type.
void PlayerLogic::RefreshCurDoingMissionCount() {
    SetCurDoingMissionCount(NeedWorkers(doingMission, Config::MissionType::Normal) +
                            NeedWorkers(doingSectMission, Config::MissionType::Sect));
}

// Counts the timer down and renews the offer once less than 1 is left: 3 minus 2.5 leaves 0.5, so
// the window is told and the timer restarts in full, without carrying the remainder over.
void PlayerLogic::RefreshPlayerTime(float time, bool isLoad) {
    SetCurRefreshMissionTime(curRefreshMissionTime - time);
    if (curRefreshMissionTime >= 1) return;
    Post("MissionWndRefreshMission");
    // During loading the need for a refresh is also kept as a flag, beside the message.
    if (isLoad) SetNeedRefreshMission(true);
    SetCurRefreshMissionTime(kMissionRefreshSeconds);
}

}  // namespace Halvoran
