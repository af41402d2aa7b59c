#pragma once
// The icon of a saved piece of equipment: an image on its child "Icon".
#include <concepts>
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
    // Shows an item's icon as it is (the game's items offer Icon()); the framework does not know their class.
    template <typename Item>
    requires requires(const Item& item) {
        { item.Icon() } -> std::convertible_to<std::shared_ptr<engine::Sprite>>;
    }
    void RefreshInfo(const Item& logic) { RefreshInfo(std::shared_ptr<engine::Sprite>(logic.Icon())); }
    // The same through a pointer to the item; nothing for none.
    template <typename ItemPtr>
    requires requires(const ItemPtr& item) {
        { item->Icon() } -> std::convertible_to<std::shared_ptr<engine::Sprite>>;
    }
    void RefreshInfo(const ItemPtr& logic) {
        if (logic) RefreshInfo(*logic);
    }

    engine::Ref<engine::Image> imgIcon;
};

}  // namespace Halvoran
