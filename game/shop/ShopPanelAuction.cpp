// The shop form's part of the auction: its bars and panels, the start with its cool-down, the leave
// confirmation, the settlement at closing and the back-key entry the closings pop.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/PlayerItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/AuctionPanel.h"
#include "game/shop/ShopPanel.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kSettledKey = "[ShopPanel.Auction.6b304a2c717822fd25460d4d7451a7df]";
// A line takes 70 units in the inspect list: 50 of height and 20 of spacing. Three items make the
// content 210 high, and the lines sit at -10, -80 and -150, half a spacing below the top.
// RefreshAuctionItems and AddAuctionLine share these values, so the height and the positions stay
// in step.
constexpr float kLineHeight = 50;
constexpr float kLineSpacing = 20;

}  // namespace

// Only looks up the auction's children, so it has to run before InitAuction, which uses the
// buttons without testing them.
void ShopPanel::BindAuction() {
    BindObject(m_SecondHint, "SecondFloor/Hint");
    engine::GameObject* widget = nullptr;
    BindObject(widget, "SecondFloor/AuctionPanel");
    // The widget is added here by code, so it is null when its child is missing; the methods below
    // test for that.
    m_AuctionPanel = widget ? widget->AddComponent<AuctionPanel>() : nullptr;
    BindObject(m_PreAuction, "SecondFloor/PreAuction");
    Bind(m_AuctionButton, "SecondFloor/PreAuction/Auction");
    Bind(m_InspectButton, "SecondFloor/PreAuction/Inspect");
    BindObject(m_AuctionBar, "SecondFloor/AuctionBar");
    Bind(m_AuctionMoneyText, "SecondFloor/AuctionBar/Money");
    Bind(m_ShowCardButton, "SecondFloor/AuctionBar/ShowCard");
    Bind(m_ShowCardValueText, "SecondFloor/AuctionBar/ShowCard/Value");
    Bind(m_QuoteInput, "SecondFloor/AuctionBar/Quote");
    Bind(m_QuoteButton, "SecondFloor/AuctionBar/QuoteButton");
    Bind(m_SkipButton, "SecondFloor/AuctionBar/Skip");
    BindObject(m_CardAni, "CardAni");
    BindObject(m_CardAniBkg, "CardAni/Bkg");
    Bind(m_CardAniTipRect, "CardAni/Tip");
    Bind(m_CardAniTipImage, "CardAni/Tip");
    BindObject(m_LeavePanel, "LeavePanel");
    Bind(m_LeaveConfirmButton, "LeavePanel/Rim/Confirm");
    Bind(m_LeaveCancelButton, "LeavePanel/Rim/Cancel");
    BindObject(m_InspectPanel, "InspectPanel");
    Bind(m_InspectCloseButton, "InspectPanel/Rim/Close");
    Bind(m_InspectContentRect, "InspectPanel/Rim/Items/Viewport/Content");
}

// Wires the widget, the buttons and the messages, then sets the state before a start: the
// pre-auction bar shown, the other auction parts hidden. With no widget the buttons are still
// wired, and the handlers that need it do nothing.
void ShopPanel::InitAuction() {
    if (!m_AuctionPanel || !m_AuctionPanel->Init(m_AuctionMoneyText, m_ShowCardValueText)) {
        engine::Log::Error("ShopPanel: the auction widget could not be set up");
    } else {
        // The widget's callback holds the form weakly, so an auction that ends after the form is
        // gone closes nothing.
        std::weak_ptr<UIBase> self = weak_from_this();
        m_AuctionPanel->onRealOver = [self] {
            if (auto form = LiveForm<ShopPanel>(self)) form->CloseByAuction();
        };
        // Goes out as a message; the receiver registered further down answers it with
        // ShowPlayerCardAni.
        m_AuctionPanel->onPlayerCard = [] { Post("ShopPanelShowPlayerCardAni"); };
    }
    m_AuctionButton->onClick().AddListener([this] { StartAuction(); });
    m_InspectButton->onClick().AddListener([this] { ShowInspect(); });
    m_InspectCloseButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        SetActive(m_InspectPanel, false);
    });
    m_ShowCardButton->onClick().AddListener([this] {
        if (m_AuctionPanel) m_AuctionPanel->ShowCard();
    });
    m_QuoteButton->onClick().AddListener([this] {
        if (m_AuctionPanel) m_AuctionPanel->Quote(m_QuoteInput->text());
    });
    m_SkipButton->onClick().AddListener([this] {
        if (m_AuctionPanel) m_AuctionPanel->Skip();
    });
    m_LeaveConfirmButton->onClick().AddListener([this] { ConfirmLeave(); });
    m_LeaveCancelButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        SetActive(m_LeavePanel, false);
        // The back key that asked took the shop's entry with it: the shop is still open, so it comes back.
        if (!backKeyPushed) {
            PushBackKey(*this, [](ShopPanel& form) { form.OnBackKey(); });
            backKeyPushed = true;
        }
    });
    RegisterUIMessageReceiver("ShopPanelShowPlayerCardAni",
                              MessageReceiver::Of(this, &ShopPanel::ShowPlayerCardAni));
    RegisterUIMessageReceiver("ShopPanelAuctionSpEventLoseGotItems",
                              MessageReceiver::Of(this, &ShopPanel::AuctionSpEventLoseGotItems));
    SetActive(m_CardAni, false);
    SetActive(m_LeavePanel, false);
    SetActive(m_InspectPanel, false);
    SetActive(m_AuctionBar, false);
    SetActive(m_PreAuction, true);
}

// Rolls the items, starts one load per item and sizes the content at once from the count, without
// waiting for the lines. Without the widget it returns before needRefreshItem is cleared, so the
// next inspect or start tries again.
void ShopPanel::RefreshAuctionItems() {
    ClearAuctionLines();
    if (!m_AuctionPanel) return;
    AuctionLogic& auction = m_AuctionPanel->Logic();
    auction.Roll();
    const auto& items = auction.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        AddAuctionLine(std::to_string(i + 1) + "." + items[i]->Name(), i, auctionLineGeneration).Forget();
    m_InspectContentRect->SetSizeDelta({m_InspectContentRect->sizeDelta().x,
                                        static_cast<float>(items.size()) * (kLineHeight + kLineSpacing)});
    // From here until ResetAuction, ShowInspect and StartAuction keep this roll, so the player
    // bids on the items he inspected.
    needRefreshItem = false;
}

// Loads one inspect line. The text is taken by value because the coroutine goes on after the
// caller's string is gone.
engine::Task<> ShopPanel::AddAuctionLine(std::string line, std::size_t index, int generation) {
    // The form may close or roll again during the load, so after the await only these weak
    // references are used, never the members directly.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_InspectContentRect->gameObject());
    auto handle = UITemplateLoader::Instantiate(kAuctionLineTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<ShopPanel>(self);
    // The line came too late, or not at all. Its handle is not yet in auctionLineHandles, so
    // ClearAuctionLines cannot release it and it must be released here.
    if (!form || form->auctionLineGeneration != generation || !content.Get() || !go) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    auto* label = go->GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error(std::string("ShopPanel: the inspect line \"") + kAuctionLineTemplate +
                           "\" has no Text");
        handle.Release();
        co_return;
    }
    go->SetName("Line" + std::to_string(index));
    form->SetText(label, line);
    // Stacked from the top, in calling order whatever order the lines arrive in.
    engine::RectTransform::Of(go)->SetAnchoredPosition(
        {0, -kLineSpacing / 2 - static_cast<float>(index) * (kLineHeight + kLineSpacing)});
    // Lines may finish in any order. If index 2 arrives first, the list grows to three with null
    // at 0 and 1, so a reader must expect nulls until the loads are done.
    if (form->auctionItemInfos.size() <= index) form->auctionItemInfos.resize(index + 1, nullptr);
    form->auctionItemInfos[index] = label;
    form->auctionLineHandles.push_back(handle);
}

// Raising the generation makes loads still under way drop their own line on arrival; the lines
// already placed are released here through their handles.
void ShopPanel::ClearAuctionLines() {
    ++auctionLineGeneration;
    for (auto& handle : auctionLineHandles)
        if (handle.IsValid()) handle.Release();
    auctionLineHandles.clear();
    auctionItemInfos.clear();
}

void ShopPanel::ShowInspect() {
    PlaySound(LibSounds::NormalButton);
    if (needRefreshItem) RefreshAuctionItems();
    SetActive(m_InspectPanel, true);
}

// Everything that can refuse the start comes before the first change to the form, so a refused
// start leaves the floor as it was.
void ShopPanel::StartAuction() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !m_AuctionPanel) return;
    // An empty text means the auction may start; any other text is the reason, shown to the
    // player.
    if (std::string refusal = AuctionLogic::StartRefusal(*player); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    if (needRefreshItem) RefreshAuctionItems();
    SetActive(m_PreAuction, false);
    SetActive(m_AuctionBar, true);
    SetActive(m_SecondBackButton, false);
    // The sale waits for the auction's end: its panel would hide the floor the auction plays on.
    SetActive(m_SaleButton, false);
    SetActive(m_SecondHint, false);
    SetActive(m_InspectPanel, false);
    if (m_QuoteInput) m_QuoteInput->SetText("");
    // Set before Begin, so whatever Begin sets off already finds the auction running.
    isAuction = true;
    m_AuctionPanel->Begin();
}

void ShopPanel::ShowLeavePanel() {
    SetActive(m_LeavePanel, true);
}

void ShopPanel::ConfirmLeave() {
    PlaySound(LibSounds::NormalButton);
    // Leave has to come before the closing, because settling clears isAuction and this test would
    // then fail. Without a running auction the shop just closes.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current(); player && isAuction)
        AuctionLogic::Leave(*player);
    CloseByAuction();
}

// Shared by the leave confirmation and the widget's onRealOver. IsSaleBatch is static and would
// outlast the form, so batch mode is switched off here.
void ShopPanel::CloseByAuction() {
    PlayerItemSlot::IsSaleBatch = false;
    ResetBatch();
    // These closings take the shop's back-key entry down with them: left behind, it would press a closed
    // form.
    if (backKeyPushed && !closingByBackKey) IGameMgr::Current().ResetPreCanExitGameState(true, false);
    // Cleared whether or not the entry was popped here, so a second call cannot take another entry
    // off the stack.
    backKeyPushed = false;
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ShopPanel>();
}

// Ends the auction and hands over the result. The buttons come back before the early return, so
// they are restored even without a player. ResetAuction clears the same logic, so it must not run
// before this.
void ShopPanel::SettleAuction() {
    isAuction = false;
    SetActive(m_SecondBackButton, true);
    SetActive(m_SaleButton, true);
    SetActive(m_SecondHint, true);
    if (m_AuctionPanel) m_AuctionPanel->Stop();
    Toast(GameText::GS(kSettledKey));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !m_AuctionPanel) return;
    AuctionLogic& auction = m_AuctionPanel->Logic();
    const bool valuable = auction.Settle(*player);
    // Sent after Settle, so whoever answers it sees the settled state.
    Post("AirBagRefreshSlotInfo");
    // The special events are about what was carried out of the auction: with nothing won there is none.
    if (auction.HandedOver() > 0) AuctionLogic::RunSpecialEvent(valuable);
}

// Returns the auction to its state before a start without settling anything. Setting
// needRefreshItem makes the next inspect or start roll new items.
void ShopPanel::ResetAuction() {
    needRefreshItem = true;
    isAuction = false;
    if (m_AuctionPanel) {
        m_AuctionPanel->Stop();
        m_AuctionPanel->Logic().Clear();
    }
    ClearAuctionLines();
    SetActive(m_PreAuction, true);
    SetActive(m_AuctionBar, false);
    SetActive(m_LeavePanel, false);
    SetActive(m_InspectPanel, false);
    SetActive(m_CardAni, false);
    SetActive(m_SecondBackButton, true);
    SetActive(m_SaleButton, true);
    SetActive(m_SecondHint, true);
}

// Shows the card tip rising 100 units, from 460 to 560, in half a second, then hides it.
void ShopPanel::ShowPlayerCardAni() {
    if (!m_CardAni || !m_CardAniTipRect) return;
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_CardAniTipImage, "ChuJia", true);
    // Stops a rise still under way; otherwise its end would hide the card while the new one is
    // still moving.
    engine::DOKill(m_CardAniTipRect);
    SetActive(m_CardAni, true);
    SetActive(m_CardAniBkg, true);
    m_CardAniTipRect->SetAnchoredPosition({-105, 460});
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOAnchorPosY(m_CardAniTipRect, 560, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (auto form = LiveForm<ShopPanel>(self)) {
                form->SetActive(form->m_CardAniBkg, false);
                form->SetActive(form->m_CardAni, false);
            }
        });
}

// Answers the message registered in InitAuction; without a current player nothing is lost.
void ShopPanel::AuctionSpEventLoseGotItems() {
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->LoseItemFromAuctionItems();
}

}  // namespace Halvoran
