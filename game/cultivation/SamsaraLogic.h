#pragma once
// The samsara record, an item of type Samsara lying in the bag.
#include <cstdint>

#include "game/items/ItemLogic.h"

namespace Halvoran {

class SamsaraLogic : public ItemLogic {
public:
    SamsaraLogic() = default;

    int32_t CurSamsaraCount() const { return curSamsaraCount; }
    void SetCurSamsaraCount(int32_t value) { curSamsaraCount = value; }
    float SamsaraCDTime() const { return samsaraCDTime; }
    void SetSamsaraCDTime(float value) { samsaraCDTime = value; }
    float CurSamsaraTime() const { return curSamsaraTime; }
    void SetCurSamsaraTime(float value) { curSamsaraTime = value; }

    std::string GetDescription() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    int32_t curSamsaraCount = 1;
    float samsaraCDTime = 0;
    float curSamsaraTime = 0;
};

}  // namespace Halvoran
