#pragma once
// The trade with a character: the character's offer against one of the player's herbs, elixirs,
// equipment or fish. The character accepts when its item is worth less than the player's times a factor
// that grows with its favour; the items then change hands. Game time is paused while it is open.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;
class ItemLogic;
class NpcLogic;
class PlayerItemSlot;
class TransactionItemPara;

// One item's details: binds "Name", "Quality", "Description", "Years", "Cost", "QuaRim", "QuaRim/Icon",
// "Choose" and "Choose/ChooseText".
class TransactionItemInfo : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Text* txtQuality = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Text* txtYears = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Image* quaRim = nullptr;
    engine::Image* icon = nullptr;
    engine::Button* btnChoose = nullptr;
    engine::Text* txtChoose = nullptr;

    const std::shared_ptr<ItemLogic>& CurLogic() const { return curLogic; }
    void ClearLogic() { curLogic = nullptr; }
    bool Init();
    void Show(const TransactionItemPara& para, const std::shared_ptr<ItemLogic>& offer);

private:
    std::shared_ptr<ItemLogic> curLogic;
};

class TransactionPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10090;
    static constexpr const char* kCardTemplate = "ui/PlayerItemSlot.json";

    static void RegisterType();

    engine::GameObject* m_Rim = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_RelationshipsText = nullptr;
    engine::Text* m_FavorabilityText = nullptr;
    engine::Text* m_RecentGetText = nullptr;
    engine::Image* m_HeadIconImage = nullptr;
    PlayerItemSlot* m_NPCItemSlot = nullptr;
    PlayerItemSlot* m_PlayerItemSlot = nullptr;
    engine::Button* m_TransactionButton = nullptr;
    engine::Button* m_BkgMaskButton = nullptr;
    engine::GameObject* m_PlayerItemPanel = nullptr;
    engine::RectTransform* m_PlayerItemContent = nullptr;
    engine::GameObject* m_ItemInfo = nullptr;
    TransactionItemInfo* m_ItemInfoTransactionItemInfo = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // The favour's factor, drawn anew at every try.
    static double FavorFactor(float favorability);
    // Accepted when the character's item is worth strictly less than the player's times the factor.
    static bool JudgeCanTransaction(double npcValue, double playerValue, double factor);

    const std::shared_ptr<ItemLogic>& PlayerItem() const { return playerItem; }
    const std::shared_ptr<NpcLogic>& CurNpc() const { return curNPC; }
    const std::vector<PlayerItemSlot*>& Cards() const { return playerItemSlotList; }
    bool Building() const { return building > 0; }

    void LoadPlayerItems(const bool& again);
    void ShowTransactionItemInfo(const TransactionItemPara& para);
    void RefreshPlayerItemSlot(const std::shared_ptr<ItemLogic>& item);
    void TransactionItemWithNPC();
    void HideTop();
    void ChooseShown();

private:
    void ResetPanel();
    void ClearCards();
    void AddCard(const std::shared_ptr<ItemLogic>& item);
    engine::Task<> AddCardAsync(std::shared_ptr<ItemLogic> item, int generation);
    void LayOutCards();
    void Push(engine::GameObject* panel);
    bool OnStack(engine::GameObject* panel) const;
    void BackToSocial();

    std::vector<PlayerItemSlot*> playerItemSlotList;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> cardHandles;
    std::vector<engine::GameObject*> rectTransformsStack;
    std::shared_ptr<ItemLogic> playerItem;
    std::shared_ptr<NpcLogic> curNPC;
    std::vector<std::string> failedWordsList;
    std::vector<std::string> successWordsList;
    int cardGeneration = 0;
    int building = 0;
    int cardNames = 0;
};

}  // namespace Halvoran
