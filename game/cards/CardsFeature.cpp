/*
 * Runs the RegisterType step of the seven card types in one place, so a caller needs just this one
 * function; a new card type with such a step is added here.
 */
#include "game/Features.h"
#include "game/cards/AIOnBattleCardInfo.h"
#include "game/cards/CardBattleField.h"
#include "game/cards/CardBattlePanel.h"
#include "game/cards/CardLib.h"
#include "game/cards/ChooseCardPanel.h"
#include "game/cards/DrawCardPanel.h"
#include "game/cards/FullCardInfoPanel.h"

namespace Halvoran {

void Features::RegisterCards() {
    CardLib::RegisterType();
    FullCardInfoPanel::RegisterType();
    DrawCardPanel::RegisterType();
    CardBattleField::RegisterType();
    ChooseCardPanel::RegisterType();
    CardBattlePanel::RegisterType();
    AIOnBattleCardInfo::RegisterType();
}

}  // namespace Halvoran
