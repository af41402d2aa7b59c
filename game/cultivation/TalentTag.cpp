/*
 * Draws one item as a tag that can be tapped. Init finds the child widgets and wires the tap,
 * which posts the item to the character window; RefreshTalent then sets rim, name and icon. Both
 * need the same item, because the tap posts the one given to Init.
 */
#include "game/cultivation/TalentTag.h"

#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran {

using Corvane::Framework::Runtime::Audio::LibSounds;

void TalentTag::Init(const std::shared_ptr<HasSameAttrItemLogic>& logic) {
    txtName = WidgetChild<engine::Text>(this, "TalentName");
    icon = WidgetChild<engine::Image>(this, "Icon");
    btnTalent = WidgetChild<engine::Button>(this, "");
    if (!btnTalent) return;
    // The tag lives with the window's row; the item is the character's, so hold it weakly.
    std::weak_ptr<HasSameAttrItemLogic> item = logic;
    btnTalent->onClick().AddListener([item] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        // Once the item is gone, a tap only plays the sound.
        if (auto shown = item.lock())
            BagCommon::Post("AttributeWndShowOrHideTalentInfoPanel", std::any(shown));
    });
}

void TalentTag::RefreshTalent(const std::shared_ptr<HasSameAttrItemLogic>& logic) {
    if (!logic) return;
    // The sprite name ends in the number of the quality, so value 3 asks for TalentRim_3;
    // renumbering the enum would change the rims.
    if (ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(WidgetChild<engine::Image>(this, ""),
                                          "TalentRim_" + std::to_string(static_cast<int>(logic->Quality())));
    SetText(txtName, logic->Name());
    if (dynamic_cast<TalentItemLogic*>(logic.get())) logic->SetIconHelp(icon, {});
}

}  // namespace Halvoran
