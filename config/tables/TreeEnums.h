#pragma once
// The enumerations of the spirit-tree, tree event and reunion tree tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

// The event pools by the tree's state; Normal always applies.
HALVORAN_CONFIG_ENUM(TreeEventDatabaseType, Normal, HasTabu, WithoutTabu, Health, Weak, Dead)
// What the tree's slots must hold for an event.
HALVORAN_CONFIG_ENUM(TreeEventPreCondition, None, HasHerb, HasElixir, HasEquip, HasEmptySlot, IsFull,
                     WithoutTabu)
HALVORAN_CONFIG_ENUM(TreeBuffType, Tabu, HerbYear, ElixirYear, EquipUpgrade, AddPest, ChgToDry, RandRemove,
                     RandAdd)
HALVORAN_CONFIG_ENUM(TreeStateType, Health, Weak, Loose, PestOrDry, Dead, Benefit, OverQua, OverCount)

static_assert(static_cast<int>(TreeEventDatabaseType::Dead) == 5);
static_assert(static_cast<int>(TreeEventPreCondition::WithoutTabu) == 6);
static_assert(static_cast<int>(TreeBuffType::RandAdd) == 7);
static_assert(static_cast<int>(TreeStateType::OverCount) == 7);

}  // namespace Halvoran::Config
