#include "game/player/PlayerLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/cultivation/SamsaraLogic.h"

namespace Halvoran {

namespace {
std::shared_ptr<PlayerLogic>& CurrentSlot() {
    static std::shared_ptr<PlayerLogic> current;
    return current;
}
}  // namespace

const std::shared_ptr<PlayerLogic>& PlayerLogic::Current() { return CurrentSlot(); }

void PlayerLogic::SetCurrent(std::shared_ptr<PlayerLogic> player) { CurrentSlot() = std::move(player); }

void PlayerLogic::Serialize(engine::save::Archive& ar) {
    CharacterLogic::Serialize(ar);
    ar.Field("isLockLife", isLockLife);
    ar.Field("cantDeadOneThouandYears", cantDeadOneThouandYears);
    ar.Field("phoenixNirvanaCount", phoenixNirvanaCount);
    ar.Field("isShowSurvive", isShowSurvive);
    ar.Field("missionReserve", missionReserve);
    ar.Field("canGetSuperBow", canGetSuperBow);
    ar.Field("hasGotSuperBow", hasGotSuperBow);
    ar.Field("shareLifeTimeEventCd", shareLifeTimeEventCd);
    ar.Field("hasTriggerLifeTimeEvent", hasTriggerLifeTimeEvent);
    ar.Field("hasFinishCloudGame", hasFinishCloudGame);
    ar.Field("getNewPetCounts", getNewPetCounts);
    ar.Field("hasDoubleEdge", hasDoubleEdge);
    ar.Field("hasTriggeredIncarnationEffect", hasTriggeredIncarnationEffect);
    ar.Field("leftTimeInfluencedByCangEr", leftTimeInfluencedByCangEr);
    ar.Field("missed", missed);
    ar.Field("samsaraLogic", samsaraLogic);
    ar.Field("practiceRate", practiceRate);
    ar.Field("environmentId", environmentId);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::PlayerLogic, "PlayerLogic")
