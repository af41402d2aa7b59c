/*
 * Fills, places and hides the tooltip of one cultivation art. Init has to run first, since it
 * finds the widgets the other two methods work on and sets up the tap. RefreshInfo then writes the
 * art's name and picture, and SetInfoPos puts the box beside a given transform. None of these
 * methods shows the tooltip; that is left to the caller.
 */
#include "game/cultivation/GongfaInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/mainui/TooltipPlacement.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

void GongfaInfo::Init() {
    infoBkg = WidgetChild<engine::Transform>(this, "InfoBkg");
    txtName = WidgetChild<engine::Text>(this, "InfoBkg/Name");
    imgIcon = WidgetChild<engine::Image>(this, "InfoBkg/Icon");
    txtBaseEntry = WidgetChild<engine::Text>(this, "InfoBkg/BaseEntry");
    txtFirstEntry = WidgetChild<engine::Text>(this, "InfoBkg/Scroll View/Viewport/Content/FirstEntry");
    txtSecondEntry = WidgetChild<engine::Text>(this, "InfoBkg/Scroll View/Viewport/Content/SecondEntry");
    txtThirdEntry = WidgetChild<engine::Text>(this, "InfoBkg/Scroll View/Viewport/Content/ThirdEntry");
    btnLearn = WidgetChild<engine::Button>(this, "InfoBkg/Learn");
    // The tap is bound to the root object and not to the InfoBkg box inside it, so the area around
    // the box can close the tooltip too.
    OnClick(gameObject(),
            [this](const std::any&) {
                PlaySound(LibSounds::NormalButton);
                // Hidden and not destroyed, so the bound widgets serve the next art.
                SetWndState(false);
            },
            {});
}

void GongfaInfo::RefreshInfo(const XinfaLogic& logic) {
    SetText(txtName, logic.GetName());
    if (imgIcon && logic.Icon()) SetSprite(imgIcon, logic.Icon());
    // Entry lines follow the art's entries once arts carry them; until then each line is empty.
    for (engine::Text* line : {txtBaseEntry, txtFirstEntry, txtSecondEntry, txtThirdEntry}) SetText(line, "");
}

void GongfaInfo::SetInfoPos(engine::Transform* trans) {
    // The box is what gets placed; the root goes along as the overlay it sits in.
    TooltipPlacement::PlaceBeside(transform(), infoBkg, trans);
}

}  // namespace Halvoran
