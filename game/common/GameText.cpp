/*
 * Looks up localized texts and fills them in; Format gets its pattern from GS, so a "<NoKey>"
 * fallback is formatted like any other text.
 */
#include "game/common/GameText.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {

std::string GameText::GS(std::string_view key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (CoreMain::Loc) return CoreMain::Loc->GS(key);
    return "<NoKey>" + std::string(key);
}

std::string GameText::Format(std::string_view who, std::string_view key,
                             const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    std::string format = GS(key);
    try {
        return CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(format, args);
    } catch (const std::invalid_argument&) {
        // Only std::invalid_argument is handled; any other exception reaches the caller.
        engine::Log::Error(std::string(who) + ": the text of " + std::string(key) + " is no format");
        return format;
    }
}

}  // namespace Halvoran
