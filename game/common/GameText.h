#pragma once
// Localized texts: a key's text in the current language, or "<NoKey>" and the key
// while no localization is running.
#include <string>
#include <string_view>
#include <vector>

#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Halvoran {

class GameText {
public:
    static std::string GS(std::string_view key);
    // The key's text filled in with args; a text that is no valid format is logged, naming who asked and
    // the key, and shown as it stands.
    static std::string Format(std::string_view who, std::string_view key,
                              const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args);
};

}  // namespace Halvoran
