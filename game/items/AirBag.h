#pragma once
// The bag window: the player's bag as pages of twelve slots that slides in from the bottom-left corner of
// the main screen and folds away again, with the item detail panel, batch abandoning, slots bought with
// money, the money and the size of the card collection. Its class-wide rules are used across the game:
// which rewards need a free bag slot and which item types stack in one slot.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace Halvoran::Config {
enum class ItemType : int;
enum class RewardType : int;
}  // namespace Halvoran::Config
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AbandonItemInfo;
class ChangePage;
class ItemInfo;
class ItemLogic;
class ItemSlot;
class ItemSlotLogic;
class PlayerLogic;
enum class SlotState : int;

class AirBag : public UIFormRoot {
public:
    static constexpr int kSlotsPerPage = 12;
    static constexpr int kSortingOrder = 10010;
    static constexpr int kRoamSortingOrder = 12801;
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr float kFoldedX = -750;
    static constexpr float kShownX = -225;
    static constexpr float kBagWidth = 613;
    static constexpr float kBagHeight = 1250;

    // Values outside the named kinds (negative ones too) need a slot.
    static bool IsRealItem(Config::RewardType type);
    // Only Box and Material.
    static bool JudgeItemCanHeap(Config::ItemType type);
    static Config::ItemType GetItemTypeFromRewardType(Config::RewardType type);
    // Samsara, Equip, Xinfa, Box, Herb, Elixir, Material: the kinds the bag shows, in its order.
    static std::vector<Config::ItemType> GetItemOrder();
    // The player's items of the shown kinds in the bag's order.
    static std::vector<std::shared_ptr<ItemLogic>> ShownItems(PlayerLogic& player);

    static void RegisterType();

    engine::RectTransform* m_BagBkgRect = nullptr;
    engine::RectTransform* m_BagContentRect = nullptr;
    engine::RectTransform* m_ChangeContentRect = nullptr;
    engine::Text* m_MoneyText = nullptr;
    engine::Button* m_ClickAreaButton = nullptr;
    engine::Image* m_MaskImage = nullptr;
    engine::RectTransform* m_TipRect = nullptr;
    ItemInfo* m_ItemInfoItemInfo = nullptr;
    engine::RectTransform* m_BagRimRect = nullptr;
    engine::RectTransform* m_BagTipRect = nullptr;
    engine::Button* m_BatchAbandonButton = nullptr;
    engine::RectTransform* m_AbandonRect = nullptr;
    AbandonItemInfo* m_AbandonItemInfoAbandonItemInfo = nullptr;
    engine::RectTransform* m_AbandonItemInfoRect = nullptr;
    engine::Text* m_BatchAbandonTextText = nullptr;
    engine::RectTransform* m_ItemInfoRect = nullptr;
    engine::Text* m_CardCountText = nullptr;
    engine::Button* m_CardLibButton = nullptr;

    bool IsShow() const { return isShow; }
    bool IsChanging() const { return isChanging; }
    int32_t CurPageNum() const { return curPageNum; }
    bool NeedHideBatchAbandon() const { return needHideBatchAbandon; }
    const std::vector<ItemSlot*>& CurSlots() const { return curSlots; }
    const std::vector<std::shared_ptr<ItemSlotLogic>>& ItemSlots() const { return itemSlots; }
    const std::vector<::Halvoran::ChangePage*>& Pages() const { return pages; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;
    void OnSortOrderChanged(int sortOrder) override;
    void OnRelease() override;

    void RefreshSlotInfo(bool isInit);
    void RefreshSlots();
    void ChangeBagState();
    void OpenBag();
    void HideBag();
    void ChangePage(int num);
    void SpawnSlot(int count);
    void SpawnChangePage(int count);
    void UnLockSlot(int count, bool isNew);
    void ClearCurBag();
    void BatchAbandon();
    void ResetBatchAbandonBtn();
    void SetBatchAbandonBtnState(const bool& state);
    void SetBagHideOff(const std::function<void()>& callback);
    void SetBagTipState(const bool& state);
    void ChangeSort(const int& order);
    void ChangeRefineEffect(bool state);
    void ShowInfo(const std::shared_ptr<ItemLogic>& item);
    void HideInfo();
    void HideAbandonItemInfo();
    void OnMoney(double money);
    void RefreshCardCount();
    void EventAfterGive();
    void ShowEquipGuide();
    void ShowFirstEquipInfo();
    void RefineFirstEquip();
    void AddBatchAbandonItem(const std::shared_ptr<ItemLogic>& item);
    void RemoveBatchAbandonItem(const std::shared_ptr<ItemLogic>& item);
    void UnLockSlotMessage(const int& count);
    void SpawnChangePageMessage(const int& count);
    // The first `count` slot records in that state.
    std::vector<std::shared_ptr<ItemSlotLogic>> GetSlotsByType(SlotState state, int count) const;

private:
    engine::Task<> SpawnSlotAsync(int count);
    engine::Task<> SpawnChangePageAsync(int count);
    void Subscribe();
    void DropSubscription();
    void KillTweens();

    bool isShow = false;
    std::vector<ItemSlot*> curSlots;
    std::vector<std::shared_ptr<ItemSlotLogic>> itemSlots;
    std::vector<::Halvoran::ChangePage*> pages;
    int32_t curPageNum = 0;
    bool isChanging = false;
    bool needHideBatchAbandon = false;
    std::function<void()> OnBagHideOff;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> slotHandles;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> pageHandles;
    bool spawningSlots = false;
    int pagesWanted = 0;
    bool spawningPages = false;
    std::weak_ptr<PlayerLogic> moneyPlayer;
    int moneyConnection = -1;
};

}  // namespace Halvoran
