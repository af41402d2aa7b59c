/*
 * Adds up the qualities of the arts the current player has learnt and compares the sum with the
 * minimum from the config row. The effect is built beside it and has no say in the check.
 */
#include "game/cultivation/SamsaraXinfaNeedLogic.h"

#include "config/model/ConfigEnums.h"
#include "config/tables/SamsaraXinfaNeed.h"
#include "game/cultivation/SamsaraEffectLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void SamsaraXinfaNeedLogic::Init(const Config::SamsaraXinfaNeed& data) {
    totalQualityMin = data.TotalQualityMin;
    effectLogic = std::make_shared<SamsaraEffectLogic>();
    effectLogic->Init(data.Effect);
}

bool SamsaraXinfaNeedLogic::JudgeMeetConditions() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || player->LearntXinfas().empty()) return false;
    // Qualities with the values 0, 2 and 3 add 1 + 3 + 4 = 8, which meets a minimum of 8.
    int32_t total = 0;
    for (const auto& xinfa : player->LearntXinfas())
        if (xinfa) total += static_cast<int32_t>(xinfa->Quality()) + 1;
    return total >= totalQualityMin;
}

}  // namespace Halvoran
