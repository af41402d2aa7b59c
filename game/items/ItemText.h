#pragma once
// Localized texts for the item model: a key's text in the current language, or "<NoKey>" and the key
// while no localization is running.
#include <string>
#include <string_view>

namespace Halvoran {

class ItemText {
public:
    static std::string GS(std::string_view key);
};

}  // namespace Halvoran
