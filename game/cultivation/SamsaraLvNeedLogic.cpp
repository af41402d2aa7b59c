/*
 * Checks a level requirement from the table against the current player's HighLv and holds the
 * bonus tied to it.
 */
#include "game/cultivation/SamsaraLvNeedLogic.h"

#include "config/tables/SamsaraLvNeed.h"
#include "game/cultivation/SamsaraEffectLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void SamsaraLvNeedLogic::Init(const Config::SamsaraLvNeed& data) {
    lv = data.Lv;
    effectLogic = std::make_shared<SamsaraEffectLogic>();
    effectLogic->Init(data.Effect);
}

bool SamsaraLvNeedLogic::JudgeMeetConditions() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Reaching the level exactly is enough: a need of 5 passes at 5 and fails at 4.
    return player && player->HighLv() >= lv;
}

}  // namespace Halvoran
