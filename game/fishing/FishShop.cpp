/*
 * Runs the shop form where the player sells chosen fish, upgrades the three fishing tools and
 * browses goods; for other shop types it hides the fish part. Input comes from button listeners
 * and from UI messages registered in OnInit, through which other views ask for redraws. Opening
 * sets the shop type, then builds the goods and prices, and only then refreshes the views that
 * read them. Tool cards, fish slots and goods cells are made one at a time by coroutines that hold
 * the form weakly while they wait and look it up again afterwards. Slots and cells are reused
 * between refreshes.
 */
#include "game/fishing/FishShop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishShopItemData.h"
#include "config/tables/FishToolData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/HtmlColor.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearl.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/ShopItemLogic.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopUICloseFinishAcPara.h"

namespace Halvoran {
namespace {

using Config::FishQuality;
using Config::FishToolType;
using Config::ItemType;
using Config::ShopType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "FishShop";
constexpr const char* kRimWho = "FishToolRim";
// Five slots of 170 take 850 of the 890 wide fish view, and three goods of 300 take 900 of the 950
// wide item view; change these together with the sizes in RefreshInfoByShopType.
constexpr float kSlotWidth = 170;
constexpr float kSlotHeight = 170;
constexpr int kSlotColumns = 5;
constexpr float kGoodsWidth = 300;
constexpr float kGoodsHeight = 420;
constexpr int kGoodsColumns = 3;

void ShowSprite(engine::Image* image, const std::string& name) {
    if (ResMgr* res = ResMgr::Instance(); res && image) res->SetSpriteHelp(image, name);
}

std::string Chinese(double value) {
    return GameMgr::GetValueChineseString(value, true, 2);
}

void Tint(engine::Image* image, const char* html) {
    engine::Color c;
    // A string that can't be parsed leaves the image's colour alone.
    if (image && HtmlColor::TryParse(html, c)) image->SetColor(c);
}

// Level 0 is also the answer when there is no player or no lake pearl, so callers that must tell
// these apart check for the pearl themselves.
int LevelOf(FishToolType type) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return 0;
    switch (type) {
        case FishToolType::Line:
            return player->LineLv();
        case FishToolType::Pole:
            return player->PoleLv();
        case FishToolType::LakePearl:
            return player->LakePearl() ? player->LakePearl()->Lv() : 0;
    }
    return 0;
}

}  // namespace

// ------------------------------------------------------------------ tool card

void FishToolRim::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_IconImage, "Icon");
    Bind(m_NameText, "Name");
    Bind(m_UpgradeEffectText, "UpgradeEffect");
    Bind(m_UpgradeButton, "Upgrade");
    // The same object is bound twice: the button takes the click, the image gets the sprite and
    // the rotation.
    Bind(m_UpgradeImage, "Upgrade");
    Bind(m_UpgradeInfoText, "Upgrade/UpgradeInfo");
    Bind(m_RimImage, "Rim");
    Bind(m_UpgradeNeedText, "UpgradeNeed");
}

void FishToolRim::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    // Must come before RefreshInfo at the end, which picks the level, row and texts by this type.
    if (const auto* type = std::any_cast<FishToolType>(&userData)) curToolType = *type;
    // The listener captures a raw this, so it first checks through the Ref that the card's object
    // still exists.
    engine::Ref<engine::GameObject> go(EngineObject());
    m_UpgradeButton->onClick().AddListener([this, go] {
        if (go.Get()) UpgradeBtnClick();
    });
    RefreshInfo();
}

void FishToolRim::RefreshInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const int lv = LevelOf(curToolType);
    auto row = ConfigDataMgr::GetFishToolData(curToolType, lv);
    ResMgr* res = ResMgr::Instance();
    switch (curToolType) {
        case FishToolType::Line:
        case FishToolType::Pole: {
            const bool line = curToolType == FishToolType::Line;
            ShowSprite(m_IconImage, line ? "FishLine_0" : "Pole_0");
            if (row) {
                if (res && row->RimIcon.RuntimeKeyIsValid())
                    res->SetSpriteHelp(m_RimImage, &row->RimIcon, {});
                m_NameText->SetText(row->Name);
            } else {
                // Without a row the name is built from the level, counted from one: level 0 shows
                // as 1.
                m_NameText->SetText(
                    GameText::Format(kRimWho,
                                     line ? "[FishToolRimLogic.3515289c3b9cc3a6630617075af19d36]"
                                          : "[FishToolRimLogic.762b9daa6bfb44e497bf4ad2cb4c7a54]",
                                     {lv + 1}));
            }
            m_UpgradeEffectText->SetText(GameText::GS("[FishToolRimLogic.2690e374895a1e1975ab866797717087]"));
            break;
        }
        case FishToolType::LakePearl: {
            ShowSprite(m_IconImage, "LakePearl_0");
            const bool has = player && player->LakePearl();
            // Without a pearl the card hides itself and skips the cost; a later refresh shows it
            // again once the player has one.
            if (engine::GameObject* go = EngineObject()) go->SetActive(has);
            if (!has) return;
            m_NameText->SetText(player->LakePearl()->Name());
            if (row && res && row->RimIcon.RuntimeKeyIsValid())
                res->SetSpriteHelp(m_RimImage, &row->RimIcon, {});
            // The pearl's name and effect come from the player's own pearl; the row gives only the
            // rim.
            m_UpgradeEffectText->SetText(
                GameText::Format(kRimWho, "[FishToolRimLogic.5b59e4fce7ae1ce797b2102bac67f725]",
                                 {player->LakePearl()->Capacity(), player->LakePearl()->BaitCount()}));
            break;
        }
    }
    m_UpgradeNeedText->SetText(
        GameText::Format(kRimWho, "[FishToolRimLogic.6230e18f973e39e49ed2929466665f5d]", {GetUpgradeCost()}));
    // At the top level there is nothing left to pay for, so the cost text is hidden and the button
    // changes its look.
    const bool full = IsMaxLv();
    SetUpgradeRotation(full);
    m_UpgradeNeedText->gameObject()->SetActive(!full);
}

std::string FishToolRim::GetToolName() const {
    switch (curToolType) {
        case FishToolType::LakePearl:
            return GameText::GS("[FishToolRimLogic.eae50770fffd93c22f8a0512cb916121]");
        case FishToolType::Pole:
            return GameText::GS("[FishToolRimLogic.f2f562c015836be47022dc68c7b661d2]");
        case FishToolType::Line:
            return GameText::GS("[FishToolRimLogic.30e2d3fe4653eabb5545d75488ad585d]");
    }
    return {};
}

float FishToolRim::GetUpgradeCost() const {
    auto row = ConfigDataMgr::GetFishToolData(curToolType, LevelOf(curToolType));
    // The row of the current level holds the price of leaving it for the next one; a missing row
    // counts as 1.
    return row ? row->UpgradeCost : 1;
}

bool FishToolRim::IsMaxLv() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Without a player the tool counts as full, which stops UpgradeBtnClick before it looks at
    // coins.
    if (!player) return true;
    // A missing pearl has no level to be full; LevelOf would report 0 for it.
    if (curToolType == FishToolType::LakePearl && !player->LakePearl()) return false;
    // The table sets the limit: with rows for levels 0 to 4, level 4 is full because there is no
    // row 5.
    return !ConfigDataMgr::GetFishToolData(curToolType, LevelOf(curToolType) + 1);
}

void FishToolRim::UpgradeBtnClick() {
    PlaySound(19);
    // Tested before the cost, since the row of the last level can still give a price.
    if (IsMaxLv()) {
        Toast(GameText::GS("[FishToolRimLogic.e3439f33da3115c8abec9830014cdeba]"));
        return;
    }
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const float cost = GetUpgradeCost();
    if (!player || player->FishCoin() < cost) {
        Toast(GameText::GS("[FishToolRimLogic.cfdbc0f3afdd86a42f048d8eb1f96ef1]"));
        return;
    }
    engine::Ref<engine::GameObject> go(EngineObject());
    // Level and cost are captured for the confirm, so the player pays the amount that the question
    // named and for that one step only.
    const int lv = LevelOf(curToolType);
    ConfirmPanel::Ask(GameText::Format(kRimWho, "[FishToolRimLogic.29518b365ad8b220741109575d3afb1b]",
                                       {cost, GetToolName()}),
                      [this, go, cost, lv] {
                          // The player is fetched again, because the answer comes later than the
                          // click.
                          const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
                          // A confirm answered twice, or after the level moved, pays nothing.
                          if (!go.Get() || !p || LevelOf(curToolType) != lv || p->FishCoin() < cost) return;
                          // The coins are taken before the level is raised, and the save is
                          // requested after both, so it covers payment and upgrade together.
                          p->SetFishCoin(p->FishCoin() - cost);
                          UpgradeClick();
                          RefreshInfo();
                          ProfileMgr::RequestSave();
                          // The card has redrawn itself above; these messages make the form redraw
                          // its tool cards and the coin text.
                          Post("FishShopRefreshFishToolInfo");
                          Post("FishShopRefreshFishCoinInfo");
                      });
}

// Raises the level by one and takes no coins: the caller must have checked the limit and charged
// the cost.
void FishToolRim::UpgradeClick() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    switch (curToolType) {
        case FishToolType::Line:
            player->SetLineLv(player->LineLv() + 1);
            break;
        case FishToolType::Pole:
            player->SetPoleLv(player->PoleLv() + 1);
            break;
        case FishToolType::LakePearl:
            if (player->LakePearl()) {
                player->LakePearl()->Advance();
                // The form shows the pearl's name and capacity outside this card, so it has to be
                // told separately.
                Post("FishShopRefreshLakePearlInfo");
            }
            break;
    }
}

void FishToolRim::SetUpgradeRotation(bool isFull) {
    m_UpgradeInfoText->SetText(GameText::GS(isFull ? "[FishToolRimLogic.058e91e165b00b820fd12ccef0992f25]"
                                                   : "[FishToolRimLogic.82c2ace7c3bb9f13bf00ff3e638eb0f8]"));
    // The sprite may finish loading after the card is gone; the callback then finds an empty Ref
    // and does nothing.
    engine::Ref<engine::Image> image(m_UpgradeImage);
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(isFull ? "UpgradeBtn_1" : "UpgradeBtn_0", m_UpgradeImage, [image] {
            if (engine::Image* i = image.Get()) i->SetNativeSize();
        });
    if (auto* rect = engine::RectTransform::Of(m_UpgradeImage->gameObject()))
        rect->SetLocalEulerZ(isFull ? 90 : 0);
    // The text is a child of the button image, so it turns the opposite way: 90 and -90 cancel out
    // and the words stay upright.
    if (auto* rect = engine::RectTransform::Of(m_UpgradeInfoText->gameObject()))
        rect->SetLocalEulerZ(isFull ? -90 : 0);
}

// ------------------------------------------------------------------ form

void FishShop::RegisterType() {
    UIFormType::Register<FishShop>();
}

void FishShop::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Rim/Close");
    // Sell, Buy and UpgradeFishTool are each bound as button and as image: the button switches the
    // tab, and the image is tinted to mark it.
    Bind(m_SellButton, "Rim/FishShopPart/FishBtnPart/Sell");
    Bind(m_SellImage, "Rim/FishShopPart/FishBtnPart/Sell");
    Bind(m_BuyButton, "Rim/FishShopPart/FishBtnPart/Buy");
    Bind(m_BuyImage, "Rim/FishShopPart/FishBtnPart/Buy");
    Bind(m_UpgradeFishToolButton, "Rim/FishShopPart/FishBtnPart/UpgradeFishTool");
    Bind(m_UpgradeFishToolImage, "Rim/FishShopPart/FishBtnPart/UpgradeFishTool");
    Bind(m_PriceInfoText, "Rim/FishShopPart/PriceBkg/Scroll View/Viewport/PriceInfo");
    Bind(m_FishSViewRect, "Rim/FishShopPart/FishSView");
    Bind(m_FishContentRect, "Rim/FishShopPart/FishSView/Viewport/FishContent");
    Bind(m_ConfirmSellButton, "Rim/FishShopPart/FishSView/ConfirmSell");
    Bind(m_TotalPriceText, "Rim/FishShopPart/FishSView/TotalPrice");
    Bind(m_LakePearCapacityText, "Rim/FishShopPart/LakePearCapacity");
    Bind(m_LakePearNameText, "Rim/FishShopPart/LakePearName");
    Bind(m_FishToolPartRect, "Rim/FishShopPart/FishToolPart");
    Bind(m_FishCoinText, "Rim/FishShopPart/FishCoin");
    BindObject(m_FishShopPart, "Rim/FishShopPart");
    Bind(m_ItemBtnPartRect, "Rim/ItemBtnPart");
    Bind(m_BoxButton, "Rim/ItemBtnPart/Box");
    Bind(m_EquipButton, "Rim/ItemBtnPart/Equip");
    Bind(m_ItemSViewRect, "Rim/ItemSView");
    Bind(m_ItemContentRect, "Rim/ItemSView/Viewport/Content");
    Bind(m_MoneyText, "Rim/Money");
    Bind(m_TopBkgImage, "Rim/TopBkg");
}

void FishShop::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    std::weak_ptr<UIBase> self = weak_from_this();
    // Wraps an action with the click sound and a check that the form is still live. The form is
    // captured weakly, so its buttons don't own it.
    auto on = [self](engine::Button* b, std::function<void(FishShop&)> act) {
        b->onClick().AddListener(WhileLive<FishShop>(self, [act](FishShop& f) {
            PlaySound(19);
            act(f);
        }));
    };
    on(m_UpgradeFishToolButton,
       [](FishShop& f) { f.RefreshInfoByPartType(FishShopPartType::UpgradeFishTool); });
    on(m_SellButton, [](FishShop& f) { f.RefreshInfoByPartType(FishShopPartType::SellFish); });
    on(m_BuyButton, [](FishShop& f) { f.RefreshInfoByPartType(FishShopPartType::BuyItem); });
    on(m_BoxButton, [](FishShop& f) { f.RefreshItem(ItemType::Box); });
    on(m_EquipButton, [](FishShop& f) { f.RefreshItem(ItemType::Equip); });
    on(m_ConfirmSellButton, [](FishShop& f) { f.SellChosenFishes(); });
    // Bound without the helper because CloseClick plays a different sound of its own.
    m_CloseButton->onClick().AddListener(WhileLive<FishShop>(self, [](FishShop& f) { f.CloseClick(); }));
    // Not awaited: the cards appear one after another, possibly after the form has opened, and
    // each fills itself in its own OnInit.
    MakeTools().Forget();
    // Messages are matched by these strings, so a name changed here must also change where it is
    // posted, such as in FishInfo::SellConfirmed and FishToolRim.
    RegisterUIMessageReceiver("FishShopRefreshFishInfo",
                              MessageReceiver::Of(this, &FishShop::RefreshFishInfo));
    RegisterUIMessageReceiver("FishShopRefreshFishToolInfo",
                              MessageReceiver::Of(this, &FishShop::RefreshFishToolInfo));
    RegisterUIMessageReceiver("FishShopAddChosenFish", MessageReceiver::Of(this, &FishShop::AddChosenFish));
    RegisterUIMessageReceiver("FishShopRemoveChosenFish",
                              MessageReceiver::Of(this, &FishShop::RemoveChosenFish));
    RegisterUIMessageReceiver("FishShopRemoveItem", MessageReceiver::Of(this, &FishShop::RemoveItem));
    RegisterUIMessageReceiver("FishShopRefreshFishCoinInfo",
                              MessageReceiver::Of(this, &FishShop::RefreshFishCoinInfo));
    RegisterUIMessageReceiver("FishShopRefreshLakePearlInfo",
                              MessageReceiver::Of(this, &FishShop::RefreshLakePearlInfo));
    RegisterUIMessageReceiver("FishShopRefreshMoneyInfo",
                              MessageReceiver::Of(this, &FishShop::RefreshMoneyInfo));
}

engine::Task<> FishShop::MakeTools() {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> area(m_FishToolPartRect->gameObject());
    // The order of the cards from top to bottom.
    const FishToolType order[] = {FishToolType::LakePearl, FishToolType::Pole, FishToolType::Line};
    for (int i = 0; i < 3; ++i) {
        auto handle = UITemplateLoader::Instantiate(kToolTemplate, area.Get());
        engine::GameObject* go = co_await handle;
        // Anything may have happened during the wait, so the form and the area are checked again
        // before they are touched.
        auto form = LiveForm<FishShop>(self);
        if (!form || !area.Get()) co_return;
        // Counted before the result is checked, so it also covers cards that could not be made.
        ++form->toolsMade_;
        if (!go) {
            engine::Log::Error(std::string("FishShop: the tool card \"") + kToolTemplate +
                               "\" could not be made");
            continue;
        }
        auto card = std::make_shared<FishToolRim>();
        // A template whose binding throws costs this one card; the loop goes on with the next
        // tool.
        try {
            card->BindEngineObject(go);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("FishShop: ") + e.what());
            continue;
        }
        go->SetName(std::string("Tool") + std::to_string(i));
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({0, 160.0f - 290.0f * static_cast<float>(i)});
        card->BindParent(form.get());
        // The tool type travels as the payload, which FishToolRim::OnInit casts back.
        card->OnInit(std::any(order[i]));
        form->fishTools.push_back(card);
    }
}

void FishShop::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Game time stands still while the shop is open; the actions in finishAc run when it closes.
    IGameMgr::Current().ChangeTimePauseState(true);
    const ShopUICloseFinishAcPara* para = std::any_cast<ShopUICloseFinishAcPara>(&userData);
    if (para) {
        RefreshInfoByShopType(para->shopType);
        if (para->CloseAc()) finishAc.push_back(para->CloseAc());
    } else {
        // Opened without a close action nothing else resumes game time: the shop does when it closes.
        finishAc.push_back([] { IGameMgr::Current().ChangeTimePauseState(false); });
        RefreshInfoByShopType(ShopType::Fish);
    }
    // Needs curShopType, which RefreshInfoByShopType has just set, because each item is
    // initialised for that shop.
    RefreshShopItem();
    // The prices are drawn anew at each opening and hold until the next one. They must be ready
    // before the choice is cleared, as that recomputes the total.
    RefreshFishPrice();
    RefreshFishToolInfo();
    RefreshFishInfo();
    // RefreshFishInfo leaves the clearing to FillSlots when slots are missing, so this drops a
    // choice left from the last opening at once.
    ClearChosenFish();
    // Filters the goods built by RefreshShopItem, so it has to come after it.
    RefreshItem(ItemType::Equip);
    PushBackKey(*this, &FishShop::m_CloseButton);
}

void FishShop::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    std::vector<std::function<void()>> actions;
    // The list is emptied before the actions run, so each runs once, and an action that opens the
    // shop again can add to finishAc without disturbing this loop.
    actions.swap(finishAc);
    for (auto& a : actions)
        if (a) a();
}

void FishShop::CloseClick() {
    PlaySound(17);
    // The fish shop asks before it closes, while other shop types close at once. The question
    // holds the form weakly, so an answer given after the form has gone does nothing.
    if (curShopType == ShopType::Fish) {
        std::weak_ptr<UIBase> self = weak_from_this();
        ConfirmPanel::Ask(GameText::GS(kLeaveAskKey), [self] {
            if (LiveForm<FishShop>(self) && CoreHotFix::UI) CoreHotFix::UI->Close<FishShop>();
        });
        return;
    }
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FishShop>();
}

void FishShop::RefreshInfoByShopType(ShopType type) {
    curShopType = type;
    const bool fish = type == ShopType::Fish;
    SetActive(m_FishShopPart, fish);
    SetActive(m_MoneyText, !fish);
    ShowSprite(m_TopBkgImage, fish ? "FishShopPerson_0" : "FishShopPerson_1");
    m_FishSViewRect->SetSizeDelta({890, fish ? 605.0f : 720.0f});
    const bool roam = type == ShopType::Roam;
    // The goods part sits beside the fish part, not inside it, so hiding the fish part doesn't
    // hide it and it is switched here separately.
    SetActive(m_ItemBtnPartRect, roam);
    SetActive(m_ItemSViewRect, roam);
    m_ItemSViewRect->SetSizeDelta({950, roam ? 725.0f : 650.0f});
    // The goods buttons sit lower in the fish shop, at -82 against 60 elsewhere.
    const float y = fish ? -82.0f : 60.0f;
    if (auto* r = engine::RectTransform::Of(m_BoxButton->gameObject())) r->SetAnchoredPosition({-92, y});
    if (auto* r = engine::RectTransform::Of(m_EquipButton->gameObject())) r->SetAnchoredPosition({-327, y});
    // The fish shop starts on the sell tab, and that call sets the visibility of the goods part
    // again; other shops show money instead.
    if (fish)
        RefreshInfoByPartType(FishShopPartType::SellFish);
    else
        RefreshMoneyInfo();
}

void FishShop::RefreshInfoByPartType(FishShopPartType type) {
    shopPartType = type;
    // The chosen tab is tinted red and the other two black.
    Tint(m_SellImage, type == FishShopPartType::SellFish ? "#B86666" : "#000000");
    Tint(m_UpgradeFishToolImage, type == FishShopPartType::UpgradeFishTool ? "#B86666" : "#000000");
    Tint(m_BuyImage, type == FishShopPartType::BuyItem ? "#B86666" : "#000000");
    SetActive(m_FishToolPartRect, type == FishShopPartType::UpgradeFishTool);
    // The pearl's name and capacity belong to the sell and upgrade tabs and give way to the goods
    // on the buy tab.
    SetActive(m_LakePearCapacityText, type != FishShopPartType::BuyItem);
    SetActive(m_LakePearNameText, type != FishShopPartType::BuyItem);
    SetActive(m_ItemBtnPartRect, type == FishShopPartType::BuyItem);
    SetActive(m_ItemSViewRect, type == FishShopPartType::BuyItem);
    SetActive(m_FishSViewRect, type == FishShopPartType::SellFish);
}

void FishShop::RefreshShopItem() {
    // Rebuilt from the table at each opening, so goods removed during an earlier visit are listed
    // again.
    fishShopItems.clear();
    for (ItemType kind : {ItemType::Equip, ItemType::Box}) {
        for (const auto* row : ConfigDataMgr::GetFishShopItemDatas(kind)) {
            if (!row) continue;
            // A count of 3 makes three separate items, each with its own cell, so RemoveItem can
            // take them away one by one; a count of 0 lists nothing.
            for (int i = 0; i < row->Count; ++i) {
                auto item = std::make_shared<ShopItemLogic>();
                // An item whose Init fails is left out of the list.
                if (item->Init(kind, row, curShopType)) fishShopItems.push_back(item);
            }
        }
    }
}

void FishShop::RefreshFishPrice() {
    for (FishQuality q :
         {FishQuality::Normal, FishQuality::Good, FishQuality::Halvoran, FishQuality::Amazing})
        fishPrices[q] = std::ceil(ConfigDataMgr::GetRandFishValueByQuality(q));
    SetText(
        m_PriceInfoText,
        GameText::Format(kWho, kPriceKey,
                         {GetTodayPriceByQua(FishQuality::Amazing), GetTodayPriceByQua(FishQuality::Halvoran),
                          GetTodayPriceByQua(FishQuality::Good), GetTodayPriceByQua(FishQuality::Normal)}));
}

float FishShop::GetTodayPriceByQua(FishQuality q) const {
    auto it = fishPrices.find(q);
    // A quality with no price drawn yet counts as 1.
    return it == fishPrices.end() ? 1.0f : it->second;
}

void FishShop::RefreshFishToolInfo() {
    // Cards still being made are not in the list yet; they read the current state when they are
    // initialised.
    for (const auto& card : fishTools)
        if (card) card->RefreshInfo();
}

void FishShop::RefreshFishCoinInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(m_FishCoinText, GameText::Format(kWho, kFishCoinKey, {Chinese(player->FishCoin())}));
}

void FishShop::RefreshLakePearlInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Without a pearl the two texts keep what they showed.
    if (!player || !player->LakePearl()) return;
    SetText(m_LakePearNameText, player->LakePearl()->Name());
    SetText(m_LakePearCapacityText,
            GameText::Format(kWho, kCapacityKey,
                             {static_cast<int>(player->Fishes().size()), player->LakePearl()->Capacity()}));
}

void FishShop::RefreshMoneyInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    SetText(m_MoneyText, GameText::Format(kWho, kMoneyKey, {Chinese(player->Money())}));
}

void FishShop::RefreshFishInfo() {
    RefreshFishCoinInfo();
    RefreshLakePearlInfo();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const std::size_t n = player ? player->Fishes().size() : 0;
    // Surplus slots go from the end. fishSlots and slotHandles run in parallel, so both lose their
    // last entry together, and the slot pointer is dropped before its handle is released.
    while (fishSlots.size() > n) {
        fishSlots.pop_back();
        if (slotHandles.back().IsValid()) slotHandles.back().Release();
        slotHandles.pop_back();
    }
    for (std::size_t i = 0; i < fishSlots.size(); ++i) {
        // Slots are matched to fish by position: after a sale the later fish move up and each slot
        // takes a new one, so its old mark is removed too. player can't be null here, since
        // without one n is 0 and the loop above has emptied the slots.
        fishSlots[i]->RefreshInfo(player->Fishes()[i]);
        fishSlots[i]->SetChooseState(false);
    }
    // Rounds up to full rows: 11 fish give (11 + 4) / 5 = 3 rows and a height of 3 * 170 + 20 =
    // 530.
    const int rows = (static_cast<int>(n) + kSlotColumns - 1) / kSlotColumns;
    m_FishContentRect->SetSizeDelta({m_FishContentRect->sizeDelta().x, rows * kSlotHeight + 20});
    if (fishSlots.size() < n) {
        // One filling loop at a time. A running one reads the size of the list again on each pass,
        // so it also makes the slots for fish added meanwhile; a second would make too many.
        if (!slotsFilling_) FillSlots().Forget();
    } else {
        ClearChosenFish();
    }
}

engine::Task<> FishShop::FillSlots() {
    slotsFilling_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_FishContentRect->gameObject());
    while (true) {
        auto form = LiveForm<FishShop>(self);
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (!form || !player) co_return;
        // Compared on each pass and not counted once, because the list can grow or shrink while a
        // slot loads.
        if (form->fishSlots.size() >= player->Fishes().size()) break;
        auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
        // The strong pointer is given up before the wait, so this coroutine doesn't keep a closed
        // form alive.
        form.reset();
        engine::GameObject* go = co_await handle;
        form = LiveForm<FishShop>(self);
        if (!form || !content.Get() || !PlayerLogic::Current()) {
            // The object has arrived with nothing left to hold it, so its handle is released here.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        const auto& fishes = PlayerLogic::Current()->Fishes();
        const std::size_t index = form->fishSlots.size();
        auto* slot = go ? go->AddComponent<FishSlot>() : nullptr;
        // The list may have become shorter during the wait, so the index is checked again. On
        // failure the loop ends and the code after it lets a later refresh try again.
        if (!slot || index >= fishes.size() || !slot->Init(fishes[index], true)) {
            if (handle.IsValid()) handle.Release();
            break;
        }
        go->SetName("Slot" + std::to_string(index));
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition(
                {(static_cast<float>(index % kSlotColumns) - 2) * kSlotWidth,
                 -kSlotHeight / 2 - 10 - static_cast<float>(index / kSlotColumns) * kSlotHeight});
        form->fishSlots.push_back(slot);
        // Stored in step with the slot, as RefreshFishInfo removes from both lists together.
        form->slotHandles.push_back(handle);
    }
    if (auto form = LiveForm<FishShop>(self)) {
        form->slotsFilling_ = false;
        // The choice is cleared only once every slot exists.
        form->ClearChosenFish();
    }
}

void FishShop::ClearChosenFish() {
    // The marks on the slots and the list of chosen fish describe one choice and must be reset
    // together.
    for (FishSlot* slot : fishSlots) slot->SetChooseState(false);
    chosenFishes.clear();
    RefreshTotalPriceInfo();
}

void FishShop::AddChosenFish(const std::shared_ptr<FishLogic>& fish) {
    chosenFishes.push_back(fish);
    RefreshTotalPriceInfo();
}

void FishShop::RemoveChosenFish(const std::shared_ptr<FishLogic>& fish) {
    // Removes one entry; a fish that isn't in the list changes nothing.
    if (auto it = std::find(chosenFishes.begin(), chosenFishes.end(), fish); it != chosenFishes.end())
        chosenFishes.erase(it);
    RefreshTotalPriceInfo();
}

float FishShop::GetTotalPrice() const {
    float total = 0;
    for (const auto& fish : chosenFishes)
        if (fish) total += GetTodayPriceByQua(fish->FishQuality());
    return total;
}

void FishShop::RefreshTotalPriceInfo() {
    SetText(m_TotalPriceText, GameText::Format(kWho, kTotalKey, {Chinese(GetTotalPrice())}));
}

void FishShop::SellChosenFishes() {
    if (chosenFishes.empty()) {
        Toast(GameText::GS(kNothingChosenKey));
        return;
    }
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    std::string message = GameText::GS(kSoldHeadKey);
    float total = 0;
    // A reference to the player's own list, so the erase below really takes the fish away.
    auto& list = player->Fishes();
    for (const auto& fish : chosenFishes) {
        auto it = std::find(list.begin(), list.end(), fish);
        // A fish already gone (sold elsewhere, chosen twice) is not paid again.
        if (!fish || it == list.end()) continue;
        list.erase(it);
        // Summed over the fish actually removed, so the payment can be lower than the total on
        // display.
        total += GetTodayPriceByQua(fish->FishQuality());
        message += fish->Name() + ",";
    }
    // Paid once after the loop, and saved after that, so the save covers the lost fish and the
    // coins together.
    player->AddFishCoin(total);
    ProfileMgr::RequestSave();
    message += GameText::GS(kSoldGotKey) + Chinese(total) + GameText::GS(kSoldCoinKey);
    Toast(message, true);
    Post("LakePearlRefreshInfo");
    // Also needed to drop the choice: the sold fish stay in chosenFishes until this refresh, or
    // the slot filling it leads to, clears them.
    RefreshFishInfo();
}

void FishShop::RefreshItem(ItemType kind) {
    // Remembered so that RemoveItem can redraw the same tab.
    shownKind = kind;
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetSpriteHelp(m_BoxButton, kind == ItemType::Box ? "Btn_Red_Small" : "Btn_Black_Small");
        res->SetSpriteHelp(m_EquipButton, kind == ItemType::Equip ? "Btn_Red_Small" : "Btn_Black_Small");
    }
    shownGoods.clear();
    for (const auto& item : fishShopItems)
        if (item && item->Type() == kind) shownGoods.push_back(item);
    for (std::size_t i = 0; i < goodsCells.size(); ++i) {
        const bool used = i < shownGoods.size();
        // Cells beyond the list are hidden and kept, so switching back to a longer tab needs no
        // new ones.
        goodsCells[i]->gameObject()->SetActive(used);
        if (used) goodsCells[i]->Refresh(shownGoods[i]);
    }
    // Rounds up as for the fish: 7 goods give 3 rows and a height of 3 * 420 + 20 = 1280.
    const int rows = (static_cast<int>(shownGoods.size()) + kGoodsColumns - 1) / kGoodsColumns;
    m_ItemContentRect->SetSizeDelta({m_ItemContentRect->sizeDelta().x, rows * kGoodsHeight + 20});
    // A running fill compares against shownGoods on each pass, so it follows a change of tab and
    // no second one is started.
    if (goodsCells.size() < shownGoods.size() && !goodsFilling_) FillGoods().Forget();
}

engine::Task<> FishShop::FillGoods() {
    goodsFilling_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ItemContentRect->gameObject());
    while (true) {
        auto form = LiveForm<FishShop>(self);
        if (!form || form->goodsCells.size() >= form->shownGoods.size()) break;
        auto handle = UITemplateLoader::Instantiate(kGoodsTemplate, content.Get());
        // Given up before the wait for the same reason as in FillSlots.
        form.reset();
        engine::GameObject* go = co_await handle;
        form = LiveForm<FishShop>(self);
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* cell = go ? go->AddComponent<ShopItemUI>() : nullptr;
        if (!cell || !cell->Init()) {
            if (handle.IsValid()) handle.Release();
            // A cell that can't be set up ends the filling; the flag is reset below, so the next
            // RefreshItem can start again.
            break;
        }
        const std::size_t index = form->goodsCells.size();
        go->SetName("Cell" + std::to_string(index));
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({(static_cast<float>(index % kGoodsColumns) - 1) * kGoodsWidth,
                                       -20 - static_cast<float>(index / kGoodsColumns) * kGoodsHeight});
        form->goodsCells.push_back(cell);
        form->goodsHandles.push_back(handle);
        // The player may have switched to a shorter tab during the wait, so the new cell can lie
        // past the end; it is then kept hidden for later use.
        const bool used = index < form->shownGoods.size();
        go->SetActive(used);
        if (used) cell->Refresh(form->shownGoods[index]);
    }
    if (auto form = LiveForm<FishShop>(self)) form->goodsFilling_ = false;
}

void FishShop::RemoveItem(const std::shared_ptr<ShopItemLogic>& item) {
    // Removed from the full list and not from shownGoods, which RefreshItem rebuilds from it; the
    // goods behind the gap move up by one cell.
    if (auto it = std::find(fishShopItems.begin(), fishShopItems.end(), item); it != fishShopItems.end())
        fishShopItems.erase(it);
    RefreshItem(shownKind);
}

}  // namespace Halvoran
