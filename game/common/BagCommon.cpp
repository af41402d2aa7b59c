/*
 * Fills in looked-up texts and builds rim sprite names, so quality 3 gives "ItemRim_3" with no
 * range check.
 */
#include "game/common/BagCommon.h"

#include <exception>

#include "engine/core/Log.h"

namespace Halvoran::BagCommon {

std::string FillText(const std::string& who, const std::string& text,
                     const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    try {
        return CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(text, args);
    } catch (const std::exception&) {
        // Any std::exception ends here, so a broken text still yields a string.
        engine::Log::Error(who + ": the text \"" + text + "\" is no format");
        return text;
    }
}

std::string RimName(int quality) {
    return "ItemRim_" + std::to_string(quality);
}

}  // namespace Halvoran::BagCommon
