// The effects of the game's graph results on the player, its relationships, the weather and the forms.
#include <algorithm>
#include <cmath>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/Task.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventResult.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "game/social/FavorDegree.h"

namespace Halvoran::NodeEditor {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::RelationshipType;

namespace {

void Save() {
    ProfileMgr::RequestSave();
}

void NoCharacter(const char* result) {
    engine::Log::Warning(std::string("EventResult.") + result +
                         ": the character variable holds none; skipped");
}

// Takes both pointers by value, so the coroutine itself keeps the reward and the character alive
// until the grant ends. The inner call gets only a raw character pointer, and the caller does not
// wait.
engine::Task<> Grant(std::shared_ptr<RewardLogic> reward, std::shared_ptr<CharacterLogic> c) {
    co_await reward->GetReward(c.get(), false, false, true, nullptr);
}

// Joins a character made from the template to the player as `type`, with the relationship tip.
void Join(const char* result, const EventResult::TemplatePtr& templateData, RelationshipType type,
          bool anyProfession, const Config::JudgeFavorDegree* favor = nullptr) {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // A missing player ends the call quietly above, while a missing template is logged.
    if (!templateData) return NoCharacter(result);
    auto c = anyProfession ? CharacterMgr::SpawnCharacter(type, *templateData, -1, -1)
                           : CharacterMgr::SpawnCharacter(type, templateData->Id, -1);
    if (!c) return;
    // Favorability is set only for a partner, and only when the caller passes a favor record:
    // CreateRelationship does, BuildRelationship does not. It is in place before the relationship
    // is added.
    if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()); partner && favor) {
        FavorDegree degree;
        degree.Init(*favor);
        partner->SetFavorability(degree.GetFavor());
    }
    CharacterMgr::AddRelationship(c, player, type, true, {}, false);
}

}  // namespace

void EventResult::GetReward(const CharacterGroup& variable, const std::vector<Config::RewardData>& rewards,
                            Config::StandPoint sp) {
    if (!variable || variable->empty()) return NoCharacter("GetReward");
    // Each row is built once and shared by all characters: 2 rows and 3 characters make 2 rewards
    // and 6 grants.
    std::vector<std::shared_ptr<RewardLogic>> built;
    for (auto& row : rewards) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, sp);
        built.push_back(reward);
    }
    for (auto& c : *variable)
        for (auto& reward : built) Grant(reward, c).Forget();
}

void EventResult::CreateRelationship(const TemplatePtr& templateData, const Config::JudgeFavorDegree& favor) {
    // None only fills the argument when there is no template; Join returns before using it.
    Join("CreateRelationship", templateData, templateData ? templateData->Type : RelationshipType::None,
         false, &favor);
}

// Changes nothing itself: the effect is left to whoever handles the posted message, as with
// TakeNextRoamEvent and TriggerBowFragSystem.
void EventResult::LostAuctionItems() {
    Post("ShopPanelAuctionSpEventLoseGotItems");
}

void EventResult::AddBUFF(const CharacterGroup& variable, const std::vector<Config::BuffData>& buffData) {
    // Only an absent group is logged; with an empty one the loops simply do not run.
    if (!variable) return NoCharacter("AddBUFF");
    for (auto& c : *variable)
        for (auto& row : buffData) {
            // Each pair of character and row gets a buff object of its own, so 2 characters and 3
            // rows make 6.
            auto buff = std::make_shared<BuffLogic>();
            buff->Init(row);
            buff->TakeEffect(c.get(), true);
        }
}

void EventResult::BuildRelationship(const BuildRelationshipPara& para, const TemplatePtr& variable) {
    // The kind comes from the parameter and not from the template's Type, which CreateRelationship
    // uses.
    Join("BuildRelationship", variable, para.Relationship, true);
}

void EventResult::ChangeRelationship(const CharacterGroup& variable, RelationshipType aimRelationship) {
    // Only the first character is changed, so a null first entry counts as no character even when
    // others follow.
    if (!variable || variable->empty() || !variable->front()) return NoCharacter("ChangeRelationship");
    variable->front()->SetRelationshipType(aimRelationship);
}

void EventResult::TakeNextRoamEvent() {
    Post("RoamChoosePanelUIGroupTakeNextOptionEffect");
}

void EventResult::TriggerBowFragSystem() {
    Post("ApoBattleWndShowBattleEndTipRank");
}

void EventResult::TakeEffectSpWeather() {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // The weather changes first: the running archery event would refuse it.
    Post("MainWndChangeEnv", std::any(int32_t{PlayerLogic::kLastingEnvironmentId}));
    player->SetHasTriggerArchery(true);
    Post("ChangePanelRefreshArcheryEnter", std::any(false));
    // Requested last, after the archery flag has been set.
    Save();
}

void EventResult::ChangeRandEnvironment() {
    // An any_cast needs the exact type, so the payload is spelled as int32_t in each
    // MainWndChangeEnv post. Here -1 takes the place of the environment id that
    // ChangeAimEnvironment sends.
    Post("MainWndChangeEnv", std::any(int32_t{-1}));
}

void EventResult::ChangeAimEnvironment(int id) {
    Post("MainWndChangeEnv", std::any(int32_t{id}));
}

void EventResult::GetAimBowFrag(int id) {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // A reference to the player's own list, so the push below changes the player and not a copy.
    auto& got = player->GotBowFragIDList();
    // An id already in the list is not added again, though a save is still requested.
    if (std::find(got.begin(), got.end(), id) == got.end()) got.push_back(id);
    Save();
}

// Each record draws its own character and changes first its favorability, then its life time.
// Without a player nothing happens.
void EventResult::FriendsRevenge(const std::vector<RevengePara>& revengeParas) {
    auto& player = PlayerLogic::Current();
    if (!player) return;
    // Static, so the lists are built once and the pointers passed below stay valid.
    static const std::vector<RelationshipType> kRelatives = {
        RelationshipType::Father, RelationshipType::Mother, RelationshipType::Brother,
        RelationshipType::Friend, RelationshipType::Partner};
    static const std::vector<RelationshipType> kEnemies = {RelationshipType::Enemy};
    for (auto& para : revengeParas) {
        auto chosen = player->GetRandRelativeOrFriend(
            para.InfAimer == RevengeAimerType::RandFriend ? &kRelatives : &kEnemies);
        // A null draw and a character that is not a partner both give null here, and the record is
        // then skipped.
        auto* partner = dynamic_cast<PartnerLogic*>(chosen.get());
        if (!partner) continue;
        partner->SetFavorability(partner->Favorability() + static_cast<float>(para.FavChangeValue));
        // The + 1 lets LifeChangeValueMax itself be drawn.
        const int r = engine::Random::Range(para.LifeChangeValueMin, para.LifeChangeValueMax + 1);
        // The draw is a percentage to take away: a life time of 80 with r = 25 becomes 80 * 0.75 =
        // 60. Dividing by 100.0 keeps the fraction, which whole-number division would lose.
        const double lifeTime = partner->LifeTime() * (1 - r / 100.0);
        // The mark is set before the new life time is stored, so code that reacts to the life time
        // can already see the cause of death. A draw of 100 gives 0 and ends here.
        if (lifeTime < 1) partner->SetIsDeadByRevenge(true);
        partner->SetLifeTime(lifeTime);
    }
}

void EventResult::AscensionAfterCloudOverEvent() {
    if (auto& player = PlayerLogic::Current()) player->Ascension();
}

}  // namespace Halvoran::NodeEditor
