#include "game/Features.h"
#include "game/cards/CardLib.h"
#include "game/cards/DrawCardPanel.h"
#include "game/cards/FullCardInfoPanel.h"

namespace Halvoran {

void Features::RegisterCards() {
    CardLib::RegisterType();
    FullCardInfoPanel::RegisterType();
    DrawCardPanel::RegisterType();
}

}  // namespace Halvoran
