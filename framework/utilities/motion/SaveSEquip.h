#pragma once
// The icon of a saved piece of equipment: an image on its child "Icon".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Halvoran {

class SaveSEquip : public engine::Component {
public:
    // Finds the image of the child named "Icon".
    void Init();
    // Shows the sprite on the icon.
    void RefreshInfo(std::shared_ptr<engine::Sprite> icon);

    engine::Ref<engine::Image> imgIcon;
};

}  // namespace Halvoran
