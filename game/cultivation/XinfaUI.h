#pragma once
// The book widget of a cultivation art: an item widget whose item is the art it shows. A book in the bag
// can be learnt (after a confirmation); a drifting book (XinfaMove) only shows itself.
#include <memory>

#include "engine/tasks/Routine.h"
#include "game/items/ItemUI.h"

namespace engine {
class Image;
}  // namespace engine

namespace Halvoran {

class ItemSlot;
class XinfaLogic;

enum class XinfaUIState : int { RoundRole = 0, InBag = 1 };

// Drifts its object right in front, left behind and back, a round every 2 real seconds while shown.
class XinfaMove : public UIRoot {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
    void Round();
};

class XinfaUI : public ItemUI {
public:
    // Shows the art on the widget's own image (quality rim) and on "Icon"; a drifting book moves.
    void Init(std::shared_ptr<XinfaLogic> l, XinfaUIState s);
    // A book in the bag asks the tooltip overlay to show it.
    void ShowXinfaInfo();
    void SetSlot(ItemSlot* s) { slot = s; }
    ItemSlot* Slot() const { return slot; }
    XinfaUIState State() const { return state; }
    std::shared_ptr<XinfaLogic> Xinfa() const;
    // A book in the bag: the room check, then the confirmation, then the panel learns it.
    void ShowLearnConfirm();
    void UseLogic() override;

private:
    XinfaMove* xinfaMove = nullptr;
    XinfaUIState state = XinfaUIState::RoundRole;
    engine::Image* imgIcon = nullptr;
    ItemSlot* slot = nullptr;
};

}  // namespace Halvoran
