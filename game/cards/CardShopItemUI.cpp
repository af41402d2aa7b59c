/*
 * Shows one shop entry according to its pack type and takes the payment for a draw. Init stores
 * the config row, binds the widgets, hooks up the buttons and ends in RefreshUI, which turns on
 * the cost controls of that pack type. A click handler first makes sure the collection has an
 * empty card slot, then checks the price; stones and tickets also go through ConfirmPanel and are
 * checked again before the charge. Once paid, control passes to OpenDrawPanel. The counters live
 * in PlayerLogic and GeneralInfoLogic, not in the item, so the deferred callbacks fetch those
 * objects afresh and hold no pointer to the item.
 */
#include "game/cards/CardShopItemUI.h"

#include <any>
#include <string>

#include "config/tables/CardShopItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::CardPackType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::OpenMode;

// These are lookup keys, not shown text: GameText::GS resolves them, and GameText::Format does so
// for kVideoKey, whose text takes the number of videos left.
constexpr const char* kCollectionFullKey = "[CardShopItemUI.39d82dd34cb5ef430119a16735f2a351]";
constexpr const char* kNoVideoKey = "[CardShopItemUI.a3f1eeb8bef1a73d8e5545b2ded5b67d]";
constexpr const char* kLowBalanceKey = "[CardShopItemUI.1c7bfb79aa71098263df3f88d3528a69]";
constexpr const char* kHongChenAskKey = "[CardShopItemUI.5b67e781b36f40ab9dccd26b809876b6]";
constexpr const char* kNoBuysKey = "[CardShopItemUI.762d34fcf6c513ae14cd17e435812558]";
constexpr const char* kChaoQunAskKey = "[CardShopItemUI.59087415f830d7fe6d3d03871756208f]";
constexpr const char* kNoTicketKey = "[CardShopItemUI.7822f76453b0ba12d344b682afa5fa9a]";
constexpr const char* kTicketAskKey = "[CardShopItemUI.945b38c39e9404869565b161374d127e]";
constexpr const char* kFreeKey = "[CardShopItemUI.6bc3e9e23650462b765d2de5d26c532a]";
constexpr const char* kVideoKey = "[CardShopItemUI.dfefc38a3154eb4c1d9e076d2e157773]";
constexpr const char* kVideoFailedKey = "[ADPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";

void Tip(const char* key) {
    Toast(GameText::GS(key), false);
}

// Does nothing without an image or a resource manager, so RefreshUI can call it for each picture
// without its own null checks.
void Sprite(engine::Image* image, const std::string& name) {
    if (image && ResMgr::Instance()) ResMgr::Instance()->SetSpriteHelp(image, name);
}

}  // namespace

// Returns a reference into the player's own dictionary, so a caller that decrements it, as
// ChaoQunClick does, changes the stored count directly. The limited pack's entry is created with 3
// buys before the lookup, because the lookup alone could not tell "no entry yet" from "none left".
// This means that even a plain read from RefreshUI may add the entry.
int32_t& CardShopItemUI::LimitBuysLeft(PlayerLogic& player, CardPackType type) {
    auto& left = player.LeftLimitBuyCountDic();
    if (left.find(CardPackType::ChaoQunJueLun) == left.end())
        left[CardPackType::ChaoQunJueLun] = kChaoQunDailyBuys;
    return left[type];
}

// Packs the choice into a DrawCardPara and hands it to the transition's middle step. The payment
// is already taken when this is called.
void CardShopItemUI::OpenDrawPanel(CardPackType pack, DrawCardType type) {
    DrawCardPara para;
    para.SetCurCardPackType(pack).SetCurDrawCardType(type);
    if (!CoreHotFix::UI) return;
    TransitionsPara transition;
    // The parameters are captured by value because this step runs from the transition panel, after
    // the locals here are gone.
    transition.SetMidAction([para] { FormsByName::Open("CardShopItemUI", "DrawCardPanel", std::any(para)); });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(transition));
}

// Looks up the widgets by child path. RefreshUI shows or hides LimitChooseCost and ChooseCost as
// groups, so the buttons and labels under each path appear and vanish with their parent.
void CardShopItemUI::Bind() {
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    imgTitle = WidgetChild<engine::Image>(this, "Title");
    imgSmallFlower = WidgetChild<engine::Image>(this, "SmallFlower");
    btnFreeCost = WidgetChild<engine::Button>(this, "FreeCost");
    imgAdIcon = WidgetChild<engine::Image>(this, "FreeCost/AdIcon");
    txtFreeCostInfo = WidgetChild<engine::Text>(this, "FreeCost/Info");
    transLimitChooseCost = WidgetChild<engine::RectTransform>(this, "LimitChooseCost");
    btnLimitCost = WidgetChild<engine::Button>(this, "LimitChooseCost/LimitCost");
    txtLimitCostInfo = WidgetChild<engine::Text>(this, "LimitChooseCost/LimitCost/Info");
    btnLimitTicketCost = WidgetChild<engine::Button>(this, "LimitChooseCost/LimitTicketCost");
    txtLimitTicketCostInfo = WidgetChild<engine::Text>(this, "LimitChooseCost/LimitTicketCost/Info");
    txtLimitBuyTipInfo = WidgetChild<engine::Text>(this, "LimitChooseCost/LimitBuyTip");
    transChooseCost = WidgetChild<engine::RectTransform>(this, "ChooseCost");
    btnMoJingCost = WidgetChild<engine::Button>(this, "ChooseCost/MoJingCost");
    txtMoJingCostInfo = WidgetChild<engine::Text>(this, "ChooseCost/MoJingCost/Info");
    btnTicketCost = WidgetChild<engine::Button>(this, "ChooseCost/TicketCost");
    txtTicketCostInfo = WidgetChild<engine::Text>(this, "ChooseCost/TicketCost/Info");
    imgPackTip = WidgetChild<engine::Image>(this, "PackTip");
}

// The order matters: the listeners need the bound buttons, and RefreshUI needs both the widgets
// and packType. The listeners are added on each call and not removed here, so a second call on the
// same item would add them again.
void CardShopItemUI::Init(const Config::CardShopItemData& itemData) {
    cardPackId = itemData.Id;
    packType = itemData.CurCardPackType;
    Bind();
    SetText(txtLimitCostInfo, "100");
    engine::Ref<CardShopItemUI> self(this);
    // Hooks a parameterless method to a button, skipping a button that was not found. The listener
    // holds a Ref instead of a raw pointer and looks the item up at click time, so a click after
    // the item is gone does nothing.
    auto on = [self](engine::Button* button, void (CardShopItemUI::*action)()) {
        if (!button) return;
        button->onClick().AddListener([self, action] {
            if (CardShopItemUI* item = self.Get()) (item->*action)();
        });
    };
    on(btnFreeCost, &CardShopItemUI::FreeClick);
    on(btnMoJingCost, &CardShopItemUI::HongChenClick);
    on(btnLimitCost, &CardShopItemUI::ChaoQunClick);
    // The ticket buttons are wired by hand because DrawCardWithTicket takes the pack type, which
    // the helper above cannot pass on.
    if (btnTicketCost)
        btnTicketCost->onClick().AddListener([self] {
            if (CardShopItemUI* item = self.Get()) item->DrawCardWithTicket(CardPackType::HongChenGunGun);
        });
    if (btnLimitTicketCost)
        btnLimitTicketCost->onClick().AddListener([self] {
            if (CardShopItemUI* item = self.Get()) item->DrawCardWithTicket(CardPackType::ChaoQunJueLun);
        });
    RefreshUI();
}

// Can be called again at any time: it rebuilds the look from packType and the current player.
// Without a player the counts read as 0 and the daily pack is shown as still free.
void CardShopItemUI::RefreshUI() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Everything optional is hidden first, so each case only turns on what it needs and nothing
    // remains from an earlier pack type. An unlisted type leaves all of these hidden.
    SetActive(btnFreeCost, false);
    SetActive(transLimitChooseCost, false);
    SetActive(transChooseCost, false);
    SetActive(imgSmallFlower, false);
    // Tickets held against the one ticket a draw costs: a player with 2 tickets sees "2/1", one
    // with none sees "0/1".
    const std::string tickets = std::to_string(player ? player->LeftCardTicketCount() : 0) + "/1";
    switch (packType) {
        case CardPackType::DaQianShiJie: {
            Sprite(imgTitle, "DaQianShiJie");
            Sprite(imgPackTip, "CardPackBiaoTi_1_TC");
            SetActive(btnFreeCost, true);
            // One button serves both ways to open this pack. Until the daily free pack is taken it
            // shows the free text without the ad icon; afterwards it shows the icon and the videos
            // left. FreeClick branches on the same flag, so label and action agree.
            const bool taken = player && player->HasGetFreeCardPackDaily();
            SetActive(imgAdIcon, taken);
            SetText(txtFreeCostInfo, taken ? GameText::Format("CardShopItemUI", kVideoKey,
                                                              {player->LeftDailyCanGetFreeCardCountByAd()})
                                           : GameText::GS(kFreeKey));
            break;
        }
        case CardPackType::HongChenGunGun:
            Sprite(imgTitle, "HongChenGunGun_TC");
            Sprite(imgPackTip, "CardPackBiaoTi_3_TC");
            Sprite(imgSmallFlower, "HuaWen_2");
            SetActive(imgSmallFlower, true);
            SetActive(transChooseCost, true);
            SetText(txtMoJingCostInfo, std::to_string(kHongChenPrice));
            SetText(txtTicketCostInfo, tickets);
            break;
        case CardPackType::ChaoQunJueLun:
            Sprite(imgTitle, "ChaoQunJueLun_TC");
            Sprite(imgPackTip, "CardPackBiaoTi_2_TC");
            Sprite(imgSmallFlower, "HuaWen_1");
            SetActive(imgSmallFlower, true);
            SetActive(transLimitChooseCost, true);
            SetText(txtLimitCostInfo, "100");
            SetText(txtLimitTicketCostInfo, tickets);
            // Buys left out of the day's 3, such as "2/3" after one purchase. The "/3" here and
            // the "100" above are literals, so they must be changed together with
            // kChaoQunDailyBuys and kChaoQunPrice.
            SetText(txtLimitBuyTipInfo,
                    std::to_string(player ? LimitBuysLeft(*player, CardPackType::ChaoQunJueLun) : 0) + "/3");
            break;
        default:
            break;
    }
}

// Takes the daily free pack if it is still there, otherwise offers a rewarded video while the
// day's allowance lasts.
void CardShopItemUI::FreeClick() {
    PlaySound(LibSounds::NormalButton);
    if (!GeneralInfoLogic::Instance()->HasEmptyCardSlot()) return Tip(kCollectionFullKey);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->HasGetFreeCardPackDaily()) {
        // The flag is set and a save requested before the panel opens, so the next click already
        // falls through to the video branch.
        player->SetHasGetFreeCardPackDaily(true);
        ProfileMgr::RequestSave();
        OpenDrawPanel(CardPackType::DaQianShiJie, DrawCardType::DailyFree);
        return;
    }
    if (player->LeftDailyCanGetFreeCardCountByAd() <= 0) return Tip(kNoVideoKey);
    // Only the success callback spends a view, for example from 3 left to 2; the failure callback
    // just shows a tip and leaves the count alone. The player is fetched again because the video
    // ends long after this method has returned.
    ADMgr::ShowRewardVideo(
        ADType::None,
        [] {
            const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
            if (!p) return;
            p->SetLeftDailyCanGetFreeCardCountByAd(p->LeftDailyCanGetFreeCardCountByAd() - 1);
            ProfileMgr::RequestSave();
            OpenDrawPanel(CardPackType::DaQianShiJie, DrawCardType::WatchAd);
        },
        [] { Tip(kVideoFailedKey); });
}

// Sells this pack for 50 stones with no daily limit. A balance of 49 is refused before the
// question is even asked.
void CardShopItemUI::HongChenClick() {
    PlaySound(LibSounds::NormalButton);
    auto account = GeneralInfoLogic::Instance();
    if (!account->HasEmptyCardSlot()) return Tip(kCollectionFullKey);
    if (account->XianShiCount() < kHongChenPrice) return Tip(kLowBalanceKey);
    ConfirmPanel::Ask(GameText::GS(kHongChenAskKey), [] {
        auto a = GeneralInfoLogic::Instance();
        // The balance is read again because it may have changed while the question was open. With
        // 70 stones the check passes and 20 remain.
        if (a->XianShiCount() < kHongChenPrice) return Tip(kLowBalanceKey);
        a->SetXianShiCount(a->XianShiCount() - kHongChenPrice);
        OpenDrawPanel(CardPackType::HongChenGunGun, DrawCardType::XianShi50);
    });
}

// Like HongChenClick, but for 100 stones and within the day's limited buys, so both the balance
// and the buys left must allow it.
void CardShopItemUI::ChaoQunClick() {
    PlaySound(LibSounds::NormalButton);
    auto account = GeneralInfoLogic::Instance();
    if (!account->HasEmptyCardSlot()) return Tip(kCollectionFullKey);
    if (account->XianShiCount() < kChaoQunPrice) return Tip(kLowBalanceKey);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (LimitBuysLeft(*player, CardPackType::ChaoQunJueLun) <= 0) return Tip(kNoBuysKey);
    ConfirmPanel::Ask(GameText::GS(kChaoQunAskKey), [] {
        auto a = GeneralInfoLogic::Instance();
        const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
        if (!p || a->XianShiCount() < kChaoQunPrice) return Tip(kLowBalanceKey);
        // A reference, so the decrement below lands in the player's dictionary. Both checks come
        // before either change: a refused purchase costs neither stones nor a buy. With 250 stones
        // and 3 buys left, a purchase leaves 150 and 2.
        int32_t& left = LimitBuysLeft(*p, CardPackType::ChaoQunJueLun);
        if (left <= 0) return Tip(kNoBuysKey);
        a->SetXianShiCount(a->XianShiCount() - kChaoQunPrice);
        --left;
        ProfileMgr::RequestSave();
        OpenDrawPanel(CardPackType::ChaoQunJueLun, DrawCardType::XianShi100);
    });
}

// Spends one ticket whichever pack is asked for; the type only decides which pack the draw panel
// opens. A ticket draw of the limited pack does not touch LimitBuysLeft.
void CardShopItemUI::DrawCardWithTicket(CardPackType type) {
    PlaySound(LibSounds::NormalButton);
    if (!GeneralInfoLogic::Instance()->HasEmptyCardSlot()) return Tip(kCollectionFullKey);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->LeftCardTicketCount() <= 0) return Tip(kNoTicketKey);
    ConfirmPanel::Ask(GameText::GS(kTicketAskKey), [type] {
        const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
        // Checked again at the moment of confirming, so the count cannot be taken below zero if
        // the last ticket went while the question was open.
        if (!p || p->LeftCardTicketCount() <= 0) return Tip(kNoTicketKey);
        p->SetLeftCardTicketCount(p->LeftCardTicketCount() - 1);
        ProfileMgr::RequestSave();
        OpenDrawPanel(type, DrawCardType::Ticket);
    });
}

}  // namespace Halvoran
