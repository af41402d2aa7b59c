#pragma once
// The display name of an item kind for the tables' own messages (the game's item names live above the
// config layer); only the kinds a shop or pavilion sells have one.
#include <string>

namespace Halvoran::Config {

enum class ItemType : int;

class ItemTypeText {
public:
    // Empty for a kind without a name; "<NoKey>" and the key without a localization component.
    static std::string NameOf(ItemType type);
};

}  // namespace Halvoran::Config
