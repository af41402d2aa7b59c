/*
 * Declares the form that FishingPanel opens when a fishing trip ends, together with FishToolRim,
 * the card for one tool. The opener passes a ShopUICloseFinishAcPara holding the shop type and, if
 * there is one, an action to run at close. Two values steer what is shown, curShopType for the
 * kind of shop and shopPartType for the part within it, and each has its own RefreshInfoBy method.
 * Tools, slots and goods are made by tasks that can still be running after the opening call
 * returns, so IsBuilding tells whether the lists can be relied on yet. Choosing, totalling and
 * selling fish all share chosenFishes.
 */
#pragma once
// The fish shop: chosen fish sold at today's prices for fish coin, the three fishing tools upgraded for
// fish coin on their cards, and goods (equipment, reward boxes) bought. A roaming coin hawker opens the same
// form as a shop of goods for money. Prices and goods are drawn anew at every opening.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/ShopEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class FishLogic;
class FishSlot;
class ShopItemLogic;
class ShopItemUI;

// The parts that RefreshInfoByPartType switches between. A new form starts with SellFish, the
// default of shopPartType.
enum class FishShopPartType : int { SellFish = 0, UpgradeFishTool = 1, BuyItem = 2 };

// One tool's card: its level's name and frame, what it does, and its upgrade for fish coin.
class FishToolRim : public UiGroupRoot {
public:
    // These pointers start null and own nothing, so no method may use them before they have been
    // set.
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_UpgradeEffectText = nullptr;
    engine::Button* m_UpgradeButton = nullptr;
    engine::Image* m_UpgradeImage = nullptr;
    engine::Text* m_UpgradeInfoText = nullptr;
    engine::Image* m_RimImage = nullptr;
    engine::Text* m_UpgradeNeedText = nullptr;

    // Until a tool type is assigned this returns the enumerator with value 0, because curToolType
    // is value-initialised; it does not prove that the card has been set up.
    Config::FishToolType CurToolType() const { return curToolType; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void RefreshInfo();
    std::string GetToolName() const;
    float GetUpgradeCost() const;
    bool IsMaxLv() const;
    // The upgrade button: asks, and on confirm pays and raises the tool.
    void UpgradeBtnClick();
    // Raises the tool one level; charges nothing.
    void UpgradeClick();
    void SetUpgradeRotation(bool isFull);

private:
    Config::FishToolType curToolType{};
};

class FishShop : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12810;
    static constexpr const char* kSlotTemplate = "ui/FishSlot.json";
    static constexpr const char* kToolTemplate = "ui/FishToolRim.json";
    static constexpr const char* kGoodsTemplate = "ui/ShopItemUI.json";
    // The keys below have the same bracketed form as those FishingPanel.cpp passes to
    // GameText::Format. They are looked up, not shown, so editing one breaks the lookup rather
    // than changing a wording.
    static constexpr const char* kPriceKey = "[FishShopLogic.3f2a82ecaf8564084e7354f9d193f7ca]";
    static constexpr const char* kFishCoinKey = "[FishShopLogic.17b8c5e2dbdcad4873030b451044f13a]";
    static constexpr const char* kCapacityKey = "[FishShopLogic.c9d2ca8d2ecc34cb1480c4f59dafdf88]";
    static constexpr const char* kTotalKey = "[FishShopLogic.91744bd7c757b7f33a75f9964ffcbf3b]";
    static constexpr const char* kNothingChosenKey = "[FishShopLogic.6585fce877321b6a37822c29438fc402]";
    static constexpr const char* kSoldHeadKey = "[FishShopLogic.9bbf76dbd856c094861caa49212b8e92]";
    static constexpr const char* kSoldGotKey = "[FishShopLogic.02574cf1bf7233a660821549d649fdf4]";
    static constexpr const char* kSoldCoinKey = "[FishShopLogic.41ca38c6d234bed7f532ce944e621513]";
    static constexpr const char* kMoneyKey = "[FishShopLogic.78200e992429a1c58a6e60feb5e5f157]";
    static constexpr const char* kLeaveAskKey = "[FishShopLogic.f9b29f076dfc0f8a4d03ab7db2bf7eba]";

    // Called from Features::RegisterFishing along with the other fishing types.
    static void RegisterType();

    engine::Button* m_CloseButton = nullptr;
    engine::Button* m_SellButton = nullptr;
    engine::Image* m_SellImage = nullptr;
    engine::Button* m_BuyButton = nullptr;
    engine::Image* m_BuyImage = nullptr;
    engine::Button* m_UpgradeFishToolButton = nullptr;
    engine::Image* m_UpgradeFishToolImage = nullptr;
    engine::Text* m_PriceInfoText = nullptr;
    engine::RectTransform* m_FishSViewRect = nullptr;
    engine::RectTransform* m_FishContentRect = nullptr;
    engine::Button* m_ConfirmSellButton = nullptr;
    engine::Text* m_TotalPriceText = nullptr;
    engine::Text* m_LakePearCapacityText = nullptr;
    engine::Text* m_LakePearNameText = nullptr;
    engine::RectTransform* m_FishToolPartRect = nullptr;
    engine::Text* m_FishCoinText = nullptr;
    engine::GameObject* m_FishShopPart = nullptr;
    engine::RectTransform* m_ItemBtnPartRect = nullptr;
    engine::Button* m_BoxButton = nullptr;
    engine::Button* m_EquipButton = nullptr;
    engine::RectTransform* m_ItemSViewRect = nullptr;
    engine::RectTransform* m_ItemContentRect = nullptr;
    engine::Text* m_MoneyText = nullptr;
    engine::Image* m_TopBkgImage = nullptr;

    Config::ShopType CurShopType() const { return curShopType; }
    FishShopPartType ShopPartType() const { return shopPartType; }
    // The list getters from here to GoodsCells return references to the live members, not copies.
    // A caller that loops over one while changing the choice or refreshing the form should copy it
    // first.
    const std::vector<std::shared_ptr<FishLogic>>& ChosenFishes() const { return chosenFishes; }
    const std::vector<FishSlot*>& FishSlots() const { return fishSlots; }
    const std::vector<std::shared_ptr<FishToolRim>>& FishTools() const { return fishTools; }
    const std::vector<std::shared_ptr<ShopItemLogic>>& ShopItems() const { return fishShopItems; }
    const std::vector<ShopItemUI*>& GoodsCells() const { return goodsCells; }
    Config::ItemType ShownKind() const { return shownKind; }
    // True while slots or goods are being filled or fewer than three tools exist. toolsMade_
    // starts at 0, so a new form counts as building, and with two tools made it still does. The 3
    // must change together with the number of tool cards.
    bool IsBuilding() const { return slotsFilling_ || goodsFilling_ || toolsMade_ < 3; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    // FishingPanel::OverFishing passes a ShopUICloseFinishAcPara set to ShopType::Fish. Its close
    // action is the one FishingPanel was holding, so it now depends on this form to run.
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void RefreshInfoByShopType(Config::ShopType type);
    void RefreshInfoByPartType(FishShopPartType type);
    void RefreshShopItem();
    void RefreshFishPrice();
    // Being const, it cannot read with fishPrices[q], which would insert a price of 0 for a
    // missing quality; a lookup has to use find or at.
    float GetTodayPriceByQua(Config::FishQuality q) const;
    void RefreshFishToolInfo();
    void RefreshFishInfo();
    void ClearChosenFish();
    void AddChosenFish(const std::shared_ptr<FishLogic>& fish);
    void RemoveChosenFish(const std::shared_ptr<FishLogic>& fish);
    float GetTotalPrice() const;
    // Sells the choice: only fish still kept are paid, the coins added, then one save.
    void SellChosenFishes();
    void RefreshItem(Config::ItemType kind);
    void RemoveItem(const std::shared_ptr<ShopItemLogic>& item);
    void RefreshMoneyInfo();
    void RefreshFishCoinInfo();
    void RefreshLakePearlInfo();
    void RefreshTotalPriceInfo();
    void CloseClick();
    // Writes only the map, adding or replacing one price. Texts already on screen keep the old
    // figure until they are refreshed.
    void SetTodayPriceForTest(Config::FishQuality q, float price) { fishPrices[q] = price; }

private:
    // These three run as tasks and may finish after their caller has returned. The counters and
    // flags at the end of the class record how far they have got.
    engine::Task<> MakeTools();
    engine::Task<> FillSlots();
    engine::Task<> FillGoods();

    std::vector<std::shared_ptr<FishToolRim>> fishTools;
    // Raw pointers that own nothing: the object behind a slot must outlive its entry here. The
    // handles in slotHandles belong to the same objects, so the two lists should be emptied
    // together.
    std::vector<FishSlot*> fishSlots;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> slotHandles;
    std::map<Config::FishQuality, float> fishPrices;
    std::vector<std::shared_ptr<ShopItemLogic>> fishShopItems;
    // Shared ownership keeps a chosen fish alive even after the player's own list has dropped it,
    // so being in this list does not prove that the fish is still there to sell.
    std::vector<std::shared_ptr<FishLogic>> chosenFishes;
    Config::ShopType curShopType = Config::ShopType::Fish;
    FishShopPartType shopPartType = FishShopPartType::SellFish;
    // A list, where FishingPanel chains its close actions into one function.
    std::vector<std::function<void()>> finishAc;
    Config::ItemType shownKind = Config::ItemType::Equip;
    std::vector<std::shared_ptr<ShopItemLogic>> shownGoods;
    // Like fishSlots, these cells are not owned, while shownGoods shares ownership of the items.
    std::vector<ShopItemUI*> goodsCells;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> goodsHandles;
    bool slotsFilling_ = false;
    bool goodsFilling_ = false;
    int toolsMade_ = 0;
};

}  // namespace Halvoran
