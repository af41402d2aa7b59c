// The player's side of relationships: the kinds got and their years, the starting relatives, the yearly
// ageing of related characters, their trade offers and the shared-life event with the partner.
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SocialConfig.h"
#include "engine/core/Log.h"
#include "framework/resources/ResMgr.h"
#include "game/character/CharacterMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Kind = Config::RelationshipType;
using Walk = std::vector<std::pair<Kind, CharacterLogic::CharacterList>>;

// Deaths and changes of kind rewrite the lists (and may reorder the map) while their owners are
// walked, so walks go over a copy taken first.
Walk Snapshot(engine::OrderedMap<Kind, CharacterLogic::CharacterList>& relationships) {
    // The lists are copied by value, so a character dropped from the player's lists during a walk
    // stays alive in the copy and is still visited.
    Walk walk;
    for (const auto& [type, list] : relationships) walk.emplace_back(type, list);
    return walk;
}

// Partners and enemies are the kinds that age here; a character that is neither is left untouched.
// The type is found by cast, so the relationship kind it is listed under plays no part.
void AgeRelated(CharacterLogic& c, float year) {
    if (auto* partner = dynamic_cast<PartnerLogic*>(&c)) {
        if (partner->IsDead()) {
            // The dead keep their own talk cool-down.
            partner->RefreshTalkTime(false, year);
            return;
        }
        partner->SetPassedYears(partner->PassedYears() + year);
        partner->RefreshTalkTime(false, year);
        partner->RefreshGiftTime(year);
        partner->AutoGetExp(year);
        partner->AutoLife(year);
        partner->RefreshLundaoTime(year);
    } else if (auto* enemy = dynamic_cast<EnemyLogic*>(&c)) {
        // A dead enemy's years stand still, and unlike a dead partner it has nothing else to
        // update.
        if (!enemy->IsDead()) enemy->SetPassedYears(enemy->PassedYears() + year);
    }
}

}  // namespace

// Spawns a character from the template of the kind and ties it to the player. A missing template
// is logged, a failed spawn is not, and in both cases no relationship is made.
void PlayerLogic::AddRelationship(Config::RelationshipType type, bool isNewSave) {
    const auto* data = ConfigDataMgr::GetTemplateByRelationshipType(type);
    if (!data) {
        engine::Log::Error("PlayerLogic: no character template for the relationship " +
                           std::to_string(static_cast<int>(type)));
        return;
    }
    auto character = CharacterMgr::SpawnCharacter(type, *data, -1, -1);
    if (!character) return;
    // Parents get their sex from the kind, whatever the spawn gave them. This happens before the
    // relationship is registered, so whoever handles the registration sees the final value.
    if (type == Kind::Mother) character->SetCharacterSex(Config::SexType::Female);
    if (type == Kind::Father) character->SetCharacterSex(Config::SexType::Male);
    // The player being set up may not be the current one yet.
    std::shared_ptr<CharacterLogic> self = weak_from_this().lock();
    if (!self) self = Current();
    CharacterMgr::AddRelationship(character, self, type, false, {}, isNewSave);
}

void PlayerLogic::AddGotRelationship(Config::RelationshipType type) {
    // The check keeps the years already counted when a second character of the same kind arrives;
    // a plain assignment would set them back to 0.
    if (!gotRelationship.contains(type)) gotRelationship[type] = 0;
}

void PlayerLogic::RemoveRelationship(const std::shared_ptr<CharacterLogic>& logic,
                                     Config::RelationshipType type) {
    // The base call has to come first, because the test below asks whether the kind is still in
    // the map afterwards. While it is, its record and years stay.
    CharacterLogic::RemoveRelationship(logic, type);
    if (!relationships.contains(type) && gotRelationship.contains(type)) gotRelationship.erase(type);
}

std::shared_ptr<CharacterLogic> PlayerLogic::GetRandRelativeOrFriend(
    const std::vector<Config::RelationshipType>* types) {
    // Collects the living characters of the given kinds and draws from them. A kind named twice,
    // or a character listed under two of the kinds, enters the draw twice.
    if (!types || types->empty()) return nullptr;
    CharacterList living;
    for (Kind type : *types) {
        const CharacterList* list = GetCharactersByRelationshipType(type);
        if (!list) continue;
        for (const auto& c : *list)
            if (c && !c->IsDead()) living.push_back(c);
    }
    return GameMgr::GetRandData(living);
}

void PlayerLogic::RefreshRelationshipAttr(float year) {
    if (relationships.empty()) return;
    for (const auto& [type, list] : Snapshot(relationships)) {
        // A missing record counts from 0; a kind lost earlier in this walk is not recorded again.
        if (relationships.contains(type)) gotRelationship[type] += year;
        for (const auto& c : list)
            if (c) AgeRelated(*c, year);
    }
}

void PlayerLogic::RefreshPartnerTransactionItem(float year) {
    // Any related character that is an NpcLogic is updated, not just those under the Partner kind.
    for (const auto& [type, list] : Snapshot(relationships))
        for (const auto& c : list)
            if (auto* npc = dynamic_cast<NpcLogic*>(c.get())) npc->RefreshTransactionItem(year);
}

bool PlayerLogic::JudgeHasCanTransactionPartner() {
    // Nothing is changed here, so the walk uses the live map without a copy and stops at the first
    // offer found.
    for (const auto& [type, list] : relationships)
        for (const auto& c : list)
            if (auto* npc = dynamic_cast<NpcLogic*>(c.get()); npc && npc->TransactionItem()) return true;
    return false;
}

void PlayerLogic::LoadTransactionItem() {
    for (const auto& [type, list] : relationships)
        for (const auto& c : list)
            if (auto* npc = dynamic_cast<NpcLogic*>(c.get()); npc && npc->TransactionItem())
                npc->TransactionItem()->Load();
}

// Evens out the remaining life of the player and the first partner in the list, who must be alive.
// The flag is set here but not tested, so a second call would run the event again.
void PlayerLogic::TriggerShareLifeTimeEvent() {
    const CharacterList* partners = GetCharactersByRelationshipType(Kind::Partner);
    if (!partners || partners->empty() || !partners->front() || partners->front()->IsDead()) return;
    // Held by its own pointer, since the event may change the list before the partner's life is
    // written below.
    std::shared_ptr<CharacterLogic> partner = partners->front();
    if (auto social = ConfigDataMgr::GetSocialConfig())
        ResMgr::Instance()->TriggerEventByGuid(social->ShareLifeTimeEventGuid, false);
    else
        engine::Log::Error("PlayerLogic: no social configuration for the shared-life event");
    hasTriggerLifeTimeEvent = true;
    // Taken once, before either life is set, so both get the same figure: 40 and 100 give 70 each.
    // Computing it again after the first setter would mix in the new value.
    const double mean = (partner->LifeTime() + LifeTime()) / 2;
    partner->SetLifeTime(mean);
    SetLifeTime(mean);
    ProfileMgr::RequestSave();
}

}  // namespace Halvoran
