#pragma once
// One of the tree's three slots on the bury page: the buried item's icon in a frame of its quality, a plus
// on an empty unlocked slot, a lock on a locked one and a mark while the chooser has it picked. Clicking
// asks the window to bury into it or take out of it; the locked third slot is offered for premium stones.
#include <string>

#include "framework/ui/game/UIRoot.h"
#include "game/home/TreeSlotPos.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class TreeSlot : public UIRoot {
public:
    static constexpr int32_t kThirdSlotPrice = 100;

    engine::RectTransform* addSymbol = nullptr;
    engine::RectTransform* imgLock = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::RectTransform* chosenTip = nullptr;
    engine::RectTransform* adTip = nullptr;
    engine::Image* rimImage = nullptr;
    engine::Button* button = nullptr;

    TreeSlotPos SlotPos() const { return slotPos; }
    // Binds the slot's children ("AddSymbol", "Lock", "Icon", "ChosenTip", "Lock/AdTip") and its click;
    // false (logged) when one is missing.
    bool Init(TreeSlotPos pos);
    void RefreshInfo();
    void SetChosen(bool chosen);
    void OnClickSlot();

    bool IsUnlocked() const;
    // The offer of the third slot; `scope` is the class whose texts it shows ("TreeSlot" or
    // "TreePanelLogic").
    static void OfferThirdSlot(const std::string& scope);
    // The offer's accept action: 100 stones for the third slot; false (with its toast) when too few.
    static bool BuyThirdSlot(const std::string& scope);

private:
    TreeSlotPos slotPos = TreeSlotPos::First;
};

}  // namespace Halvoran
