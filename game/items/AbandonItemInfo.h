#pragma once
// The bag's batch-abandon panel: while the bag is in batch-abandon mode every marked item is listed as a
// small card, and the confirm button throws all of them away after one question.
#include <memory>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class GameObject;
}

namespace Halvoran {

class ItemLogic;
class PlayerItemSlot;

class AbandonItemInfo : public UIRoot {
public:
    // Batch-abandon mode; the bag switches it.
    static bool IsBatchAbandon;

    engine::RectTransform* itemsContent = nullptr;
    engine::Button* btnAbandon = nullptr;

    const std::vector<PlayerItemSlot*>& SelectedItemSlots() const { return selectedItemSlots; }

    // Finds the children and binds the confirm button; false (logged) when one is missing.
    bool Init();
    void AddItem(const std::shared_ptr<ItemLogic>& item);
    void RemoveItem(const std::shared_ptr<ItemLogic>& item);
    void ClearSelectedItemsList();
    void Hide();
    void AbandonSeceletItems();

private:
    engine::Task<> AddItemAsync(std::shared_ptr<ItemLogic> item, int run);
    void DestroyCard(std::size_t index);
    void Layout();

    std::vector<PlayerItemSlot*> selectedItemSlots;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    // Clearing the list starts a new run; cards of an older run that arrive late are dropped.
    int run_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvoran
