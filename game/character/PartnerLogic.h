#pragma once
// A character generation makes for the player's circle (parents, friends, masters, the dao companion,
// children, former friends turned enemies): its favour towards the player, which decides whether it
// counts as an enemy, its talk, gift and Dao-discussion chances, the blood deed, and what the player
// may do with it (talk, duel, fight, steal, contract). New() makes a fresh partner; a bare one is what
// a save is read into, and it takes its death handler again once the save is read.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Signal.h"
#include "engine/save/OrderedMap.h"
#include "game/character/NpcLogic.h"

namespace Halvoran::Config {
enum class BattleEndType : int;
}

namespace Halvoran {

class PartnerLogic : public NpcLogic {
public:
    PartnerLogic() = default;
    ~PartnerLogic() override;

    static std::shared_ptr<PartnerLogic> New();

    float Favorability() const { return favorability; }
    // The one write path of favour: caps for the dead, the dao companion and a broken blood deed, then
    // the change of kind by its sign.
    void SetFavorability(float v);
    int32_t CanTalkTimes() const { return canTalkTimes; }
    void SetCanTalkTimes(int32_t v);
    int32_t CanGiveTimes() const { return canGiveTimes; }
    void SetCanGiveTimes(int32_t v);
    float TalkCd() const { return talkCd; }
    void SetTalkCd(float v) { talkCd = v; }
    float DeathTalkCd() const { return deathTalkCd; }
    void SetDeathTalkCd(float v) { deathTalkCd = v; }
    float GiftCd() const { return giftCd; }
    void SetGiftCd(float v) { giftCd = v; }
    Config::RelationshipType RelationshipTypes() const { return relationshipTypes; }
    void SetRelationshipTypes(Config::RelationshipType v) { relationshipTypes = v; }
    float PassedYears() const { return passedYears; }
    void SetPassedYears(float v) { passedYears = v; }
    bool HasDeBloodDeed() const { return hasDeBloodDeed; }
    void SetHasDeBloodDeed(bool v) { hasDeBloodDeed = v; }
    engine::OrderedMap<Config::ItemQuality, int32_t>& GiftRecords() { return giftRecords; }
    int32_t DeathDesIndex() const { return deathDesIndex; }
    void SetDeathDesIndex(int32_t v) { deathDesIndex = v; }
    const std::vector<Config::RelationshipType>& ContractRelationList() const { return contractRelationList; }
    float LunDaoCd() const { return lunDaoCd; }
    void SetLunDaoCd(float v) { lunDaoCd = v; }
    int32_t CanLunDaoTime() const { return canLunDaoTime; }
    void SetCanLunDaoTime(int32_t v) { canLunDaoTime = v; }

    // GiveCD of the gift table.
    static int32_t GetGiveCd();
    // Spends a talk chance and announces addFavor; the favour itself is left unchanged.
    void Talk(float addFavor);
    // A duel (isDuel) or a fight between the player and this partner.
    void BattleWithPartner(bool isDuel);
    void Contract(const std::shared_ptr<CharacterLogic>& logic, Config::RelationshipType relationshipType);
    void GetOffTheContract(const std::shared_ptr<CharacterLogic>& logic);
    void Steal();

    // The yearly steps.
    void AutoGetExp(float year);
    void AutoLife(float year);
    // isDead is not read: the partner's own state decides which cool-down runs.
    void RefreshTalkTime(bool isDead, float year);
    void RefreshGiftTime(float year);
    void RefreshLundaoTime(float year);

    void Dead() override;
    void NaturalDead(bool isInitiative) override;

    // The first kind of the player's relationship map whose list holds this partner; None when none.
    Config::RelationshipType GetRelationshipWithPlayer() const;
    // That kind when it is a contract kind, else None.
    Config::RelationshipType GetContractRelationshipWithPlayer() const;
    // A living non-parent below 0 becomes an enemy; an enemy at 0 or above becomes a friend again.
    void RefreshRelationshipWithPlayer();
    // The OnDead handler: the dead go to the end of their list.
    void DeadMoveToRelationGroupEnd(bool isDead);
    // Subscribes the death handler unless it is subscribed already.
    void AttachDeathHandler();
    // Events are not saved, so a partner read from a save needs its death handler again.
    void OnAfterLoad() { AttachDeathHandler(); }

    void Serialize(engine::save::Archive& ar) override;

    engine::Signal<int32_t> OnCanTalkTimes;
    engine::Signal<int32_t> OnCanGiveTimes;
    engine::Signal<float> OnFavorability;

protected:
    void InitNew() override;

private:
    void EndPartnerBattle(bool isDuel, Config::RelationshipType kindBefore, Config::BattleEndType end);

    float favorability = 0;
    int32_t canTalkTimes = 1;
    float talkCd = 100;
    float deathTalkCd = 50;
    float giftCd = 0;
    int32_t canGiveTimes = 1;
    Config::RelationshipType relationshipTypes = Config::RelationshipType::Master;
    float passedYears = 0;
    bool hasDeBloodDeed = false;
    engine::OrderedMap<Config::ItemQuality, int32_t> giftRecords;
    int32_t deathDesIndex = 0;
    std::vector<Config::RelationshipType> contractRelationList;
    float lunDaoCd = 50;
    int32_t canLunDaoTime = 1;
    int deathHandlerId = 0;
};

}  // namespace Halvoran
