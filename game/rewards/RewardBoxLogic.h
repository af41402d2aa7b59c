#pragma once
// A reward box in the bag: it holds the rewards of its row twice over, an ordinary list and one for boxes
// earned from sect missions, and opening it grants each reward of the active list against its rate. The
// records of what the openings gave gather in realRewards until the reward tip or a load clears them. The
// lists are rebuilt from the row at creation and after every load, so their rolled amounts are not kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/MissionEnums.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct RewardBoxData;
}

namespace Halvoran {

class RewardInfoPara;
class RewardLogic;

class RewardBoxLogic : public ItemLogic {
public:
    using RewardList = std::vector<std::shared_ptr<RewardLogic>>;
    using RecordList = std::vector<std::shared_ptr<RewardInfoPara>>;

    RewardBoxLogic() = default;

    RewardList& NormalRewardLogics() { return normalRewardLogics; }
    RewardList& SectRewardLogics() { return sectRewardLogics; }
    Config::MissionType MissionType() const { return missionType; }
    void SetMissionType(Config::MissionType v) { missionType = v; }
    RecordList& RealRewards() { return realRewards; }
    int32_t BoxLv() const { return boxLv; }
    void SetBoxLv(int32_t v) { boxLv = v; }
    int32_t RimQuality() const { return rimQuality; }
    void SetRimQuality(int32_t v) { rimQuality = v; }
    std::string& TipInfo() { return tipInfo; }

    using ItemLogic::Init;
    void Init(const Config::RewardBoxData& row, Config::MissionType type, Config::StandPoint sp);
    // Both lists anew from the row; ranged amounts are rolled here.
    void SetReward(const Config::RewardBoxData& row);
    // The sect list for a box from a sect mission, else the ordinary one.
    RewardList& ActiveRewards();

    // One opening: each reward of the active list is granted when its rate beats a draw from [0, 1]. Unless
    // isBatchUse, one toast lists what was received; the records join realRewards either way.
    engine::Task<> GetBoxReward(bool isBatchUse);
    // The opening, then one box fewer.
    using ItemLogic::Use;
    engine::Task<> Use(bool isBatchUse) override;
    // Opening from the detail panel: one box fewer first, and a Bet box frees the player's Bet mark before
    // its rewards are drawn.
    engine::Task<> UseBox(bool isBatchUse);
    void ClearGotInfos();
    // One per reward of the active list that needs a bag slot, whatever its amount.
    int32_t GetNeedCount();
    bool JudgeHasEnoughSlot();
    // The lists come back from the row of the box's id.
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    RewardList normalRewardLogics;
    RewardList sectRewardLogics;
    Config::MissionType missionType = Config::MissionType::Normal;
    RecordList realRewards;
    Config::StandPoint curStandPoint = Config::StandPoint::Justice;
    int32_t boxLv = 0;
    int32_t rimQuality = 0;
    std::string tipInfo;
};

}  // namespace Halvoran
