/*
 * Fills one row of the reward tip from a reward record. Init looks up the four child widgets
 * first, since everything after that writes into them, then sets the rim by quality, the name, the
 * count and the icon. Without a resource manager only the two texts are set.
 */
#include "game/rewards/RewardTipItem.h"

#include <cstdlib>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "framework/resources/ResMgr.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/rewards/RewardInfoPara.h"

namespace Halvoran {

namespace {

constexpr const char* kExpNameKey = "[RewardTipItem.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kMoneyNameKey = "[ItemEnum.GetName.54bc568640a4569fbc1972040651c805]";

// Large amounts of the two currencies read better with the number suffixes.
std::string CountText(const RewardInfoPara& para) {
    // The record is matched by its displayed name, so the test holds only while that name equals
    // the present text of one of the two keys.
    const std::string& name = para.RewardName();
    if (name != GameText::GS(kExpNameKey) && name != GameText::GS(kMoneyNameKey)) return "×" + para.Count();
    const char* begin = para.Count().c_str();
    char* end = nullptr;
    const double n = std::strtod(begin, &end);
    // A count that is not wholly a number, such as an empty one or "3-5", keeps its own text.
    if (end == begin || *end != '\0') return "×" + para.Count();
    return "×" + GameMgr::GetValueChineseString(n, true, 2);
}

}  // namespace

void RewardTipItem::Init(const RewardInfoPara& para) {
    imgRim = WidgetChild<engine::Image>(this, "Rim");
    imgIcon = WidgetChild<engine::Image>(this, "Rim/Icon");
    txtTitle = WidgetChild<engine::Text>(this, "Title");
    txtCount = WidgetChild<engine::Text>(this, "Count");
    ResMgr* res = ResMgr::Instance();
    if (res && imgRim) res->SetSpriteHelp(imgRim, "ItemRim_" + std::to_string(para.Quality()));
    SetText(txtTitle, para.RewardName());
    SetText(txtCount, CountText(para));
    if (!res || !imgIcon) return;
    // An icon asset with a GUID wins over the path.
    if (para.IsIconAsset() && !para.IconAsset().AssetGUID().empty()) {
        res->SetSpriteHelp(imgIcon, &para.IconAsset(), {});
        return;
    }
    if (!para.IconPath().empty()) res->SetSpriteHelp(imgIcon, para.IconPath());
}

}  // namespace Halvoran
