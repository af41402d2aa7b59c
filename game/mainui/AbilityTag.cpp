/*
 * Binds the three children of a tag and rewrites them together on each refresh; Init must run
 * first, as RefreshInfo works on the pointers it finds.
 */
#include "game/mainui/AbilityTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void AbilityTag::Init() {
    txtInfo = WidgetChild<engine::Text>(this, "Info");
    imgRim = WidgetChild<engine::Image>(this, "InfoRim");
    txtTitle = WidgetChild<engine::Text>(this, "Title");
}

void AbilityTag::RefreshInfo(const std::string& str, const std::string& title, bool showRim,
                             const std::string& rimCol) {
    SetText(txtInfo, str);
    SetText(txtTitle, title);
    if (imgRim) {
        imgRim->SetEnabled(showRim);
        SetColorByHtmlStr(imgRim, rimCol);
    }
    if (txtInfo) SetColorByHtmlStr(txtInfo, showRim ? "#000000" : "#FFFFFF");
}

// Only records the attribute and raises isAttrInfo, which tells a set attrType from the default
// value; the shown text does not change.
void AbilityTag::SetAttr(Config::AttributeType type) {
    isAttrInfo = true;
    attrType = type;
}

}  // namespace Halvoran
