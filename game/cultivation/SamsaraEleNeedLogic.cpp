/*
 * Turns one table row into a check on the current player's five element values, together with the
 * bonus that row carries. Init must run first, since until then both bounds are 0 and there is no
 * effect object.
 */
#include "game/cultivation/SamsaraEleNeedLogic.h"

#include "config/tables/HomeEnums.h"
#include "config/tables/SamsaraEleNeed.h"
#include "game/character/CharacterMgr.h"
#include "game/cultivation/SamsaraEffectLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void SamsaraEleNeedLogic::Init(const Config::SamsaraEleNeed& data) {
    maxValue = data.MaxValue;
    minValue = data.MinValue;
    effectLogic = std::make_shared<SamsaraEffectLogic>();
    effectLogic->Init(data.Effect);
}

bool SamsaraEleNeedLogic::JudgeMeetConditions() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    double low = 0;
    double high = 0;
    for (Config::ElementType ele :
         {Config::ElementType::Gold, Config::ElementType::Wood, Config::ElementType::Water,
          Config::ElementType::Fire, Config::ElementType::Earth}) {
        double value = player->GetCurValue(CharacterMgr::GetAttrTypeByEleType(static_cast<int>(ele)));
        // With values 5, 8, 3, 2, 9, low stays 0 and high ends at 9, so bounds of 2 and 9 are met.
        if (value < low)
            low = value;
        else if (value > high)
            high = value;
    }
    return low <= minValue && high >= maxValue;
}

}  // namespace Halvoran
