#pragma once
// One mission on the board: made from its row with freshly rolled rewards, timed down by its token while
// it runs, finished once less than a second is left, then claimed for its rewards. Not saved itself: the
// player keeps the ids and start times, and a saved mission is made again from its row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/MissionEnums.h"
#include "engine/core/Signal.h"
#include "engine/time/DateTime.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct MissionData;
}

namespace Halvoran {

class PlayerLogic;
class RewardLogic;

class MissionLogic : public ItemLogic {
public:
    using RewardList = std::vector<std::shared_ptr<RewardLogic>>;

    bool IsFinished() const { return isFinished; }
    // True raises OnFinished(true).
    void SetIsFinished(bool v);
    bool IsDoing() const { return isDoing; }
    void SetIsDoing(bool v) { isDoing = v; }
    float DurationLimit() const { return durationLimit; }
    void SetDurationLimit(float v) { durationLimit = v; }
    float CurDuration() const { return curDuration; }
    // Below 1 the mission is finished; OnCurDuration hears every value.
    void SetCurDuration(float v);
    Config::MissionType MissionType() const { return missionType; }
    void SetMissionType(Config::MissionType v) { missionType = v; }
    Config::StandPoint MissionStandPoint() const { return missionStandPoint; }
    void SetMissionStandPoint(Config::StandPoint v) { missionStandPoint = v; }
    RewardList& NormalRewards() { return normalRewards; }
    RewardList& MainRewards() { return mainRewards; }
    int32_t NeedHarmonicCount() const { return needHarmonicCount; }
    void SetNeedHarmonicCount(int32_t v) { needHarmonicCount = v; }

    engine::Signal<bool> OnFinished;
    engine::Signal<float> OnCurDuration;

    // A saved mission made again from its row, running when the player's doing map holds its id, with the
    // time since its start taken off by the clock that stamped it (network time, the device clock when no
    // server answers). Null, with a logged line, when the row is gone; the id stays in the player's lists
    // for a later content.
    static std::shared_ptr<MissionLogic> Recreate(int32_t id, Config::MissionType type, PlayerLogic& player);
    // Leaves at most the full time less all that passed from start to now, so a second catch-up takes
    // nothing the first one took.
    void CatchUp(engine::DateTime start, engine::DateTime now);

    void Init(const Config::MissionData& data, Config::MissionType type);
    // Nothing while running or finished; a row gone from the table leaves the time as it is.
    void RefreshCurDuration(float speed);
    void InitReward(const Config::MissionData& data);
    void RefreshTime(float dura);
    bool JudgeMissionCanDo() const;
    // Grants every rolled reward, toasts what they gave and saves the life.
    void GetReward();
    std::string GetMainRewardDesc(bool isFirst);
    // How many of the rolled rewards take a bag slot.
    int32_t RealItemRewardCount() const;

private:
    bool isFinished = false;
    bool isDoing = false;
    float durationLimit = 0;
    float curDuration = 0;
    Config::MissionType missionType = Config::MissionType::Normal;
    Config::StandPoint missionStandPoint = Config::StandPoint::Justice;
    RewardList normalRewards;
    RewardList mainRewards;
    int32_t needHarmonicCount = 1;
};

}  // namespace Halvoran
