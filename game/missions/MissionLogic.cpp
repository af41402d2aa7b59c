/*
 * Rolls a mission's rewards, counts its time down and pays it out. Init sets the full time and
 * rolls both reward lists; from then on each change of time goes through SetCurDuration, which
 * settles the finished and running flags before it tells the listeners of OnCurDuration. A running
 * mission loses time in RefreshTime and, after time away, in CatchUp. GetReward grants what Init
 * rolled and saves the profile.
 */
#include "game/missions/MissionLogic.h"

#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/MissionData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/items/AirBag.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kGotLeadKey = "[MissionLogic.02574cf1bf7233a660821549d649fdf4]";
constexpr const char* kNoMainRewardKey = "[MissionLogic.d81bb206a889656035b929cd8bb1ef10]";
constexpr const char* kComma = "，";

void Roll(const std::vector<Config::RewardData>& rows, Config::StandPoint sp,
          std::vector<std::shared_ptr<RewardLogic>>& into) {
    for (const Config::RewardData& row : rows) {
        if (engine::Random::Range(0.0f, 1.0f) >= row.Rate) continue;
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, sp);
        into.push_back(std::move(reward));
    }
}

}  // namespace

void MissionLogic::SetIsFinished(bool v) {
    isFinished = v;
    if (v) OnFinished.Invoke(true);
}

void MissionLogic::SetCurDuration(float v) {
    curDuration = v;
    // 1.0 still runs and 0.9 is finished. isDoing drops only after OnFinished has been raised, so
    // its listeners still read it as it was.
    if (v < 1) {
        SetIsFinished(true);
        isDoing = false;
    }
    OnCurDuration.Invoke(v);
}

std::shared_ptr<MissionLogic> MissionLogic::Recreate(int32_t id, Config::MissionType type,
                                                     PlayerLogic& player) {
    auto row = ConfigDataMgr::GetMissionDataById(id, type);
    if (!row) {
        engine::Log::Warning(
            "MissionLogic: the saved " +
            (type == Config::MissionType::Sect ? std::string("sect") : std::string("normal")) + " mission " +
            std::to_string(id) + " has no row; it keeps its place and shows no card");
        return nullptr;
    }
    auto mission = std::make_shared<MissionLogic>();
    mission->Init(*row, type);
    auto& doing = type == Config::MissionType::Sect ? player.DoingSectMission() : player.DoingMission();
    if (auto start = doing.find(id); start != doing.end()) {
        // The flag has to be set first: CatchUp may finish the mission and clear it again.
        mission->SetIsDoing(true);
        // Here and not only after the offline reward, which waits for a server that may never answer.
        mission->CatchUp(start->second, GameMgr::NetworkNow());
    }
    return mission;
}

void MissionLogic::CatchUp(engine::DateTime start, engine::DateTime now) {
    // The distance between the two times counts, whichever is later. With a limit of 600 and 250
    // seconds passed, 350 are left: a curDuration of 400 drops to 350, one of 300 stays.
    const float passed = static_cast<float>(std::fabs(now.SecondsSince(start)));
    const float left = durationLimit - passed;
    if (left < curDuration) SetCurDuration(left);
}

void MissionLogic::Init(const Config::MissionData& data, Config::MissionType type) {
    ItemLogic::Init(data);
    missionType = type;
    missionStandPoint = data.MissionStandPoint;
    needHarmonicCount = data.NeedHarmonicCount;
    // Both flags must be down before RefreshCurDuration, which returns early on either, and
    // missionType must be set, for it picks the table to time the mission by.
    isDoing = false;
    isFinished = false;
    RefreshCurDuration(1);
    InitReward(data);
}

void MissionLogic::RefreshCurDuration(float speed) {
    if (isDoing || isFinished) return;
    auto row = ConfigDataMgr::GetMissionDataById(id, missionType);
    if (!row) {
        engine::Log::Warning("MissionLogic: mission " + std::to_string(id) + " has no row to time it by");
        return;
    }
    // A speed of 2 halves a row's 600 to 300; speed must not be 0.
    durationLimit = row->Duration / speed;
    SetCurDuration(durationLimit);
}

void MissionLogic::InitReward(const Config::MissionData& data) {
    Roll(data.MainRewards, missionStandPoint, mainRewards);
    Roll(data.OtherRewards, missionStandPoint, normalRewards);
}

void MissionLogic::RefreshTime(float dura) {
    if (!isFinished) SetCurDuration(curDuration - dura);
}

bool MissionLogic::JudgeMissionCanDo() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    // With 5 to give and 3 taken, a mission that needs 2 may start and one that needs 3 may not.
    return player->MissionCanDo() - player->CurDoingMissionCount() >= needHarmonicCount;
}

void MissionLogic::GetReward() {
    PlayerLogic* player = PlayerLogic::Current().get();
    std::string text;
    for (RewardList* list : {&mainRewards, &normalRewards}) {
        for (const auto& reward : *list) {
            if (!reward) continue;
            const std::string desc = reward->GetRewardDesc(true, 0);
            // The first description gets the lead text, later ones a comma; a reward that
            // describes nothing is still granted.
            if (!desc.empty()) text += text.empty() ? GameText::GS(kGotLeadKey) : kComma;
            reward->GetReward(player, true, false, true, nullptr).Forget();
            text += desc;
        }
    }
    BagCommon::Toast(text, true);
    ProfileMgr::Instance()->Save();
}

std::string MissionLogic::GetMainRewardDesc(bool isFirst) {
    if (mainRewards.empty()) return GameText::GS(kNoMainRewardKey);
    if (isFirst) {
        RewardLogic& first = *mainRewards.front();
        if (first.RewardType() != Config::RewardType::Box) return first.GetRewardDesc(true, 0);
        // The count is rounded up: a Value of 2.3 reads ×3.
        return ConfigDataMgr::GetBoxNameByBoxLv(static_cast<Config::RewardBoxLv>(first.BoxLv())) + "×" +
               std::to_string(static_cast<long long>(std::ceil(first.Value())));
    }
    // Asked for the rest, it lists the main rewards after the first; normalRewards are not shown
    // here.
    if (mainRewards.size() == 1) return GameText::GS(kNoMainRewardKey);
    std::string lines;
    for (std::size_t i = 1; i < mainRewards.size(); ++i) {
        const std::string desc = mainRewards[i]->GetRewardDesc(true, 0);
        if (desc.empty()) continue;
        if (!lines.empty()) lines += kComma;
        lines += desc;
    }
    return lines;
}

int32_t MissionLogic::RealItemRewardCount() const {
    int32_t count = 0;
    for (const RewardList* list : {&mainRewards, &normalRewards})
        for (const auto& reward : *list)
            if (reward && AirBag::IsRealItem(reward->RewardType())) ++count;
    return count;
}

}  // namespace Halvoran
