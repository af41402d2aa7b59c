#pragma once
// Journey commands of the card battle: the player's turns played by taps, the card-battle window opened
// as its count-down opens it, and checks of the battle, its end and the battle field's streak.

namespace Halvoran {

class CardBattleScriptCommands {
public:
    // tap-card-battle, expect-card-battle-over, expect-card-battle-fresh, note-card-battle, note-money,
    // expect-money-plus, set-card-power, give-body-cards, open-card-battle-window,
    // expect-battle-field-streak, expect-battle-field-claimed
    static void Install();
};

}  // namespace Halvoran
