/*
 * Asks the running localization component anew for each key, so nothing is cached here and a
 * missing component still yields visible text.
 */
#include "game/items/ItemText.h"

#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {

std::string ItemText::GS(std::string_view key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (CoreMain::Loc) return CoreMain::Loc->GS(key);
    return "<NoKey>" + std::string(key);
}

}  // namespace Halvoran
