#include "game/events/ChooseTip.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/EventItemLogic.h"
#include "game/mainui/WidgetChild.h"

namespace Halvoran {

void ChooseTip::Init() {
    txtTitle = WidgetChild<engine::Text>(this, "Content/Rim/Title");
    txtDesc = WidgetChild<engine::Text>(this, "Content/Rim/Description");
    iconRim = WidgetChild<engine::RectTransform>(this, "Content/Rim/IconRim");
    icon = WidgetChild<engine::Image>(this, "Content/Rim/IconRim/Icon");
    optionContent = WidgetChild<engine::RectTransform>(this, "Content/Rim/Scroll View/Viewport/Content");
    content = WidgetChild<engine::RectTransform>(this, "Content");
}

void ChooseTip::ShowTip(const std::shared_ptr<EventItemLogic>& logic) {
    if (!logic) return;
    const bool wasShown = gameObject()->activeSelf();
    SetWndState(true);
    if (!wasShown) SetText(txtTitle, logic->Name());
    SetText(txtDesc, logic->Description());
    if (icon && logic->Icon()) icon->SetSprite(logic->Icon());
    engine::Log::Warning("ChooseTip: no option buttons for \"" + logic->Name() + "\"");
}

}  // namespace Halvoran
