/*
 * Shows one bag tab as selected or not and reports taps on it. A tap only plays a sound and calls
 * the owner's action; the look changes when ChangeState is called, which swaps the sprite, text
 * colour and parent layer. Init must come first, since it stores the layers and the position that
 * ChangeState uses.
 */
#include "game/cultivation/ChangeBag.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

using Corvane::Framework::Runtime::Audio::LibSounds;

void ChangeBag::Init(std::function<void()> ac, engine::Transform* front, engine::Transform* back) {
    clickAction = std::move(ac);
    frontTrans = front;
    backTrans = back;
    state = ButtonState::UnSelected;
    prePos = transform()->localPosition();
    txtInfo = WidgetChild<engine::Text>(this, "Text");
    OnClick(gameObject(),
            [this](const std::any&) {
                BagCommon::PlaySound(LibSounds::CloseButton);
                if (clickAction) clickAction();
            },
            {});
}

void ChangeBag::ChangeState(ButtonState s) {
    // Init already sets UnSelected, so asking for that state right after it does nothing: the tab
    // must start out with the unselected look and parent.
    if (s == state) return;
    state = s;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        engine::Ref<engine::Image> target(image);
        const char* name = s == ButtonState::Selected ? "Selected" : "UnSelected";
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(std::string(name), image, [target] {
                // The sprite may arrive after the tab is gone, so the image is reached through a
                // Ref that then yields null.
                if (engine::Image* i = target.Get()) i->SetNativeSize();
            });
    }
    const bool selected = s == ButtonState::Selected;
    if (txtInfo) SetColorByHtmlStr(txtInfo, selected ? "#000000" : "#FFFFFF");
    engine::Transform* layer = selected ? frontTrans : backTrans;
    if (layer) {
        gameObject()->SetParent(layer->gameObject());
        // Puts the tab back at the local position read in Init, so that changing layers does not
        // shift it.
        transform()->SetLocalPosition(prePos);
    }
}

}  // namespace Halvoran
