// The gift queries of ConfigDataMgr.
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/tables/GiftConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::GiftData;
using Config::ItemQuality;

constexpr const char* kNoGiftKey = "[ConfigDataMgr.2cc3734df7c39737d0596f5e68b1f0ce]";

std::string NoGiftLine(ItemQuality quality) {
    using Corvane::Framework::Runtime::CoreMain;
    // Without a localization component the key cannot be looked up, so the raw key, marked as
    // missing, becomes the line.
    if (!CoreMain::Loc) return std::string("<NoKey>") + kNoGiftKey;
    // The quality goes in by its enum name, as the argument of the localized text.
    return CoreMain::Loc->GS(kNoGiftKey,
                             {std::string(EnumNamesOf(quality).NameOf(static_cast<int>(quality)))});
}

}  // namespace

std::shared_ptr<Config::GiftConfig> ConfigDataMgr::GetGiftConfig() {
    return GetConfig<Config::GiftConfig>();
}

// Looks a gift up by item quality, not by Id. The message is passed as a lambda, so its text is
// not built before the search starts.
std::shared_ptr<GiftData> ConfigDataMgr::GetConfigByQuality(ItemQuality itemQuality) {
    auto table = RequireConfig<Config::GiftConfig>();
    return Config::ConfigQuery::FirstOrRedLine(
        table->BaseItemList, [itemQuality](const GiftData& g) { return g.Quality == itemQuality; },
        [itemQuality] { return NoGiftLine(itemQuality); });
}

}  // namespace Halvoran
