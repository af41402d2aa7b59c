/*
 * Fills a badge from one stand point and a whole-number percentage. The stand point alone picks
 * the word, the colour shared by both texts and the rim sprite, while the number only becomes the
 * percent text. SetInfo writes through the widgets that Init looks up by child name, so Init has
 * to run first.
 */
#include "game/sect/SpRateRim.h"

#include "config/model/ConfigEnums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {

void SpRateRim::Init() {
    txtRatePercent = WidgetChild<engine::Text>(this, "RatePercent");
    txtStandPoint = WidgetChild<engine::Text>(this, "StandPoint");
    imgSpRim = WidgetChild<engine::Image>(this, "SpRim");
}

const char* SpRateRim::TextColorOf(Config::StandPoint sp) {
    switch (sp) {
        case Config::StandPoint::Justice:
            return "#A0DEF6";
        case Config::StandPoint::Evil:
            return "#D74947";
        default:
            return "#FFFFFF";
    }
}

std::string SpRateRim::RimSpriteOf(Config::StandPoint sp) {
    // The sprite name comes from the enum value's own name, so renaming either without the other
    // breaks the lookup.
    return std::string(EnumNamesOf(Config::StandPoint{}).NameOf(static_cast<int>(sp))) + "RateRim";
}

void SpRateRim::SetTextColorBySP(Config::StandPoint sp) {
    SetColorByHtmlStr(txtStandPoint, TextColorOf(sp));
    SetColorByHtmlStr(txtRatePercent, TextColorOf(sp));
}

void SpRateRim::SetInfo(Config::StandPoint sp, int ratePer) {
    SetText(txtStandPoint, ItemEnum::GetStandPointLv(sp));
    SetText(txtRatePercent, std::to_string(ratePer) + "%");
    SetTextColorBySP(sp);
    // With a null image both texts are still set and only the rim is skipped.
    if (imgSpRim) ResMgr::Instance()->SetSpriteHelp(imgSpRim, RimSpriteOf(sp));
}

}  // namespace Halvoran
