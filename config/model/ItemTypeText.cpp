/*
 * Turns an item kind into display text by using its distance from ItemType::Gongfa as an index
 * into a table of localization keys.
 */
#include "config/model/ItemTypeText.h"

#include <iterator>

#include "config/model/ConfigEnums.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran::Config {

std::string ItemTypeText::NameOf(ItemType type) {
    // Position alone ties a key to its kind, so the order must follow the ItemType values from
    // Gongfa upwards without gaps.
    static const char* const kKeys[] = {"[ItemEnum.GetName.1b9c899a11aaee04660c45268817dd32]",
                                        "[ItemEnum.GetName.2eb2c9fcb972b512b3bc2feabe4b74b7]",
                                        "[ItemEnum.GetName.57cce8608b14f71a590204c222909c43]",
                                        "[ItemEnum.GetName.e65c06d52b7f41522cc1be3878af2e3a]",
                                        "[ItemEnum.GetName.754a43fb2fcc2dd6f7cd89318b1cd2fd]",
                                        "[ItemEnum.GetName.4c22dfc2de52d75890d98c7cc2f8a167]",
                                        "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]"};
    int at = static_cast<int>(type) - static_cast<int>(ItemType::Gongfa);
    // The seven keys cover distances 0 to 6; a kind below Gongfa gives a negative distance and has
    // no name either.
    if (at < 0 || at >= static_cast<int>(std::size(kKeys))) return std::string();
    using Corvane::Framework::Runtime::CoreMain;
    return CoreMain::Loc ? CoreMain::Loc->GS(kKeys[at]) : std::string("<NoKey>") + kKeys[at];
}

}  // namespace Halvoran::Config
