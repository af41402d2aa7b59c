#pragma once
// The player's character with its life state. One per save slot; the game manager keeps the current
// one (Current), and it is written whole into its slot.
#include <cstdint>
#include <memory>

#include "game/character/CharacterLogic.h"

namespace Halvoran {

class SamsaraLogic;

class PlayerLogic : public CharacterLogic {
public:
    PlayerLogic() = default;

    // The player of the running life; null before one is made.
    static const std::shared_ptr<PlayerLogic>& Current();
    static void SetCurrent(std::shared_ptr<PlayerLogic> player);

    bool IsLockLife() const { return isLockLife; }
    void SetIsLockLife(bool v) { isLockLife = v; }
    bool CantDeadOneThouandYears() const { return cantDeadOneThouandYears; }
    void SetCantDeadOneThouandYears(bool v) { cantDeadOneThouandYears = v; }
    int32_t PhoenixNirvanaCount() const { return phoenixNirvanaCount; }
    void SetPhoenixNirvanaCount(int32_t v) { phoenixNirvanaCount = v; }
    bool IsShowSurvive() const { return isShowSurvive; }
    void SetIsShowSurvive(bool v) { isShowSurvive = v; }
    int32_t MissionReserve() const { return missionReserve; }
    void SetMissionReserve(int32_t v) { missionReserve = v; }
    bool CanGetSuperBow() const { return canGetSuperBow; }
    void SetCanGetSuperBow(bool v) { canGetSuperBow = v; }
    bool HasGotSuperBow() const { return hasGotSuperBow; }
    void SetHasGotSuperBow(bool v) { hasGotSuperBow = v; }
    float ShareLifeTimeEventCd() const { return shareLifeTimeEventCd; }
    void SetShareLifeTimeEventCd(float v) { shareLifeTimeEventCd = v; }
    bool HasTriggerLifeTimeEvent() const { return hasTriggerLifeTimeEvent; }
    void SetHasTriggerLifeTimeEvent(bool v) { hasTriggerLifeTimeEvent = v; }
    bool HasFinishCloudGame() const { return hasFinishCloudGame; }
    void SetHasFinishCloudGame(bool v) { hasFinishCloudGame = v; }
    int32_t GetNewPetCounts() const { return getNewPetCounts; }
    void SetGetNewPetCounts(int32_t v) { getNewPetCounts = v; }
    bool HasDoubleEdge() const { return hasDoubleEdge; }
    void SetHasDoubleEdge(bool v) { hasDoubleEdge = v; }
    bool HasTriggeredIncarnationEffect() const { return hasTriggeredIncarnationEffect; }
    void SetHasTriggeredIncarnationEffect(bool v) { hasTriggeredIncarnationEffect = v; }
    float LeftTimeInfluencedByCangEr() const { return leftTimeInfluencedByCangEr; }
    void SetLeftTimeInfluencedByCangEr(float v) { leftTimeInfluencedByCangEr = v; }
    bool Missed() const { return missed; }
    void SetMissed(bool v) { missed = v; }
    const std::shared_ptr<Halvoran::SamsaraLogic>& SamsaraLogic() const { return samsaraLogic; }
    void SetSamsaraLogic(std::shared_ptr<Halvoran::SamsaraLogic> v) { samsaraLogic = std::move(v); }
    float PracticeRate() const { return practiceRate; }
    void SetPracticeRate(float v) { practiceRate = v; }
    int32_t EnvironmentId() const { return environmentId; }
    void SetEnvironmentId(int32_t v) { environmentId = v; }

    void Serialize(engine::save::Archive& ar) override;

protected:
    bool CanMeetTribulation() const override { return isShowSurvive; }

private:
    bool isLockLife = false;
    bool cantDeadOneThouandYears = false;
    int32_t phoenixNirvanaCount = 0;
    bool isShowSurvive = true;
    int32_t missionReserve = 2;
    bool canGetSuperBow = false;
    bool hasGotSuperBow = false;
    float shareLifeTimeEventCd = 0;
    bool hasTriggerLifeTimeEvent = false;
    bool hasFinishCloudGame = false;
    int32_t getNewPetCounts = 0;
    bool hasDoubleEdge = false;
    bool hasTriggeredIncarnationEffect = false;
    float leftTimeInfluencedByCangEr = 0;
    bool missed = false;
    std::shared_ptr<Halvoran::SamsaraLogic> samsaraLogic;
    float practiceRate = 0;
    int32_t environmentId = -1;
};

}  // namespace Halvoran
