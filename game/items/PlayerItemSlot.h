#pragma once
// The item card used outside the bag window: in the shop's sale list, in trading, in the spirit tree's
// item choice, in the archery cast list, in the batch-abandon list and as a card-battle level reward.
// The use scope given once at Init decides what a click does. It shows an item (icon, quality rim, choose
// mark) or a reward (icon, rim, and a got mark once collected).
#include <memory>

#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"
#include "game/items/ItemBelongCharacter.h"

namespace Halvoran {

class ItemLogic;
class RewardLogic;

enum class UseScope : int {
    None = 0,
    ShopItem = 1,
    TransactionItem = 2,
    TreeItem = 3,
    CastArror = 4,
    CardReward = 5
};

class PlayerItemSlot : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    engine::RectTransform* chooseTip = nullptr;
    engine::Image* textImage = nullptr;
    engine::RectTransform* transGetRewardTip = nullptr;
    engine::Image* rimImage = nullptr;
    engine::Button* button = nullptr;

    const std::shared_ptr<ItemLogic>& Logic() const { return logic; }
    UseScope Scope() const { return scope; }
    bool CanGetReward() const { return canGetReward; }
    void SetCanGetReward(bool value) { canGetReward = value; }
    const std::shared_ptr<RewardLogic>& CurRewardLogic() const { return curReward; }

    // The shop's sale panel is choosing a batch: a chosen slot shows its mark through the batch, not at once.
    static inline bool IsSaleBatch = false;
    // Herbs, elixirs, equipment and fish may be consigned and traded.
    static bool JudgeCanSell(Config::ItemType type);

    // Finds the children, sets the mark's caption and binds the click for the scope; false (logged) when a
    // child is missing.
    bool Init(UseScope useScope);
    void RefreshInfo(const std::shared_ptr<ItemLogic>& l, bool isReset, ItemBelongCharacter belongs);
    void RefreshInfo(const std::shared_ptr<RewardLogic>& reward);
    void RefreshState(const std::shared_ptr<ItemLogic>& l, bool isBatch);
    void SetChooseTipState(bool state);
    void OnClickSlot();

private:
    void OnClickCardReward();
    void OnClickShopItem();
    void OnClickTransactionItem();

    std::shared_ptr<ItemLogic> logic;
    // Whose item the card shows (a trade card shows a character's offer too).
    ItemBelongCharacter shownBelongs = ItemBelongCharacter::Player;
    UseScope scope = UseScope::None;
    bool canGetReward = false;
    std::shared_ptr<RewardLogic> curReward;
};

}  // namespace Halvoran
