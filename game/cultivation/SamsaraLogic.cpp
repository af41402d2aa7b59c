/*
 * Fills a samsara record from the config tables, builds its description from the current player's
 * state, and saves its count and cool-down on top of the base item's data.
 */
#include "game/cultivation/SamsaraLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Resets the count and the cool-down, so calling it on a record in use would start that record
// over.
void SamsaraLogic::Init() {
    curSamsaraCount = 1;
    name = GameText::GS(kNameKey);
    type = Config::ItemType::Samsara;
    InitMission();
    samsaraCDTime = ConfigDataMgr::GetSamsaraCdTime();
    curSamsaraTime = samsaraCDTime;
}

// Leaves the count and cool-down alone, so it can be repeated on a record already in play.
void SamsaraLogic::InitMission() {
    description = ConfigDataMgr::GetSamsaraDescription();
    LoadIcon(ConfigDataMgr::GetSamsaraIcon());
}

std::string SamsaraLogic::GetDescription() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return ItemLogic::GetDescription();
    return Text::Format(GameText::GS(kDescriptionKey), ConfigDataMgr::GetCloudLvNameByLv(player->CloudLv()),
                        player->PracticeRate());
}

// The field names are the keys in the save, so renaming one would cut it off from existing saves.
void SamsaraLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("samsaraCDTime", samsaraCDTime);
    ar.Field("curSamsaraCount", curSamsaraCount);
    ar.Field("curSamsaraTime", curSamsaraTime);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SamsaraLogic, "SamsaraLogic")
