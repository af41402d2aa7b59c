/*
 * Looks up an image once in Init; RefreshInfo then puts sprites on it and does nothing while none
 * is held.
 */
#include "framework/utilities/motion/SaveSEquip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace Halvoran {

void SaveSEquip::Init() {
    engine::GameObject* icon = gameObject()->Find("Icon");
    imgIcon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // A missing child and a child without an image both end here.
    if (!imgIcon)
        engine::Log::Error("SaveSEquip " + gameObject()->GetPath() + ": no image on a child named Icon");
}

void SaveSEquip::RefreshInfo(std::shared_ptr<engine::Sprite> icon) {
    if (auto* img = imgIcon.Get()) img->SetSprite(std::move(icon));
}

}  // namespace Halvoran
