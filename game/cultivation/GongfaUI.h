#pragma once
// A manual in the gongfa bag: its book picture; a tap asks whether to learn it, and a learnt manual
// leaves its slot empty and the widget goes.
#include <memory>

#include "game/items/ItemUI.h"

namespace engine {
class Image;
}

namespace Halvoran {

class GongfaLogic;
class ItemSlot;

class GongfaUI : public ItemUI {
public:
    const std::shared_ptr<GongfaLogic>& CurLogic() const { return curLogic; }

    engine::Image* imgIcon = nullptr;

    void Init(std::shared_ptr<GongfaLogic> l);
    void InitComponent();
    void SetSlot(ItemSlot* s) { slot = s; }
    // What the confirm button of the learn question runs.
    void ConfirmLearn();

private:
    std::shared_ptr<GongfaLogic> curLogic;
    ItemSlot* slot = nullptr;
};

}  // namespace Halvoran
