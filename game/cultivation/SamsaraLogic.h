#pragma once
// The samsara record: an item of type Samsara that stays in the bag from life to life. It counts the
// lives begun and holds the cool-down, in game years, after which a new life may be started with it.
#include <cstdint>
#include <memory>
#include <string>

#include "game/items/ItemLogic.h"

namespace Halvoran {

class SamsaraLogic : public ItemLogic {
public:
    static constexpr const char* kNameKey = "[SamsaraLogic.374ea4630e8c72b310475c87352929a8]";
    // {0} the cloud level's name, {1} the practice bonus carried into the life.
    static constexpr const char* kDescriptionKey = "[SamsaraLogic.c262ad8f63a87e98c1247e00f83baebb]";

    SamsaraLogic() = default;

    float SamsaraCdTime() const { return samsaraCDTime; }
    void SetSamsaraCdTime(float value) { samsaraCDTime = value; }
    // The number of the current life, 1 for the first.
    int32_t CurSamsaraCount() const { return curSamsaraCount; }
    void SetCurSamsaraCount(int32_t value) { curSamsaraCount = value; }
    // Game years left of the cool-down.
    float CurSamsaraTime() const { return curSamsaraTime; }
    void SetCurSamsaraTime(float value) { curSamsaraTime = value; }

    // A new record: the first life, a full cool-down.
    void Init();
    // Icon and description from the table, so a changed table shows at once.
    void InitMission();
    // The current player's cloud level and practice bonus; the stored description without a player.
    std::string GetDescription() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    float samsaraCDTime = 0;
    int32_t curSamsaraCount = 1;
    float curSamsaraTime = 0;
};

}  // namespace Halvoran
