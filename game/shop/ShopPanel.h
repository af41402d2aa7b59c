#pragma once
// The shop form: the normal shop (money; from the navigation bar) and the sect's library (contribution;
// from the sect window). Its first floor shows the goods by page, the time left until they are rolled
// again and, in the normal shop, the credit ("room") display, its panel and the special-roles entry.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/ShopEnums.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/game/UIFormRoot.h"
#include "framework/ui/game/UIRoot.h"
#include "game/common/SignalLink.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AuctionPanel;
class ItemLogic;
class PlayerItemSlot;
class ShopItemLogic;

// One item on the sale shelf: binds "Name", "Evaluation", "CurValue", "OffShelves", "Rim/Icon", "Rim".
class OnSaleItemUI : public UIRoot {
public:
    static constexpr const char* kTemplate = "ui/OnSaleItemUI.json";

    engine::Text* m_NameText = nullptr;
    engine::Text* m_EvaluationText = nullptr;
    engine::Text* m_CurValueText = nullptr;
    engine::Button* m_OffShelvesButton = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Image* m_RimImage = nullptr;

    const std::shared_ptr<ItemLogic>& CurLogic() const { return curLogic; }
    double SaleValue() const { return saleValue; }
    // False (logged) when a child is missing.
    bool Init();
    void Show(const std::shared_ptr<ItemLogic>& item, double listPrice);

private:
    std::shared_ptr<ItemLogic> curLogic;
    double saleValue = 0;
};

// One goods cell: binds "Rim/Icon", "Rim", "Title", "Book/Tag", "Cost", "Grass/Tag", "Grass/Years".
class ShopItemUI : public UIRoot {
public:
    engine::Image* m_RimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::GameObject* m_Book = nullptr;
    engine::Text* m_BookTagText = nullptr;
    engine::Text* m_CostText = nullptr;
    engine::GameObject* m_Grass = nullptr;
    engine::Text* m_GrassTagText = nullptr;
    engine::Text* m_GrassYearsText = nullptr;
    engine::Button* m_Button = nullptr;

    const std::shared_ptr<ShopItemLogic>& Entry() const { return entry; }
    // False (logged) when a child is missing.
    bool Init();
    void Refresh(const std::shared_ptr<ShopItemLogic>& item);
    static std::string CostText(const ShopItemLogic& item);

private:
    std::shared_ptr<ShopItemLogic> entry;
};

// Hands a held credit button's press and release to the shop.
class CreditPressButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    void OnPointerDown(engine::PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (onUp) onUp();
    }
};

class ShopPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10200;
    static constexpr const char* kCellTemplate = "ui/ShopItemUI.json";
    static constexpr const char* kHeadRoutineKey = "ShopPanelAutoChangePayingRoleHead";
    static constexpr const char* kCreditRoutineKey = "ShopPanel";
    static constexpr float kPerUpTime = 0.05f;

    static void RegisterType();

    // Frame and first floor.
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_FloorTitleText = nullptr;
    engine::Image* m_PersonImage = nullptr;
    engine::GameObject* m_Money = nullptr;
    engine::Text* m_MoneyText = nullptr;
    engine::GameObject* m_Contribution = nullptr;
    engine::Text* m_ContributionText = nullptr;
    engine::Text* m_RefreshTimeText = nullptr;
    engine::Button* m_XinfaButton = nullptr;
    engine::Button* m_EquipButton = nullptr;
    engine::Button* m_BoxButton = nullptr;
    engine::RectTransform* m_ItemPartRect = nullptr;
    engine::RectTransform* m_ContentRect = nullptr;
    engine::GameObject* m_FirstFloor = nullptr;
    // The credit display of the first floor.
    engine::GameObject* m_Room = nullptr;
    engine::Image* m_RoomEmblemImage = nullptr;
    engine::Text* m_RoomNameText = nullptr;
    engine::GameObject* m_RoomProgress = nullptr;
    engine::Image* m_RoomProgressImage = nullptr;
    engine::Text* m_RoomProgressText = nullptr;
    engine::Button* m_CreditButton = nullptr;
    // The special-roles entry.
    engine::Button* m_PayingRoleButton = nullptr;
    engine::Image* m_PayingRoleHeadImage = nullptr;
    engine::Button* m_UpstairsButton = nullptr;
    // The second floor.
    engine::GameObject* m_SecondFloor = nullptr;
    engine::Text* m_SecondTitleText = nullptr;
    engine::Button* m_SecondBackButton = nullptr;
    engine::Button* m_SecondCloseButton = nullptr;
    engine::Button* m_SaleButton = nullptr;
    engine::GameObject* m_SecondHint = nullptr;
    // The auction: the widget, the bar before it starts and the player's bar while it runs.
    AuctionPanel* m_AuctionPanel = nullptr;
    engine::GameObject* m_PreAuction = nullptr;
    engine::Button* m_AuctionButton = nullptr;
    engine::Button* m_InspectButton = nullptr;
    engine::GameObject* m_AuctionBar = nullptr;
    engine::Text* m_AuctionMoneyText = nullptr;
    engine::Button* m_ShowCardButton = nullptr;
    engine::Text* m_ShowCardValueText = nullptr;
    engine::InputField* m_QuoteInput = nullptr;
    engine::Button* m_QuoteButton = nullptr;
    engine::Button* m_SkipButton = nullptr;
    engine::GameObject* m_CardAni = nullptr;
    engine::GameObject* m_CardAniBkg = nullptr;
    engine::RectTransform* m_CardAniTipRect = nullptr;
    engine::Image* m_CardAniTipImage = nullptr;
    engine::GameObject* m_LeavePanel = nullptr;
    engine::Button* m_LeaveConfirmButton = nullptr;
    engine::Button* m_LeaveCancelButton = nullptr;
    engine::GameObject* m_InspectPanel = nullptr;
    engine::Button* m_InspectCloseButton = nullptr;
    engine::RectTransform* m_InspectContentRect = nullptr;
    // The sale panel.
    engine::GameObject* m_SalePanel = nullptr;
    engine::Text* m_SaleTitleText = nullptr;
    engine::Button* m_SaleBackButton = nullptr;
    engine::Button* m_SaleCloseButton = nullptr;
    engine::RectTransform* m_SlotContentRect = nullptr;
    engine::GameObject* m_Single = nullptr;
    engine::Image* m_ChosenRimImage = nullptr;
    engine::Image* m_ChosenIconImage = nullptr;
    engine::GameObject* m_ChosenAdd = nullptr;
    engine::Text* m_ChosenNameText = nullptr;
    engine::Text* m_ChosenEvaluationText = nullptr;
    engine::InputField* m_PriceInput = nullptr;
    engine::GameObject* m_Batch = nullptr;
    engine::Text* m_BatchCountText = nullptr;
    engine::Text* m_BatchTotalText = nullptr;
    engine::Button* m_BatchButton = nullptr;
    engine::Text* m_BatchButtonText = nullptr;
    engine::Button* m_ConfirmButton = nullptr;
    engine::RectTransform* m_ShelfContentRect = nullptr;
    engine::GameObject* m_ShelfEmpty = nullptr;
    // The credit panel.
    engine::GameObject* m_CreditPanel = nullptr;
    engine::Button* m_CreditCloseButton = nullptr;
    engine::Text* m_CreditInfoText = nullptr;
    engine::GameObject* m_Before = nullptr;
    engine::Image* m_BeforeCurImage = nullptr;
    engine::Image* m_BeforeNextImage = nullptr;
    engine::Image* m_BeforeProgressImage = nullptr;
    engine::Text* m_BeforeProgressText = nullptr;
    engine::Button* m_RenownButton = nullptr;
    engine::Button* m_MoneyButton = nullptr;
    engine::GameObject* m_After = nullptr;
    engine::Image* m_AfterImage = nullptr;
    engine::Text* m_AfterText = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // ---- goods ----
    std::vector<std::shared_ptr<ShopItemLogic>>& NormalShopItems() { return normalShopItems; }
    std::vector<std::shared_ptr<ShopItemLogic>>& SectShopItems() { return sectShopItems; }
    Config::ItemType CurType() const { return curType; }
    Config::ShopType CurShopType() const { return curShopType; }
    int CurTime() const { return curTime; }
    void SetCurTime(int ticks) { curTime = ticks; }
    // The cells made so far; those beyond the page's entries are hidden.
    const std::vector<ShopItemUI*>& Cells() const { return cells; }
    // The entries the page shows, in order.
    const std::vector<std::shared_ptr<ShopItemLogic>>& Shown() const { return shown; }

    void RefreshShopItem(const Config::ShopType& shopType);
    void RefreshItemUI(Config::ItemType type);
    void RemoveItemUI(const std::shared_ptr<ShopItemLogic>& item);
    // One goods tick: the count down and, at its end, both shops rolled again.
    void TickGoods();
    // Rolls the goods of a shop into a list: the grade from the credit level or the pavilion.
    static void RefreshShopItemHelp(std::vector<std::shared_ptr<ShopItemLogic>>& list,
                                    Config::ShopType shopType, int treasureLv);
    static Config::ShopItemQuality GradeOf(Config::ShopType shopType, int treasureLv);

    // ---- credit ----
    // One purchase of credit; false when refused (the top level, or the currency short).
    bool GetCredit(Config::ConsumableType type, double value);
    void ShowCreditPanel();
    void RefreshCreditInfo();
    void OnCreditLv(int lv);
    void CreditPressDown(Config::ConsumableType type, double value);
    void CreditPressUp();
    static std::string EmblemName(int lv);

    void CloseClick();
    void OpenPayingRole();
    // Starts the rotation of the special-roles entry's head (stopped at close).
    void StartHeadRotation();

    // ---- second floor and sale ----
    static bool JudgeCanSell(Config::ItemType type);
    static bool JudgeCanTransaction(Config::ItemType type);
    // The price field: empty is 1; otherwise a finite number of 1 or more, else nothing.
    static std::optional<double> ParsePrice(const std::string& field);
    // The most a buyer pays for an item valued so: usually 0.85 to 2 times, one time in ten 3 to 5 times.
    static double DrawReservationPrice(double evaluation);
    static double EvaluationOf(const ItemLogic& item);
    static bool IsBatch();
    void GoUpstairs();
    void ShowFirstFloor();
    void ShowSalePanel();
    void BackFromSale();
    void SetChooseItem(const std::shared_ptr<ItemLogic>& item);
    void RemoveBatchItem(const std::shared_ptr<ItemLogic>& item);
    void SwitchBatch();
    void ResetBatch();
    void ConfirmSale();
    void OffShelves(OnSaleItemUI* const& widget);
    const std::shared_ptr<ItemLogic>& CurChooseItem() const { return curChooseItem; }
    const std::vector<std::shared_ptr<ItemLogic>>& BatchItems() const { return batchItems; }
    double TotalValue() const { return totalValue; }
    const std::vector<OnSaleItemUI*>& SaleItems() const { return saleItemsList; }
    const std::vector<PlayerItemSlot*>& ItemSlots() const { return playerItemSlotList; }

    // ---- auction ----
    static constexpr const char* kAuctionLineTemplate = "ui/AuctionItemInfo.json";
    bool IsAuction() const { return isAuction; }
    bool NeedRefreshItem() const { return needRefreshItem; }
    // Rolls the auction's items and lists them in the inspect panel.
    void RefreshAuctionItems();
    void StartAuction();
    void ShowInspect();
    void ShowLeavePanel();
    // Leaving early: the cool-down starts and the shop closes, which settles.
    void ConfirmLeave();
    void ShowPlayerCardAni();
    void AuctionSpEventLoseGotItems();
    // The inspect panel's lines, in calling order.
    const std::vector<engine::Text*>& AuctionItemInfos() const { return auctionItemInfos; }
    // Whether the shop's back-key entry is still on the stack.
    bool BackKeyPushed() const { return backKeyPushed; }

private:
    void BindAuction();
    void InitAuction();
    void SettleAuction();
    void ResetAuction();
    // A closing of the auction's own (the leave confirmation, the last item knocked down).
    void CloseByAuction();
    void OnBackKey();
    void ClearAuctionLines();
    engine::Task<> AddAuctionLine(std::string text, std::size_t index, int generation);
    std::vector<std::shared_ptr<ShopItemLogic>>& CurList();
    static engine::Routine RotateHead(std::weak_ptr<UIBase> weak);
    void ShowHead(std::size_t index);
    // ---- sale ----
    void BindSale();
    void ShowChosenItem();
    void RefreshSlotMarks();
    void RefreshShelfHint();
    void CreateSaleItem(const std::shared_ptr<ItemLogic>& item, bool inBatch);
    void AddSlot(const std::shared_ptr<ItemLogic>& item);
    void AddShelfWidget(const std::shared_ptr<ItemLogic>& item, double listPrice);
    void DestroySlot(const std::shared_ptr<ItemLogic>& item);
    void ClearSlots();
    void ClearShelf();
    void LayOutSlots();
    void LayOutShelf();
    engine::Task<> FadeFrames(bool toBatch, int generation);
    engine::Task<> AddSlotAsync(std::shared_ptr<ItemLogic> item, int generation);
    engine::Task<> AddShelfAsync(std::shared_ptr<ItemLogic> item, double listPrice, int generation);
    engine::Task<> GoodsCycle();
    engine::Task<> FillCells(int generation);
    engine::Task<> CreditHold(int press, Config::ConsumableType type, double value);
    engine::Task<> ShowLevelUp(int lv);
    void ConnectPlayer();
    void RefreshMoney();
    void RefreshRoom();
    engine::Button* PageButton(Config::ItemType type) const;

    std::vector<std::shared_ptr<ShopItemLogic>> normalShopItems;
    std::vector<std::shared_ptr<ShopItemLogic>> sectShopItems;
    std::vector<std::shared_ptr<ShopItemLogic>> roamCoinShopItems;
    Config::ItemType curType = Config::ItemType::Xinfa;
    Config::ShopType curShopType = Config::ShopType::Normal;
    int refreshTime = 100;
    int curTime = 100;
    std::vector<std::function<void()>> finishAc;
    bool needRefreshItem = true;
    bool isAuction = false;
    bool isUpInfo = false;
    bool backKeyPushed = false;
    bool closingByBackKey = false;
    std::vector<engine::Text*> auctionItemInfos;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> auctionLineHandles;
    int auctionLineGeneration = 0;
    std::size_t headIndex = 0;

    // Sale state.
    std::shared_ptr<ItemLogic> curChooseItem;
    std::vector<std::shared_ptr<ItemLogic>> batchItems;
    double totalValue = 0;
    std::vector<OnSaleItemUI*> saleItemsList;
    std::vector<PlayerItemSlot*> playerItemSlotList;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> slotHandles;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> shelfHandles;
    int slotGeneration = 0;
    int shelfGeneration = 0;
    int pendingSlots = 0;
    int pendingShelf = 0;
    int slotNames = 0;
    int shelfNames = 0;
    int fadeGeneration = 0;

    std::vector<std::shared_ptr<ShopItemLogic>> shown;
    std::vector<ShopItemUI*> cells;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> handles;
    bool filling = false;
    int fillGeneration = 0;

    // A press of a credit button: which one, and whether it is still held.
    int creditPress = 0;
    bool creditHeld = false;

    std::weak_ptr<void> connectedPlayer;
    SignalLink creditExpLink;
    SignalLink creditLvLink;
    SignalLink moneyLink;
    SignalLink contributionLink;
};

}  // namespace Halvoran
