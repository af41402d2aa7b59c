/*
 * Keeps an attribute and its value next to the two texts that show them; Init has to bind the
 * texts before a setter can show anything.
 */
#include "game/mainui/BeginAttrInfo.h"

#include "engine/ui/Text.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {

void BeginAttrInfo::Init() {
    txtValue = WidgetChild<engine::Text>(this, "Value");
    txtAttr = WidgetChild<engine::Text>(this, "");
}

void BeginAttrInfo::SetAttrType(Config::AttributeType type) {
    attrType = type;
    SetText(txtAttr, ItemEnum::GetAttrName(type));
}

void BeginAttrInfo::SetAttrValue(double value) {
    attrValue = value;
    // The format writes no decimals, while attrValue keeps the full number for AttrValue().
    SetText(txtValue, CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("{0:0}", value));
}

void BeginAttrInfo::RefreshInfo(Config::AttributeType type, double v) {
    attrType = type;
    attrValue = v;
    SetText(txtAttr, ItemEnum::GetAttrName(type));
}

}  // namespace Halvoran
