/*
 * Shows and hides the description box of a buff icon. Init has to run first, for it looks up the
 * box and the text that Show places and fills.
 */
#include "game/character/BuffInfo.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/events/EventBuffUI.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/mainui/TooltipPlacement.h"

namespace Halvoran {

void BuffInfo::Init() {
    infoBkg = WidgetChild<engine::Transform>(this, "InfoBkg");
    txtDesc = WidgetChild<engine::Text>(this, "InfoBkg/Desc");
}

void BuffInfo::Show(EventBuffUI* ui) {
    SetWndState(true);
    if (!ui) return;
    SetInfoPos(ui->transform());
    // The cast gives null for a missing buff as well as for one of another kind; both get the
    // kNoDescKey text.
    auto sacrifice = std::dynamic_pointer_cast<SacrificeBuffLogic>(ui->CurBuffLogic());
    SetText(txtDesc, sacrifice ? sacrifice->Desc() : GameText::GS(kNoDescKey));
}

void BuffInfo::SetInfoPos(engine::Transform* trans) {
    TooltipPlacement::PlaceBeside(transform(), infoBkg, trans);
}

void BuffInfo::Hide() {
    SetWndState(false);
}

}  // namespace Halvoran
