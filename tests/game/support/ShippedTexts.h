#pragma once
// The shipped script dictionary of one language, read straight from the content folder, for tests
// that every text a feature shows exists and takes its values.
#include <map>
#include <string>

#include "framework/localization/Language.h"

namespace game_test_support {

// Key -> text; a dictionary that cannot be read fails the calling test and gives an empty map.
std::map<std::string, std::string> ShippedScriptTexts(
    Corvane::Framework::Runtime::Localization::Language language);

}  // namespace game_test_support
