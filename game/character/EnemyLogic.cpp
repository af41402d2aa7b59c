/*
 * Gives an enemy fixed starting numbers in the constructor and rolls new hit points, attack and
 * defence from the current player's level. New runs the shared creation step with its first trade
 * roll, but not Init; talents, elements and a name come from a separate call of Init.
 */
#include "game/character/EnemyLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/battle/BattleMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

EnemyLogic::EnemyLogic() {
    hpLimit = 5000;
    hp = hpLimit;
    expLimit = 300;
    exp = 0;
    lifeTime = 100;
    highLv = 0;
    money = 0;
    charm = 0;
    mp = 100;
    mpLimit = 100;
    expIncSpeed = 0;
    practiceInc = 10;
    atk = 150;
    role = FightRole::RightLeader;
    def = 10;
    relationshipType = Config::RelationshipType::Enemy;
}

EnemyLogic::~EnemyLogic() = default;

void EnemyLogic::Dead() {
    NpcLogic::Dead();
    if (BattleMgr::HasInstance()) BattleMgr::Instance()->BattleEnd(Config::BattleEndType::Win);
}

void EnemyLogic::InitBaseEntry() {
    const auto& player = PlayerLogic::Current();
    const int lv = player ? player->HighLv() : 0;
    double limit = engine::Random::Range(3000, 4500);
    SetHighLv(lv);
    // At level 3 a roll of 3200 becomes 3200 + 3000 = 6200 hit points, and an attack roll of 100
    // becomes 190; defence does not grow with the level.
    limit += lv * 1000.0;
    SetHpLimit(limit);
    SetHp(limit);
    SetAtk(engine::Random::Range(90, 140) + lv * 30.0);
    SetDef(engine::Random::Range(10, 20));
}

void EnemyLogic::Init(int hLv) {
    SetHighLv(hLv);
    InitBaseEntry();
    GetRandTalentAtBirth(1);
    InitEffectAttr(buffEffectAttr);
    InitEffectAttr(entryEffectAttr);
    InitEffectAttr(equipEffectAttr);
    InitEleAttr();
    SetLastName(ConfigDataMgr::GetRandLastName());
    SetFirstName(ConfigDataMgr::GetRandFirstName());
}

std::shared_ptr<EnemyLogic> EnemyLogic::New() {
    return MakeNew<EnemyLogic>();
}

void EnemyLogic::Serialize(engine::save::Archive& ar) {
    NpcLogic::Serialize(ar);
    ar.Field("passedYears", passedYears);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::EnemyLogic, "EnemyLogic")
