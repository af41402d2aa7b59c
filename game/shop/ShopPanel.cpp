/*
 * Runs the shop form: it rolls goods for the normal and sect shops, shows one page of them in a
 * grid of reused cells, and sells credit, which raises the normal shop's grade. OnInit hooks up
 * the controls, rolls the first normal list and starts the countdown; OnOpen picks the shop from
 * its argument and redraws. RefreshShopItem rolls a list, RefreshItemUI filters it into shown and
 * refills the cells, and FillCells makes the missing ones. Player signals redraw money and credit.
 * The coroutines keep a weak reference across waits and look the form up again after each.
 */
#include "game/shop/ShopPanel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/PayingRoleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/items/ItemEnum.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/PanelStatePara.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"
#include "game/shop/PayingRolePanel.h"
#include "game/shop/ShopItemInfo.h"
#include "game/shop/ShopItemLogic.h"
#include "game/shop/ShopUICloseFinishAcPara.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Config::ShopType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "ShopPanel";
// Text keys are handed to GameText whole, brackets included, so each string has to stay exactly as
// it is spelled here.
constexpr const char* kRefreshTimeKey = "[ShopPanelLogic.552f71adcd629a9ff98889e79077a69a]";
constexpr const char* kMoneyKey = "[ShopPanelLogic.78200e992429a1c58a6e60feb5e5f157]";
constexpr const char* kContributionKey = "[ShopPanelLogic.671adc81b46ed0cfa7e170df4e9e6c37]";
constexpr const char* kSectTitleKey = "[ShopPanelLogic.6b3458ac733006854a551d16fdbe13a2]";
constexpr const char* kNormalTitleKey = "[ShopPanelLogic.2efddefbc0956cbe81b5f3c5ba07a6ea]";
constexpr const char* kRoom0Key = "[ShopPanelLogic.d810a3c19dfa27145e3b6483761a7f64]";
constexpr const char* kRoom1Key = "[ShopPanelLogic.76b70618d4ee137318f4185779f5d977]";
constexpr const char* kRoom2Key = "[ShopPanelLogic.6fac9a992917e899545f60c9fcb809b3]";
constexpr const char* kCreditInfoKey = "[ShopPanelLogic.a9b62f409094e4ea7c690bbe4240fe94]";
constexpr const char* kLackKey = "[ShopPanel.UpRoom.7f56244b9bf17a1c9af26b047d0ed72c]";
constexpr const char* kProgressKey = "[ShopPanel.UpRoom.7f318d5044555588c15ceb3d3d011121]";
constexpr const char* kLevelUpKey = "[ShopPanel.UpRoom.45c996086d00724b3d77116b5876bd67]";
constexpr const char* kEmblem1Key = "[ShopPanel.UpRoom.1ee506bf5e2a141309ce1b2a10ef1d59]";
constexpr const char* kEmblem2Key = "[ShopPanel.UpRoom.249aba763258bbe488af3e79a381d265]";
constexpr const char* kEmblemOtherKey = "[ShopPanel.UpRoom.465afe3c118589de357745a709c0441f]";
constexpr const char* kCostKey = "[ShopItemUI.8ec2e9b9b40c6171039e053f0fece3bd]";
constexpr const char* kSectCoinKey = "[ShopItemUI.bb966aa62cecd865aedff31c5116542d]";
constexpr const char* kFishCoinKey = "[ShopItemUI.41ca38c6d234bed7f532ce944e621513]";
constexpr const char* kMoneyCoinKey = "[ShopItemUI.7402599bc6350c095fb3ca545d950480]";

constexpr ItemType kPages[] = {ItemType::Xinfa, ItemType::Box, ItemType::Equip};
// Grid of a goods page. RefreshItemUI sizes the scroll content from these numbers and FillCells
// places the cells by them, so both have to keep using the same set or the last row falls outside
// the content.
constexpr int kColumns = 3;
constexpr float kCellWidth = 350;
constexpr float kCellHeight = 420;
constexpr float kTop = 20;
// Heights of the goods area. The sect shop hides the credit room, so its list gets the taller one.
constexpr float kNormalArea = 710;
constexpr float kSectArea = 890;
// A sect with fewer facilities than this gets no goods rolled.
constexpr int kSectMinFacilities = 4;

void ShowSprite(engine::Image* image, const std::string& name) {
    if (ResMgr* res = ResMgr::Instance(); res && image) res->SetSpriteHelp(image, name);
}

void Sound(int id) {
    PlaySound(id);
}

// Prices on the cells and the balances at the top both pass through here, so they are written in
// the same form.
std::string Chinese(double value) {
    return GameMgr::GetValueChineseString(value, true, 2);
}

// Callers treat a need of zero or less as a full bar instead of dividing by it.
double CreditNeed(int lv) {
    return ConfigDataMgr::GetUpgradeCreditByLv(lv);
}

// Yields 0 for a sect without the pavilion, which makes RefreshShopItemHelp take its counts from
// the plain shop tables and GradeOf pick the third grade.
int TreasurePavilionLv(const SectLogic& sect) {
    std::shared_ptr<SectFacilityLogic> pavilion =
        sect.GetSectFacilityInfoByType(Config::SectFacilityType::SectTreasurePavilion);
    return pavilion ? pavilion->Level() : 0;
}

}  // namespace

// ------------------------------------------------------------------ goods cell

bool ShopItemUI::Init() {
    // Parts are looked up by path once, here; Refresh then uses them directly, so it may run only
    // on a cell whose Init returned true.
    engine::GameObject* go = gameObject();
    auto find = [go](const char* path) { return go->Find(path); };
    engine::GameObject* rim = find("Rim");
    engine::GameObject* icon = find("Rim/Icon");
    engine::GameObject* title = find("Title");
    engine::GameObject* bookTag = find("Book/Tag");
    engine::GameObject* cost = find("Cost");
    engine::GameObject* grassTag = find("Grass/Tag");
    engine::GameObject* grassYears = find("Grass/Years");
    m_Book = find("Book");
    m_Grass = find("Grass");
    m_RimImage = rim ? rim->GetComponent<engine::Image>() : nullptr;
    m_IconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
    m_TitleText = title ? title->GetComponent<engine::Text>() : nullptr;
    m_BookTagText = bookTag ? bookTag->GetComponent<engine::Text>() : nullptr;
    m_CostText = cost ? cost->GetComponent<engine::Text>() : nullptr;
    m_GrassTagText = grassTag ? grassTag->GetComponent<engine::Text>() : nullptr;
    m_GrassYearsText = grassYears ? grassYears->GetComponent<engine::Text>() : nullptr;
    m_Button = go->GetComponent<engine::Button>();
    // Every part is required, the grass ones included. On false FillCells releases the template
    // handle and stops filling.
    if (!m_RimImage || !m_IconImage || !m_TitleText || !m_BookTagText || !m_CostText || !m_GrassTagText ||
        !m_GrassYearsText || !m_Book || !m_Grass || !m_Button) {
        engine::Log::Error(
            "ShopItemUI: the goods cell lacks one of Rim, Rim/Icon, Title, Book/Tag, Cost, "
            "Grass/Tag, Grass/Years or its button");
        return false;
    }
    // The listener is added once and reads entry at the moment of the click, so a cell reused for
    // another page opens the details of what it shows now. A cell without an entry only makes the
    // sound.
    m_Button->onClick().AddListener([this] {
        Sound(LibSounds::NormalButton);
        if (entry && CoreHotFix::UI) CoreHotFix::UI->Open<ShopItemInfo>(OpenMode::Cover, std::any(entry));
    });
    return true;
}

// The coin word follows the shop the entry was rolled for, not the shop that is open; a type other
// than Sect or Fish is priced in money.
std::string ShopItemUI::CostText(const ShopItemLogic& item) {
    const char* coin = item.ShopType() == ShopType::Sect   ? kSectCoinKey
                       : item.ShopType() == ShopType::Fish ? kFishCoinKey
                                                           : kMoneyCoinKey;
    return GameText::Format("ShopItemUI", kCostKey, {Chinese(item.GetCost()), GameText::GS(coin)});
}

// Called again whenever the cell is reused, so what one kind of entry sets has to be set or
// cleared for the other. A null item only clears entry, which leaves the button without a form to
// open; the old texts stay.
void ShopItemUI::Refresh(const std::shared_ptr<ShopItemLogic>& item) {
    entry = item;
    if (!item) return;
    SetText(m_TitleText, item->GetTitle());
    SetText(m_CostText, CostText(*item));
    const bool xinfa = item->Type() == ItemType::Xinfa;
    const std::shared_ptr<ItemLogic>& logic = item->CurLogic();
    // Xinfa entries and entries without an item use rim 0; others take the number of the item's
    // quality, so quality 3 gives "ItemRim_3".
    ShowSprite(m_RimImage, xinfa || !logic ? std::string("ItemRim_0")
                                           : "ItemRim_" + std::to_string(static_cast<int>(logic->Quality())));
    if (xinfa) {
        SetActive(m_Book, true);
        SetActive(m_Grass, false);
        SetText(m_BookTagText, item->GetTags());
    } else {
        // Blanked because the same cell may have shown a xinfa entry with tags just before.
        SetText(m_BookTagText, std::string());
    }
    auto* iconRect = engine::RectTransform::Of(m_IconImage->gameObject());
    if (!xinfa && logic) {
        // The callback may run after the cell is gone, so the rect is held through a Ref and
        // looked up again before it is resized.
        engine::Ref<engine::RectTransform> rect(iconRect);
        logic->SetIconHelp(m_IconImage, [rect] {
            if (auto* r = rect.Get()) r->SetSizeDelta({160, 160});
        });
    } else {
        // Xinfa entries do not reveal which one they are on the cell: all share the unknown
        // picture, which has its own wider size.
        ShowSprite(m_IconImage, "Xinfa_UnKnown");
        if (iconRect) iconRect->SetSizeDelta({166, 126});
    }
}

// ------------------------------------------------------------------ form

void ShopPanel::RegisterType() {
    UIFormType::Register<ShopPanel>();
}

void ShopPanel::InstallField() {
    // The paths have to match the form's object tree: OnInit adds listeners to the bound buttons
    // without testing them.
    UIFormRoot::InstallField();
    BindObject(m_FirstFloor, "FirstFloor");
    Bind(m_FloorTitleText, "FirstFloor/TitleBar/FloorTitle");
    Bind(m_CloseButton, "FirstFloor/TitleBar/Close");
    Bind(m_PersonImage, "FirstFloor/Person");
    BindObject(m_Money, "FirstFloor/Money");
    Bind(m_MoneyText, "FirstFloor/Money/Value");
    BindObject(m_Contribution, "FirstFloor/Contribution");
    Bind(m_ContributionText, "FirstFloor/Contribution/Value");
    Bind(m_RefreshTimeText, "FirstFloor/RefreshTime");
    Bind(m_XinfaButton, "FirstFloor/Pages/Xinfa");
    Bind(m_EquipButton, "FirstFloor/Pages/Equip");
    Bind(m_BoxButton, "FirstFloor/Pages/Box");
    Bind(m_ItemPartRect, "FirstFloor/ItemPart");
    Bind(m_ContentRect, "FirstFloor/ItemPart/Viewport/Content");
    BindObject(m_Room, "FirstFloor/Room");
    Bind(m_RoomEmblemImage, "FirstFloor/Room/Emblem");
    Bind(m_RoomNameText, "FirstFloor/Room/RoomName");
    BindObject(m_RoomProgress, "FirstFloor/Room/Progress");
    Bind(m_RoomProgressImage, "FirstFloor/Room/Progress/Fill");
    Bind(m_RoomProgressText, "FirstFloor/Room/Progress/Text");
    Bind(m_CreditButton, "FirstFloor/Room/Credit");
    Bind(m_PayingRoleButton, "FirstFloor/PayingRole");
    Bind(m_PayingRoleHeadImage, "FirstFloor/PayingRole/Head");
    BindObject(m_CreditPanel, "CreditPanel");
    Bind(m_CreditCloseButton, "CreditPanel/Rim/Close");
    Bind(m_CreditInfoText, "CreditPanel/Rim/Info");
    BindObject(m_Before, "CreditPanel/Rim/Before");
    Bind(m_BeforeCurImage, "CreditPanel/Rim/Before/CurEmblem");
    Bind(m_BeforeNextImage, "CreditPanel/Rim/Before/NextEmblem");
    Bind(m_BeforeProgressImage, "CreditPanel/Rim/Before/Progress/Fill");
    Bind(m_BeforeProgressText, "CreditPanel/Rim/Before/ProgressText");
    Bind(m_RenownButton, "CreditPanel/Rim/Before/Renown");
    Bind(m_MoneyButton, "CreditPanel/Rim/Before/Money");
    BindObject(m_After, "CreditPanel/Rim/After");
    Bind(m_AfterImage, "CreditPanel/Rim/After/Emblem");
    Bind(m_AfterText, "CreditPanel/Rim/After/Text");
    // The sale and auction controls have binders of their own. They run here, before OnInit, which
    // hooks the upstairs, sale and batch buttons.
    BindSale();
    BindAuction();
}

void ShopPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Counted in ticks of GoodsCycle, not in seconds: 100 ticks of 2 seconds at normal speed make
    // 200 seconds between rolls. These four fields are set first because GoodsCycle and
    // RefreshShopItem below read them.
    refreshTime = 100;
    curTime = 100;
    curType = ItemType::Xinfa;
    curShopType = ShopType::Normal;
    GoodsCycle().Forget();
    ConnectPlayer();
    m_CloseButton->onClick().AddListener([this] { CloseClick(); });
    const std::pair<engine::Button*, ItemType> pages[] = {
        {m_XinfaButton, ItemType::Xinfa}, {m_EquipButton, ItemType::Equip}, {m_BoxButton, ItemType::Box}};
    for (const auto& [button, type] : pages) {
        // Copied into locals for the listener, which outlives both the loop and the pages array.
        const ItemType page = type;
        engine::Button* self = button;
        button->onClick().AddListener([this, page, self] {
            Sound(LibSounds::NormalButton);
            // RefreshItemUI darkens the page being left, and this page's button is lit afterwards.
            // Pressing the page already open darkens nothing and rolls nothing; it only redraws.
            RefreshItemUI(page);
            if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(self, "Btn_Red_Small");
        });
    }
    // The normal list is rolled here so that the first opening finds goods. The sect list waits
    // for OnOpen or the countdown, as it depends on the player's sect.
    RefreshShopItem(ShopType::Normal);
    // Receivers are registered under these strings, so a rename has to be made wherever the
    // message is posted too.
    RegisterUIMessageReceiver("ShopPanelLogicRefreshShopItem",
                              MessageReceiver::Of(this, &ShopPanel::RefreshShopItem));
    RegisterUIMessageReceiver("ShopPanelLogicRemoveItemUI",
                              MessageReceiver::Of(this, &ShopPanel::RemoveItemUI));
    m_CreditButton->onClick().AddListener([this] { ShowCreditPanel(); });
    m_CreditCloseButton->onClick().AddListener([this] {
        Sound(LibSounds::CloseButton);
        SetActive(m_CreditPanel, false);
    });
    // Price of one credit purchase for each button. GetCredit checks the player against this
    // amount but subtracts constants of its own, 100 renown or 1000 money, so a new price has to
    // be entered in both places.
    const std::pair<engine::Button*, std::pair<Config::ConsumableType, double>> holds[] = {
        {m_RenownButton, {Config::ConsumableType::Renown, 100}},
        {m_MoneyButton, {Config::ConsumableType::Money, 1000}}};
    for (const auto& [button, cost] : holds) {
        auto* press = button->gameObject()->AddComponent<CreditPressButton>();
        // A structured binding's name is copied before capture; the handlers keep their own pair
        // after the array is gone.
        const auto paid = cost;
        press->onDown = [this, paid] { CreditPressDown(paid.first, paid.second); };
        press->onUp = [this] { CreditPressUp(); };
    }
    m_PayingRoleButton->onClick().AddListener([this] { OpenPayingRole(); });
    ShowHead(0);
    m_UpstairsButton->onClick().AddListener([this] { GoUpstairs(); });
    m_SecondBackButton->onClick().AddListener([this] { ShowFirstFloor(); });
    m_SecondCloseButton->onClick().AddListener([this] { CloseClick(); });
    m_SaleButton->onClick().AddListener([this] { ShowSalePanel(); });
    m_SaleBackButton->onClick().AddListener([this] { BackFromSale(); });
    m_SaleCloseButton->onClick().AddListener([this] { CloseClick(); });
    m_BatchButton->onClick().AddListener([this] { SwitchBatch(); });
    m_ConfirmButton->onClick().AddListener([this] { ConfirmSale(); });
    RegisterUIMessageReceiver("ShopPanelSetChooseItem", MessageReceiver::Of(this, &ShopPanel::SetChooseItem));
    RegisterUIMessageReceiver("ShopPanelRemoveBatchItem",
                              MessageReceiver::Of(this, &ShopPanel::RemoveBatchItem));
    RegisterUIMessageReceiver("ShopPanelOffShelves", MessageReceiver::Of(this, &ShopPanel::OffShelves));
    SetText(m_CreditInfoText, GameText::GS(kCreditInfoKey));
    SetActive(m_CreditPanel, false);
    RefreshRoom();
    InitAuction();
}

// Called from OnInit and again at each opening, because the current player may be missing at first
// or be another one later. The weak pointer remembers whose signals are linked, so opening again
// with the same player changes nothing.
void ShopPanel::ConnectPlayer() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || connectedPlayer.lock() == player) return;
    connectedPlayer = player;
    // The signals belong to the player and may fire when this form is gone, so the handlers hold
    // it weakly and do nothing if it is no longer live.
    std::weak_ptr<UIBase> self = weak_from_this();
    creditExpLink.Connect(player->OnCreditExp, [self](double, double) {
        if (auto form = LiveForm<ShopPanel>(self)) form->RefreshRoom();
    });
    creditLvLink.Connect(player->OnCreditLv, [self](int lv) {
        if (auto form = LiveForm<ShopPanel>(self)) form->OnCreditLv(lv);
    });
    moneyLink.Connect(player->OnMoney, [self](double) {
        if (auto form = LiveForm<ShopPanel>(self)) form->RefreshMoney();
    });
    contributionLink.Connect(player->OnContribution, [self](double) {
        if (auto form = LiveForm<ShopPanel>(self)) form->RefreshMoney();
    });
}

// The shop type is settled first, since the titles, the panels and RefreshItemUI all depend on it.
// Without a usable argument the normal shop opens.
void ShopPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ConnectPlayer();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) player->ClearBuyItemDic();
    // Three forms of argument are accepted: a bare shop type, or the parameter block by value or
    // by shared pointer. A block may also carry a closing action, which is kept in finishAc until
    // OnClose runs it.
    if (const auto* type = std::any_cast<ShopType>(&userData)) {
        curShopType = *type;
    } else if (const auto* para = std::any_cast<ShopUICloseFinishAcPara>(&userData)) {
        curShopType = para->shopType;
        if (para->CloseAc()) finishAc.push_back(para->CloseAc());
    } else if (const auto* shared = std::any_cast<std::shared_ptr<ShopUICloseFinishAcPara>>(&userData);
               shared && *shared) {
        curShopType = (*shared)->shopType;
        if ((*shared)->CloseAc()) finishAc.push_back((*shared)->CloseAc());
    } else {
        curShopType = ShopType::Normal;
    }
    // Covers a sect shop opened before any sect goods were rolled. A list that already has entries
    // is kept, so reopening the shop does not reroll it.
    if (curShopType == ShopType::Sect && sectShopItems.empty()) RefreshShopItem(ShopType::Sect);
    const bool sect = curShopType == ShopType::Sect;
    SetText(m_FloorTitleText, GameText::GS(sect ? kSectTitleKey : kNormalTitleKey));
    SetActive(m_Money, !sect);
    SetActive(m_Contribution, sect);
    ShowSprite(m_PersonImage, sect ? "ShopPerson_1" : "ShopPerson_0");
    SetActive(m_Room, !sect);
    m_ItemPartRect->SetSizeDelta({1080, sect ? kSectArea : kNormalArea});
    // The special-roles entry is shown in the normal shop: it is the one way to that form. Its head turns
    // through the special roles while the shop is open.
    SetActive(m_PayingRoleButton, !sect);
    SetActive(m_UpstairsButton, !sect);
    // The sect shop hides this head, so no rotation is started for it.
    if (!sect) StartHeadRotation();
    RefreshMoney();
    RefreshRoom();
    // Each opening starts on the xinfa page. RefreshItemUI darkens the page left from last time
    // but lights none, hence the sprite set on the next line.
    RefreshItemUI(ItemType::Xinfa);
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_XinfaButton, "Btn_Red_Small");
    SetActive(m_FirstFloor, true);
    SetActive(m_SecondFloor, false);
    SetActive(m_SalePanel, false);
    SetActive(m_CreditPanel, false);
    // Both this flag and the time pause are undone in OnClose; the two have to stay paired.
    if (RandEventMgr* events = RandEventMgr::Instance()) events->SetDontTriggerEvent(true);
    IGameMgr::Current().ChangeTimePauseState(true);
    // The consigned items stand on the shelf while the shop is open.
    if (player)
        for (const auto& [item, terms] : player->OnSaleItems())
            if (item) AddShelfWidget(item, terms ? terms->ListPrice() : 0);
    // Comes after the loop so that the hint is worked out with the consigned items already on the
    // shelf.
    RefreshShelfHint();
    if (player) player->ResetAuctionItemIsNewGetFromAuction();
    closingByBackKey = false;
    PushBackKey(*this, [](ShopPanel& form) { form.OnBackKey(); });
    backKeyPushed = true;
}

void ShopPanel::OnBackKey() {
    // The stack drops this entry once it has run.
    backKeyPushed = false;
    // True only while CloseClick runs, so that whatever it calls can tell the back key from a
    // close button.
    closingByBackKey = true;
    CloseClick();
    closingByBackKey = false;
}

void ShopPanel::CloseClick() {
    Sound(LibSounds::CloseButton);
    // A running auction is not closed directly: the leave panel is shown, and the form stays open.
    if (isAuction) {
        ShowLeavePanel();
        return;
    }
    // The batch flag is static, shared by all item slots, so it must not stay set after the shop
    // is left. OnClose clears it again for closings that do not come through here.
    PlayerItemSlot::IsSaleBatch = false;
    ResetBatch();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ShopPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

// Undoes what OnOpen set up. The head rotation is stopped by its key, and the new press number
// makes a CreditHold still waiting end at its next wake without buying.
void ShopPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    CoroutineManager::StopSpecificCoroutine(kHeadRoutineKey);
    ++creditPress;
    creditHeld = false;
    IGameMgr::Current().ChangeTimePauseState(false);
    if (RandEventMgr* events = RandEventMgr::Instance()) events->SetDontTriggerEvent(false);
    // Leaving the normal shop alone posts the panel state and raises BuyTrigger; the event flag
    // set in OnOpen has been lifted just before.
    if (curShopType == ShopType::Normal) {
        Post("ChangePanelSetPanelState", std::any(PanelStatePara()));
        if (RandEventMgr* events = RandEventMgr::Instance()) events->OccurEvent("BuyTrigger").Forget();
    }
    UIFormRoot::OnClose(userData, closeComplete);
    // Settling needs the auction's state, so it has to come before ResetAuction.
    if (isAuction) SettleAuction();
    ResetAuction();
    ClearShelf();
    ClearSlots();
    PlayerItemSlot::IsSaleBatch = false;
    // The actions are moved out before they run: each runs once, and one that opens the shop again
    // can add to finishAc without disturbing this loop.
    std::vector<std::function<void()>> actions;
    actions.swap(finishAc);
    for (auto& action : actions)
        if (action) action();
}

// ------------------------------------------------------------------ goods

Config::ShopItemQuality ShopPanel::GradeOf(ShopType shopType, int treasureLv) {
    using Q = Config::ShopItemQuality;
    // Pavilion level 4 sells the first grade, levels 2 and 3 the second, and any other level, 0
    // included, the third.
    if (shopType == ShopType::Sect) {
        if (treasureLv == 2 || treasureLv == 3) return Q::Second;
        if (treasureLv == 4) return Q::First;
        return Q::Third;
    }
    if (shopType == ShopType::Normal) {
        // The normal shop follows the player's credit: level 0 gives the third grade, 1 the
        // second, 2 and above the first. Without a player it counts as level 0.
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        const int lv = player ? player->CreditLv() : 0;
        return lv <= 0 ? Q::Third : lv == 1 ? Q::Second : Q::First;
    }
    return Q::Third;
}

// Replaces the whole list; goods not bought before a refresh are gone. The caller redraws
// afterwards, since shown still holds the old entries.
void ShopPanel::RefreshShopItemHelp(std::vector<std::shared_ptr<ShopItemLogic>>& list, ShopType shopType,
                                    int treasureLv) {
    list.clear();
    const Config::ShopItemQuality grade = GradeOf(shopType, treasureLv);
    for (ItemType type : {ItemType::Xinfa, ItemType::Box, ItemType::Equip}) {
        // Level 0 means the shop tables, counted by grade; any other level means the pavilion's
        // own counts. The same level goes on to Init, so count and contents come from the same
        // source.
        const int count = treasureLv != 0 ? ConfigDataMgr::GetSectTreasureItemCountByType(type, treasureLv)
                                          : ConfigDataMgr::GetShopItemCountByType(type, grade);
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<ShopItemLogic>();
            // A part without weights makes no item: it is left out, never shown as an empty cell.
            if (entry->Init(type, grade, shopType, treasureLv)) list.push_back(entry);
        }
    }
}

// Rolls one shop's list and then redraws the current page, which may belong to the other shop. A
// type other than Normal or Sect rolls nothing and only redraws.
void ShopPanel::RefreshShopItem(const ShopType& shopType) {
    if (shopType == ShopType::Normal) {
        RefreshShopItemHelp(normalShopItems, ShopType::Normal, 0);
    } else if (shopType == ShopType::Sect) {
        std::shared_ptr<SectLogic> sect = PlayerSect();
        // Without a sect, or with too few facilities, the old sect list stays as it is and nothing
        // is redrawn.
        if (!sect || static_cast<int>(sect->SectFacilities().size()) < kSectMinFacilities) return;
        RefreshShopItemHelp(sectShopItems, ShopType::Sect, TreasurePavilionLv(*sect));
    }
    RefreshItemUI(curType);
}

// Returns the stored list itself, not a copy, because RemoveItemUI erases from it. Any type
// besides Sect and Normal falls to the roam list.
std::vector<std::shared_ptr<ShopItemLogic>>& ShopPanel::CurList() {
    if (curShopType == ShopType::Sect) return sectShopItems;
    if (curShopType == ShopType::Normal) return normalShopItems;
    return roamCoinShopItems;
}

// Null for a type without a page; RefreshItemUI tests for that before it changes the sprite.
engine::Button* ShopPanel::PageButton(ItemType type) const {
    switch (type) {
        case ItemType::Xinfa:
            return m_XinfaButton;
        case ItemType::Equip:
            return m_EquipButton;
        case ItemType::Box:
            return m_BoxButton;
        default:
            return nullptr;
    }
}

// Shows the entries of one type from the open shop's list. Existing cells are refilled or hidden,
// never destroyed, and FillCells is started only when there are fewer cells than entries.
void ShopPanel::RefreshItemUI(ItemType type) {
    // Only a page left behind turns dark; the goods rolled again keep the page's button lit.
    if (engine::Button* left = PageButton(curType); left && type != curType && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(left, "Btn_Black_Small");
    curType = type;
    // Other shop types have no page here; the chosen type is still remembered.
    if (curShopType != ShopType::Normal && curShopType != ShopType::Sect) return;
    shown.clear();
    for (const auto& entry : CurList())
        if (entry && entry->Type() == type) shown.push_back(entry);
    ++fillGeneration;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool used = i < shown.size();
        cells[i]->gameObject()->SetActive(used);
        if (used) cells[i]->Refresh(shown[i]);
    }
    // Rounds up to whole rows: 7 entries give (7 + 2) / 3 = 3 rows, and so a content height of 3 *
    // 420 + 20 = 1280.
    const int rows = (static_cast<int>(shown.size()) + kColumns - 1) / kColumns;
    m_ContentRect->SetSizeDelta({m_ContentRect->sizeDelta().x, rows * kCellHeight + kTop});
    // One filler at a time. A running one compares with shown on every pass, so it picks up a
    // longer page by itself; a second would add cells twice.
    if (cells.size() < shown.size() && !filling) FillCells(fillGeneration).Forget();
}

// Makes cells one by one until there are as many as entries shown. The page may change during each
// load, so both counts are read again on every pass.
engine::Task<> ShopPanel::FillCells(int generation) {
    filling = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ContentRect->gameObject());
    while (true) {
        auto form = LiveForm<ShopPanel>(self);
        if (!form || form->cells.size() >= form->shown.size()) break;
        auto handle = UITemplateLoader::Instantiate(kCellTemplate, content.Get());
        // The strong reference is dropped before the wait so that a pending load does not keep the
        // form alive.
        form.reset();
        engine::GameObject* go = co_await handle;
        form = LiveForm<ShopPanel>(self);
        // The form or its content can go away during the load. The handle has no owner then, so it
        // is released here.
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* cell = go ? go->AddComponent<ShopItemUI>() : nullptr;
        if (!cell || !cell->Init()) {
            engine::Log::Error(std::string("ShopPanel: the goods cell \"") + kCellTemplate +
                               "\" could not be made");
            // Leaves the loop rather than trying again at once, as the same template would most
            // likely fail the same way. The next RefreshItemUI that lacks cells starts a new
            // attempt.
            if (handle.IsValid()) handle.Release();
            break;
        }
        // Taken after the load, so the new cell gets the next free place. Columns centre on 0:
        // index 4 is column 1 of row 1, which gives x = (1 - 1) * 350 = 0 and y = -20 - 420 =
        // -440.
        const std::size_t index = form->cells.size();
        go->SetName("Cell" + std::to_string(index));
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({(static_cast<float>(index % kColumns) - 1) * kCellWidth,
                                       -kTop - static_cast<float>(index / kColumns) * kCellHeight});
        form->cells.push_back(cell);
        // The handle is kept with the form for as long as the cell is in use.
        form->handles.push_back(handle);
        // The page may have become shorter during the load; a cell beyond its end is kept hidden
        // for later.
        const bool used = index < form->shown.size();
        go->SetActive(used);
        if (used) cell->Refresh(form->shown[index]);
    }
    if (auto form = LiveForm<ShopPanel>(self)) form->filling = false;
    (void)generation;
}

// The entry is matched by pointer in the open shop's list, and one not found there is ignored.
// Redrawing moves the later entries up to close the gap.
void ShopPanel::RemoveItemUI(const std::shared_ptr<ShopItemLogic>& item) {
    auto& list = CurList();
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    RefreshItemUI(curType);
}

// Both shops share one countdown. At 1 the next tick reaches 0, sets it back to 100 and rerolls
// both lists, so the label goes from 1 to 100 and never shows 0.
void ShopPanel::TickGoods() {
    --curTime;
    if (curTime <= 0) {
        curTime = refreshTime;
        RefreshShopItem(ShopType::Normal);
        RefreshShopItem(ShopType::Sect);
    }
    SetText(m_RefreshTimeText, GameText::Format(kWho, kRefreshTimeKey, {curTime}));
}

// Drives the countdown from OnInit on. It ends when the form is no longer live or the player is
// dead.
engine::Task<> ShopPanel::GoodsCycle() {
    std::weak_ptr<UIBase> self = weak_from_this();
    SetText(m_RefreshTimeText, GameText::Format(kWho, kRefreshTimeKey, {curTime}));
    while (true) {
        // Read anew each time, so a change of game speed takes effect from the next tick: speed 4
        // waits 0.5 seconds instead of 2. The floor of 0.01 prevents a division by zero and limits
        // a wait to 200 seconds.
        const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
        co_await engine::DelayRealtime(2.0 / std::max(speed, 0.01f));
        auto form = LiveForm<ShopPanel>(self);
        if (!form) co_return;
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (player && player->IsDead()) co_return;
        form->TickGoods();
    }
}

// ------------------------------------------------------------------ credit

std::string ShopPanel::EmblemName(int lv) {
    return GameText::GS(lv == 1 ? kEmblem1Key : lv == 2 ? kEmblem2Key : kEmblemOtherKey);
}

// Fills both balances whichever shop is open, as OnOpen shows just one of them. The player's money
// and contribution signals lead here too.
void ShopPanel::RefreshMoney() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(m_MoneyText, GameText::Format(kWho, kMoneyKey, {Chinese(player->Money())}));
    SetText(m_ContributionText,
            GameText::Format(kWho, kContributionKey, {Chinese(player->SectContribution())}));
}

void ShopPanel::RefreshRoom() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const int lv = player->CreditLv();
    // Held to 0 to 2, the emblem numbers this form uses.
    ShowSprite(m_RoomEmblemImage, "LingPai_" + std::to_string(std::clamp(lv, 0, 2)));
    SetText(m_RoomNameText, GameText::GS(lv == 0 ? kRoom0Key : lv == 1 ? kRoom1Key : kRoom2Key));
    const double need = CreditNeed(lv);
    // With 1500 gathered of a need of 6000 the bar stands at 0.25. The text beside it drops any
    // fraction.
    m_RoomProgressImage->SetFillAmount(need > 0 ? static_cast<float>(player->CreditExp() / need) : 1.0f);
    SetText(m_RoomProgressText, std::to_string(static_cast<long long>(player->CreditExp())) + "/" +
                                    std::to_string(static_cast<long long>(need)));
    // Level 2 is the top: from there on both the bar and the way to buy credit are hidden.
    SetActive(m_RoomProgress, lv < 2);
    SetActive(m_CreditButton, lv <= 1);
    if (m_CreditPanel->activeSelf()) RefreshCreditInfo();
}

void ShopPanel::ShowCreditPanel() {
    Sound(LibSounds::NormalButton);
    SetActive(m_CreditPanel, true);
    // A level-up leaves the purchase side faded to alpha 0 and isUpInfo set. Both are put back
    // here, otherwise the panel would reopen with its buttons invisible.
    if (isUpInfo) {
        if (auto* group = m_Before->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
        isUpInfo = false;
    }
    RefreshCreditInfo();
}

void ShopPanel::RefreshCreditInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const int lv = player->CreditLv();
    // At the top level there is nothing left to buy, so the finished side is shown at once. This
    // return also keeps the next emblem's number below from passing 2.
    if (lv >= 2) {
        SetAlpha(m_CreditInfoText, 0);
        SetActive(m_Before, false);
        SetActive(m_After, true);
        ShowSprite(m_AfterImage, "LingPai_2");
        return;
    }
    SetAlpha(m_CreditInfoText, 1);
    // While a level-up is being shown the two sides belong to ShowLevelUp; switching them here
    // would cut its fade short.
    if (!isUpInfo) {
        SetActive(m_Before, true);
        SetActive(m_After, false);
    }
    ShowSprite(m_BeforeCurImage, "LingPai_" + std::to_string(lv));
    ShowSprite(m_BeforeNextImage, "LingPai_" + std::to_string(lv + 1));
    const double need = CreditNeed(lv);
    m_BeforeProgressImage->SetFillAmount(need > 0 ? static_cast<float>(player->CreditExp() / need) : 1.0f);
    SetText(m_BeforeProgressText, GameText::Format(kWho, kProgressKey, {player->CreditExp(), need}));
}

// Makes one purchase. The result tells CreditHold whether to go on: false means no player, the top
// level reached, or too little money or renown, and in each case nothing has been taken.
bool ShopPanel::GetCredit(Config::ConsumableType type, double value) {
    Sound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || player->CreditLv() > 1) return false;
    if (!player->JudgeConsumablesNeed(type, value)) {
        Toast(ItemEnum::GetConsumableName(type) + GameText::GS(kLackKey));
        return false;
    }
    // These amounts have to match the prices bound in OnInit, which the check above was made
    // against.
    if (type == Config::ConsumableType::Money)
        player->SetMoney(player->Money() - 1000);
    else
        player->SetRenown(player->Renown() - 100);
    // Either currency buys the same 1000 points. This may raise the player's credit signals, which
    // redraw the room and start the level-up display, so the level is read afresh below.
    player->AddCreditExp(1000);
    RefreshCreditInfo();
    if (player->CreditLv() > 1) SetActive(m_CreditButton, false);
    return true;
}

// Each press gets a new number; a CreditHold from an earlier press sees that its own is outdated
// and ends.
void ShopPanel::CreditPressDown(Config::ConsumableType type, double value) {
    Sound(LibSounds::NormalButton);
    creditHeld = true;
    CreditHold(++creditPress, type, value).Forget();
}

// Only lowers the flag. CreditHold notices it at its next wake and makes the purchase for the
// release.
void ShopPanel::CreditPressUp() {
    creditHeld = false;
}

// Tells a tap from a hold by waking every kPerUpTime. A tap buys once, after the release has been
// noticed; from one second on, a hold buys at every wake until released or refused.
engine::Task<> ShopPanel::CreditHold(int press, Config::ConsumableType type, double value) {
    std::weak_ptr<UIBase> self = weak_from_this();
    float held = 0;
    while (true) {
        co_await engine::DelayRealtime(kPerUpTime);
        auto form = LiveForm<ShopPanel>(self);
        if (!form || form->creditPress != press) co_return;
        // Also the path of an ordinary tap: the button is already up at the first wake, and one
        // purchase is made.
        if (!form->creditHeld) {
            form->GetCredit(type, value);
            co_return;
        }
        held += kPerUpTime;
        // A refused purchase ends the hold: nothing more is tried until the next press.
        if (held >= 1.0f && !form->GetCredit(type, value)) {
            ++form->creditPress;
            co_return;
        }
    }
}

// The room is brought up to date at once, while the credit panel changes over with a fade.
void ShopPanel::OnCreditLv(int lv) {
    if (lv > 2) return;
    RefreshRoom();
    ShowLevelUp(lv).Forget();
}

// Fades the purchase side out, waits for that half second, then swaps in the new emblem and fades
// the finished side in. It stays in place until ShowCreditPanel is called again.
engine::Task<> ShopPanel::ShowLevelUp(int lv) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Set before the wait so that a RefreshCreditInfo in between leaves the two sides alone below
    // the top level.
    isUpInfo = true;
    if (auto* group = m_Before->GetComponent<engine::CanvasGroup>()) engine::DOFade(group, 0, 0.5f);
    engine::DOFade(m_CreditInfoText, 0, 0.5f);
    co_await engine::DelayRealtime(0.5);
    auto form = LiveForm<ShopPanel>(self);
    if (!form) co_return;
    const std::string emblem = "LingPai_" + std::to_string(lv);
    ShowSprite(form->m_AfterImage, emblem);
    ShowSprite(form->m_RoomEmblemImage, emblem);
    form->SetText(form->m_AfterText, GameText::Format(kWho, kLevelUpKey, {EmblemName(lv)}));
    form->SetActive(form->m_Before, false);
    if (auto* group = form->m_After->GetComponent<engine::CanvasGroup>()) {
        // Made transparent before it is activated, so it does not flash at full strength ahead of
        // the fade.
        group->SetAlpha(0);
        form->SetActive(form->m_After, true);
        engine::DOFade(group, 1, 0.5f);
    } else {
        form->SetActive(form->m_After, true);
    }
    if (lv == 2) form->SetActive(form->m_RoomProgress, false);
}

// An index out of range or an empty entry leaves the old head in place, and headIndex with it. A
// female role with number 7 uses "HeadPicture_0_7".
void ShopPanel::ShowHead(std::size_t index) {
    std::shared_ptr<Config::PayingRoleConfig> roles = ConfigDataMgr::GetPayingRoleConfig();
    if (!roles || index >= roles->BaseItemList.size() || !roles->BaseItemList[index]) return;
    const Config::PayingRoleData& role = *roles->BaseItemList[index];
    headIndex = index;
    ShowSprite(m_PayingRoleHeadImage, "HeadPicture_" +
                                          std::to_string(role.RoleSex == Config::SexType::Female ? 0 : 1) +
                                          "_" + std::to_string(role.RoleNum));
}

// Any earlier rotation under the key is stopped first, so reopening the shop never has two
// running. One stopped in mid-fade could leave the head transparent, hence the alpha.
void ShopPanel::StartHeadRotation() {
    CoroutineManager::StopSpecificCoroutine(kHeadRoutineKey);
    m_PayingRoleHeadImage->SetAlpha(1);
    CoroutineManager::Run(kHeadRoutineKey, RotateHead(weak_from_this()));
}

// One round waits 2 seconds, fades out for 1, swaps the head while it is invisible, fades in for 1
// and rests for about 4.1. The weak pointer is taken by value so that the routine owns its copy.
engine::Routine ShopPanel::RotateHead(std::weak_ptr<UIBase> weak) {
    while (true) {
        co_yield engine::WaitForSecondsRealtime(2.0f);
        auto form = LiveForm<ShopPanel>(weak);
        if (!form) co_return;
        engine::DOFade(form->m_PayingRoleHeadImage, 0, 1.0f);
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
        form = LiveForm<ShopPanel>(weak);
        if (!form) co_return;
        std::shared_ptr<Config::PayingRoleConfig> roles = ConfigDataMgr::GetPayingRoleConfig();
        const int count = roles ? static_cast<int>(roles->BaseItemList.size()) : 0;
        if (count > 1) {
            // A different role from the one shown. The heads draw from a generator of their own, so that
            // how long the shop stays open changes none of the game's seeded rolls.
            static std::minstd_rand heads(engine::Random::Seed());
            // The step runs from 1 to count - 1, so it never comes back to the same index: with 5
            // roles and index 3, a step of 4 gives 7 % 5 = 2.
            const int step = 1 + static_cast<int>(heads() % static_cast<unsigned>(count - 1));
            form->ShowHead((form->headIndex + static_cast<std::size_t>(step)) %
                           static_cast<std::size_t>(count));
        }
        engine::DOFade(form->m_PayingRoleHeadImage, 1, 1.0f);
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
        // The rest is cut into 41 waits of 0.1 seconds so that the routine ends soon after the
        // form is gone, not after the full pause.
        for (int i = 0; i < 41; ++i) {
            co_yield engine::WaitForSecondsRealtime(0.1f);
            if (!LiveForm<ShopPanel>(weak)) co_return;
        }
    }
}

void ShopPanel::OpenPayingRole() {
    Sound(LibSounds::NormalButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Open<PayingRolePanel>(OpenMode::Cover, std::any());
}

}  // namespace Halvoran
