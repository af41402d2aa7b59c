#pragma once
// One of the bag window's twelve slots: an item with its quality rim, icon and count, the lake pearl,
// an empty slot or a locked one. The last locked slot of each row of three sells the next three slots;
// a click shows the item's detail, or marks it while the bag is in batch-abandon mode.
#include <cstdint>
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran::Config {
enum class ItemType : int;
}

namespace Halvoran {

class ItemLogic;
class LakePearlLogic;

enum class SlotState : int { Empty = 0, Full = 1, Locked = 2 };

class ItemSlotLogic {
public:
    SlotState State() const { return state; }
    Config::ItemType Type() const { return type; }
    const std::shared_ptr<ItemLogic>& CurLogic() const { return curLogic; }

    // No item, locked, of no type.
    void Init();
    bool IsEnable() const { return state == SlotState::Empty; }
    void SetLogic(std::shared_ptr<ItemLogic> item) { curLogic = std::move(item); }
    // An empty or locked slot also forgets its item type.
    void ChangeSlotState(SlotState s);
    void ChangeItemType(Config::ItemType t) { type = t; }

private:
    SlotState state = SlotState::Locked;
    Config::ItemType type{};
    std::shared_ptr<ItemLogic> curLogic;
};

class ItemSlot : public UIRoot {
public:
    // What the next three slots cost: (k + 1)^2 x 500 + 1000, k the rows bought so far.
    static double UnlockPrice(int32_t bagSlotCount, bool hasAdBag);

    engine::Button* btnUnlock = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::RectTransform* countRim = nullptr;
    engine::RectTransform* refineFX = nullptr;
    engine::RectTransform* chooseTip = nullptr;
    engine::Image* rimImage = nullptr;
    engine::Button* button = nullptr;

    int32_t Id() const { return id; }
    const std::shared_ptr<ItemSlotLogic>& SlotLogic() const { return slotLogic; }
    void SetSlotLogic(std::shared_ptr<ItemSlotLogic> value) { slotLogic = std::move(value); }
    bool IsLakePearl() const;

    // Binds the children ("LockBkg", "CountRim/Count", "ItemIcon", "CountRim", "Bag_FX", "ChooseTip") and
    // the clicks; false (logged) when one is missing.
    bool Init(int32_t num);
    void Refresh(const std::shared_ptr<ItemLogic>& item, bool isLock, bool isShow);
    void Refresh(const std::shared_ptr<LakePearlLogic>& pearl, bool isLock);
    void RefreshBySlot(const ItemSlotLogic& slot, bool isShow);
    void SetIconHelp(const std::shared_ptr<ItemLogic>& item);
    void SetRefineFXState(bool state);
    void SetUnlockState(bool state);
    double GetUnlockNeed() const;
    void ShowInfo();
    void AddAbandonItem();
    void ResetChoosetTipState(bool isInit);
    void OnClickSlot();
    void OnClickUnlock();

private:
    std::shared_ptr<ItemSlotLogic> slotLogic;
    int32_t id = 0;
};

}  // namespace Halvoran
