#pragma once
// One step of a samsara need on the practice level the player has reached.
#include <cstdint>
#include <memory>
#include <utility>

namespace Halvoran::Config {
struct SamsaraLvNeed;
}

namespace Halvoran {

class SamsaraEffectLogic;

class SamsaraLvNeedLogic {
public:
    int32_t Lv() const { return lv; }
    void SetLv(int32_t v) { lv = v; }
    const std::shared_ptr<SamsaraEffectLogic>& EffectLogic() const { return effectLogic; }
    void SetEffectLogic(std::shared_ptr<SamsaraEffectLogic> v) { effectLogic = std::move(v); }

    void Init(const Config::SamsaraLvNeed& data);
    // The current player's practice level is at least Lv; false without a player.
    bool JudgeMeetConditions() const;

private:
    int32_t lv = 0;
    std::shared_ptr<SamsaraEffectLogic> effectLogic;
};

}  // namespace Halvoran
