#pragma once
// The enumerations of the duel tables: item categories, battle attributes, buff lives, special buffs and
// effects, and what a battle-log placeholder shows.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(ApoItemType, Hp, Atk, Def, Add)
HALVORAN_CONFIG_ENUM(ApoAttrType, Atk, Def, ExpSpeed, HpLimit, Exp, Hp)
HALVORAN_CONFIG_ENUM(ApoBuffDurationType, Forever, Round, Current)
HALVORAN_CONFIG_ENUM(ApoSpecialBuffType, Defense, HurtByCurHp, RestorePercentLife)
HALVORAN_CONFIG_ENUM(ApoSpeEffectType, AtkByHpLimit, StealEquip, ExtraAtk)
HALVORAN_CONFIG_ENUM(ApoBattleParaType, Attacker, Victim, HurtValue, ItemValue, ItemName, ItemUser)

static_assert(static_cast<int>(ApoAttrType::Hp) == 5 && static_cast<int>(ApoBattleParaType::ItemUser) == 5);

}  // namespace Halvoran::Config
