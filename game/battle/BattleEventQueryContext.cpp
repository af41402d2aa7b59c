/*
 * Looks up the current player and the battle's right leader at the moment of each question, and
 * answers with 0 or false when the one asked about is missing. Nothing is cached, so answers
 * follow a change of player or battle.
 */
#include "game/battle/BattleEventQueryContext.h"

#include <memory>

#include "game/battle/BattleMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

// Returns an owning pointer, so the character stays alive while its value is read; other roles
// give null.
std::shared_ptr<CharacterLogic> Read(Config::RoleType role) {
    if (role == Config::RoleType::Player) return PlayerLogic::Current();
    if (role == Config::RoleType::Enemy) return BattleMgr::RightLeaderNow();
    return nullptr;
}

}  // namespace

double BattleEventQueryContext::TotalLifeTime() const {
    const auto& player = PlayerLogic::Current();
    return player ? player->TotalLifeTime() : 0;
}

int BattleEventQueryContext::HighLv() const {
    const auto& player = PlayerLogic::Current();
    return player ? player->HighLv() : 0;
}

bool BattleEventQueryContext::IsInBattle() const {
    return BattleMgr::InBattleNow();
}

double BattleEventQueryContext::BattleTime() const {
    return BattleMgr::HasInstance() ? BattleMgr::Instance()->BattleTime() : 0;
}

bool BattleEventQueryContext::HasRightLeader() const {
    return BattleMgr::RightLeaderNow() != nullptr;
}

double BattleEventQueryContext::CurValue(Config::RoleType role, Config::AttributeType type) const {
    auto c = Read(role);
    return c ? c->GetCurValue(type) : 0;
}

double BattleEventQueryContext::CurHpLimit(Config::RoleType role) const {
    auto c = Read(role);
    return c ? c->GetCurHpLimit() : 0;
}

void BattleEventQueryContext::Install() {
    // A function static outlives the call, so the installed pointer stays valid, and installing
    // again hands over the same object.
    static BattleEventQueryContext context;
    Config::IEventQueryContext::Install(&context);
}

void BattleEventQueryContext::Uninstall() {
    Config::IEventQueryContext::Install(nullptr);
}

}  // namespace Halvoran
