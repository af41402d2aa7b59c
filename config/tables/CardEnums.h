#pragma once
// The enumerations of the card game's tables: schools and grades of cards, packs, skill scopes and
// targets, skill conditions, battle-field levels and opponent difficulties.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

// A character's profession id is used as its card type; None asks the card makers for the profession.
HALVORAN_CONFIG_ENUM(CardType, ShuXiu, TiXiu, QiXiu, None)
HALVORAN_CONFIG_ENUM(CardLevel, Fan, You, Xian)
HALVORAN_CONFIG_ENUM(CardPackType, Default, DaQianShiJie, HongChenGunGun, ChaoQunJueLun)
HALVORAN_CONFIG_ENUM(CardSkillType, Roar)
HALVORAN_CONFIG_ENUM(CardEffectScope, AimCard, All, Col, Self)
HALVORAN_CONFIG_ENUM(CardEffectTarget, Self, Enemy, None)
HALVORAN_CONFIG_ENUM(CardSpConditionType, SelfOnBattleMoreCard, SelfOnBattleLessCard, EnemyOnBattleMoreCard,
                     EnemyOnBattleLessCard, AllOnBattleMoreCard, AllOnBattleLessCard)
HALVORAN_CONFIG_ENUM(BFLevelType, Primary, Middle, High, SBBattle)
HALVORAN_CONFIG_ENUM(AILevelType, Easy, Middle, Hard)

static_assert(static_cast<int>(CardType::None) == 3);
static_assert(static_cast<int>(CardSpConditionType::AllOnBattleLessCard) == 5);
static_assert(static_cast<int>(BFLevelType::SBBattle) == 3);

}  // namespace Halvoran::Config
