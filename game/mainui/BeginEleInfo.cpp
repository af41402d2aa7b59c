/*
 * Shows an element's name and a bar whose width is tweened to the value. Init binds the parts
 * first; RefreshInfo goes through both setters, which store, draw and write.
 */
#include "game/mainui/BeginEleInfo.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {
namespace {

// Only the written number loses its decimals; the stored value and the bar width keep them.
std::string Whole(float v) {
    return CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("{0:0}", v);
}

}  // namespace

void BeginEleInfo::Init() {
    process = WidgetChild<engine::RectTransform>(this, "Process");
    txtValue = WidgetChild<engine::Text>(this, "Process/Value");
    txtEle = WidgetChild<engine::Text>(this, "");
}

void BeginEleInfo::SetEleType(Config::ElementType type) {
    eleType = type;
    SetText(txtEle, ItemEnum::GetElementTypeName(type));
}

void BeginEleInfo::SetEleValue(float value) {
    eleValue = value;
    changeTween.Kill(false);
    // Width is the value times kBarUnit: 12 gives a bar of 120 by 35, and 2.5 one of 25 by 35,
    // reached in 0.2 seconds.
    if (process) changeTween = engine::DOSizeDelta(process, {value * kBarUnit, kBarHeight}, kBarSeconds);
    SetText(txtValue, Whole(value));
}

void BeginEleInfo::RefreshInfo(Config::ElementType type, float v) {
    SetEleType(type);
    SetEleValue(v);
    SetText(txtEle, ItemEnum::GetElementTypeName(eleType));
    SetText(txtValue, Whole(eleValue));
}

}  // namespace Halvoran
