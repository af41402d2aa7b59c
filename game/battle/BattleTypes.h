#pragma once
// The battle's small shared types: how the player may help and the parameter records of the battle
// window's messages.
#include <memory>

#include "config/model/EnumNames.h"
#include "config/tables/BattleEndType.h"
#include "game/battle/BattlePara.h"
#include "game/character/CharacterEnums.h"

namespace Halvoran {

using Config::BattleEndType;

// Only Click changes the battle window: it shows the click panel.
HALVORAN_CONFIG_ENUM(BattleHelpType, Combo, Press, Dance, Click)

// What "BattleWndResetRoleUI" hands the window: the characters its two role views show.
class ResetBattlePara {
public:
    std::shared_ptr<CharacterLogic> left;
    std::shared_ptr<CharacterLogic> right;

    const std::shared_ptr<CharacterLogic>& Left() const { return left; }
    const std::shared_ptr<CharacterLogic>& Right() const { return right; }
    ResetBattlePara& SetLeftCharacter(std::shared_ptr<CharacterLogic> value) {
        left = std::move(value);
        return *this;
    }
    ResetBattlePara& SetRightCharacter(std::shared_ptr<CharacterLogic> value) {
        right = std::move(value);
        return *this;
    }
};

}  // namespace Halvoran
