#pragma once
// Feeds one dictionary text into the registered localization component, for the
// component's current language.
#include <string>

namespace Corvane::Framework::Runtime::Localization {

class XmlLocalizationHelper {
public:
    // False when the text could not be read, or when an entry was left out; the entries that could be
    // added stay added either way.
    static bool ParseDictionary(const std::string& text);
};

}  // namespace Corvane::Framework::Runtime::Localization
