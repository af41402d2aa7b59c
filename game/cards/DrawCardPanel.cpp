/*
 * Runs one opened card pack: it deals a batch into the slots, lets the player pick a card, stores
 * it, then sells further picks or closes. OnOpen resets the state and deals. A selection arrives
 * as a message in UpdatePackCards, ChooseClick takes it, OutCurCard plays the flip and AfterPick
 * brings the buttons back. PayClick leads through a confirmation to BuyPick, which allows the next
 * choice. While a pick animates, picking_ holds back input, and run_ changes on opening and
 * closing so that late callbacks can tell they belong to an earlier opening.
 */
#include "game/cards/DrawCardPanel.h"

#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/CardLevelItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardShopItemUI.h"
#include "game/cards/FullCardSlotUI.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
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
using HotFix::UI::MessageReceiver;
using HotFix::UI::OpenMode;
using HotFix::UI::UIFormType;

constexpr const char* kHintKey = "[DrawCardPanelLogic.3727376a02145371ce0094e8fb1efb57]";
constexpr const char* kTopKey = "[DrawCardPanelLogic.cae2a8ffb7bd24bc38d93f906e35aa5b]";
constexpr const char* kNoSelectionKey = "[DrawCardPanelLogic.67fc0f4fe8f9526dde180f71617e0f34]";
constexpr const char* kDoneHintKey = "[DrawCardPanelLogic.99674449b0b8639bc4e1623e022da909]";
constexpr const char* kCollectionFullKey = "[DrawCardPanelLogic.39d82dd34cb5ef430119a16735f2a351]";
constexpr const char* kFreeMoreKey = "[DrawCardPanelLogic.9b6fc08699a6c079ce3bb7b0664926db]";
constexpr const char* kNoVideoKey = "[DrawCardPanelLogic.68c3668b7a27421b1f1de3e9d716c86f]";
constexpr const char* kVideoMoreKey = "[DrawCardPanelLogic.366a8b74acd67fb142f0f326b46d6207]";
constexpr const char* kStonesMoreKey = "[DrawCardPanelLogic.b291c1c0a6921206656da5a639243ca5]";
constexpr const char* kTicketMoreKey = "[DrawCardPanelLogic.863506acd37dcb88357062a9860da4fb]";
constexpr const char* kNoTicketKey = "[DrawCardPanelLogic.bffdcbc08d1b1c22c6a2cc34fec45eb0]";
constexpr const char* kCloseAskKey = "[DrawCardPanelLogic.a25880b5f9d391a26a1e38865128022a]";
constexpr const char* kDealFailedKey = "[DrawCardPanelLogic.eb2cbf4ad0fcd7a36e71947b4d52fdd4]";
// Uses the text entry of the shop item, so a change to that text shows here too.
constexpr const char* kLowBalanceKey = "[CardShopItemUI.1c7bfb79aa71098263df3f88d3528a69]";

// The remarks, in their order.
constexpr int kInitialTip = 0;
// The numbers are indexes into boosTips, so this one shows the object bound as BossTips/Tip1.
// Reordering them means renumbering the tip objects as well.
constexpr int kFanTip = 1;
constexpr int kYouTip = 2;
constexpr int kXianTip = 3;
constexpr int kNoCardTip = 4;
constexpr int kDoneTip = 5;

void Tip(const char* key) {
    Toast(GameText::GS(key), false);
}

// Changes the level and rolls a new power from the table row for the card's type and that level.
// Without a row the level still changes and the old power stays.
void Repower(CardLogic& card, CardLevel level) {
    card.SetCurCardLevel(level);
    Config::CardLevelItemData* range = ConfigDataMgr::GetCardLevelDataByLevel(card.CurCardtype(), level);
    if (!range) return;
    // The upper bound of an integer range is exclusive, so the added one lets the maximum come up:
    // 10 to 12 gives 10, 11 or 12.
    card.SetPowerValue(static_cast<float>(
        engine::Random::Range(range->PowerValue.MinValue, range->PowerValue.MaxValue + 1)));
}

// Reads each card without a null check, which holds because DrawCardHelp puts no null into its
// list. An empty list answers false.
bool HasLevel(const std::vector<std::shared_ptr<CardLogic>>& cards, CardLevel level) {
    for (const auto& card : cards)
        if (card->CurCardLevel() == level) return true;
    return false;
}

}  // namespace

void DrawCardPanel::RegisterType() {
    UIFormType::Register<DrawCardPanel>();
}

void DrawCardPanel::InstallField() {
    UIFormRoot::InstallField();
    // Sized before binding, because the loop hands out references to the single elements.
    createCardSlots.assign(kCardsPerDeal, nullptr);
    for (int i = 0; i < kCardsPerDeal; ++i)
        BindWidget(createCardSlots[static_cast<std::size_t>(i)], "Cards/Slot" + std::to_string(i));
    for (std::size_t i = 0; i < boosTips.size(); ++i) Bind(boosTips[i], "BossTips/Tip" + std::to_string(i));
    Bind(m_ChooseButton, "Buttons/Choose");
    Bind(m_PayButton, "Buttons/Pay");
    Bind(m_PayVideoImage, "Buttons/Pay/VideoImage");
    Bind(m_PayPriceGroupRectTransform, "Buttons/Pay/PriceGroup");
    Bind(m_PayPriceText, "Buttons/Pay/PriceGroup/Price");
    Bind(m_CloseButton, "Buttons/Close");
    Bind(m_OverlayRectTransform, "Overlay");
    Bind(m_CardsRectTransform, "Cards");
    Bind(m_ChooseHintText, "ChooseHint");
    Bind(m_TicketIconImage, "Buttons/Pay/PriceGroup/TicketIcon");
    Bind(m_TopText, "TopText");
    Bind(m_ReduceCountImage, "ReduceCount");
}

void DrawCardPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The three large cards side by side.
    m_CardsRectTransform->SetLocalScale({kCardsScale, kCardsScale, 1});
    // Senders reach these two methods by the message string, so a name changed on one side only
    // would still compile but no longer arrive.
    RegisterUIMessageReceiver("DrawCardPanelUpdatePackCards",
                              MessageReceiver::Of(this, &DrawCardPanel::UpdatePackCards));
    RegisterUIMessageReceiver("DrawCardPanelRefreshBossWords",
                              MessageReceiver::Of(this, &DrawCardPanel::RefreshBossWords));
    // The index given here is the slot id that UpdatePackCards compares with the one in the
    // message.
    for (int i = 0; i < kCardsPerDeal; ++i)
        createCardSlots[static_cast<std::size_t>(i)]->Init(nullptr, CardUseScope::Draw, i);
    m_ChooseButton->onClick().AddListener([this] { ChooseClick(); });
    m_PayButton->onClick().AddListener([this] { PayClick(); });
    m_CloseButton->onClick().AddListener([this] { CloseClick(); });
    // While this is false, RefreshBossWords(true) shows the no-card remark. ChooseClick rolls it
    // anew after a pick.
    canGetSingleCardTip = false;
}

void DrawCardPanel::SetButtons(bool choose, bool pay, bool close) {
    SetActive(m_ChooseButton, choose);
    SetActive(m_PayButton, pay);
    SetActive(m_CloseButton, close);
}

void DrawCardPanel::SetClickable(FullCardSlotUI* slot, bool on) {
    slot->SetButtonState(on);
}

bool DrawCardPanel::IsPicked(const FullCardSlotUI* slot) const {
    return slot->isConfirmed;
}

void DrawCardPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter ends the opening before the panel's own state is touched.
    const auto* para = std::any_cast<DrawCardPara>(&userData);
    if (!para) return;
    // Callbacks remember the number they started with and give up when it no longer matches.
    ++run_;
    picking_ = false;
    curPackType = para->curCardPackType;
    curDrawCardType = para->curDrawCardType;
    drawCardCount = 0;
    curCardSlotUI = nullptr;
    SetText(m_ChooseHintText, GameText::GS(kHintKey));
    SetText(m_TopText, GameText::GS(kTopKey));
    SetActive(m_OverlayRectTransform, false);
    // The slots are reused between openings. The scale is reset too, because a flip cut short by
    // closing can leave a card squashed to no height.
    for (FullCardSlotUI* slot : createCardSlots) {
        SetClickable(slot, true);
        slot->isChoosed = false;
        slot->isConfirmed = false;
        if (auto* rect = engine::RectTransform::Of(slot->gameObject())) rect->SetLocalScale({1, 1, 1});
    }
    // The back key takes the close button's path, so it brings up the same question even while
    // that button is hidden.
    backKey_.Push(*this, [](DrawCardPanel& form) { form.CloseClick(); });
    // The deal comes before the price and button setup, so a failed one refunds and closes without
    // offering a choice.
    if (!DrawNewBatchCards()) {
        GiveBackOpening();
        return;
    }
    // Opening the pack has already paid for the first pick, so paying and closing are offered only
    // from AfterPick on.
    SetButtons(true, false, false);
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_ChooseButton, std::string("CardQueRenAnNiu"));
    // Indexed by the number of picks already made: after one pick the next costs 60, after two it
    // costs 40.
    cardPrice = {100, 60, 40};
    RefreshBossWords(false);
    const bool video = curDrawCardType == DrawCardType::DailyFree || curDrawCardType == DrawCardType::WatchAd;
    SetActive(m_PayVideoImage, video);
    // Moves the price group 70 units to the right when the video icon is shown, and back to the
    // centre otherwise.
    m_PayPriceGroupRectTransform->SetAnchoredPosition({video ? 70.0f : 0.0f, 0});
    const bool limited = curPackType == CardPackType::ChaoQunJueLun;
    SetActive(m_TopText, limited);
    SetActive(m_ReduceCountImage, limited);
    SetActive(m_TicketIconImage, curDrawCardType == DrawCardType::Ticket);
    // The pay button first appears after one pick, so XianShi100 falls through to "60", which
    // equals cardPrice[1]. AfterPick updates that label later.
    SetText(m_PayPriceText, curDrawCardType == DrawCardType::Ticket      ? std::string("1")
                            : video                                      ? std::string()
                            : curDrawCardType == DrawCardType::XianShi50 ? std::string("50")
                                                                         : std::string("60"));
}

void DrawCardPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Makes animations, videos and confirmations still under way stale, so they cannot act on a
    // later opening.
    ++run_;
    backKey_.Pop();
    Post("CardLibRefreshCardShopItems");
}

// All or nothing: a missing card or an exception gives an empty list, even if earlier cards were
// made. DrawNewBatchCards then needs to check only the size.
std::vector<std::shared_ptr<CardLogic>> DrawCardPanel::DrawCardHelp(CardPackType type, int cardCounts) {
    std::vector<std::shared_ptr<CardLogic>> cards;
    if (cardCounts <= 0) return cards;
    try {
        for (int i = 0; i < cardCounts; ++i) {
            std::shared_ptr<Config::CardItemData> data =
                ConfigDataMgr::CreateRandCard(type, CardType::None, false, CardLevel::Fan);
            if (!data) return {};
            auto card = std::make_shared<CardLogic>();
            card->Init(*data, false);
            cards.push_back(std::move(card));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DrawCardPanel: no cards dealt: ") + e.what());
        return {};
    }
    return cards;
}

// Raises one random card when the deal has missed the pack's minimum. HongChenGunGun needs a You
// or Xian card, ChaoQunJueLun needs a Xian card, and other packs are left as dealt.
void DrawCardPanel::ApplyGuarantee(CardPackType type, std::vector<std::shared_ptr<CardLogic>>& cards) {
    if (cards.empty()) return;
    // Chosen before the tests but changed only if one applies. The empty check above is needed
    // because an empty list has no valid index.
    auto& lucky = cards[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))];
    if (type == CardPackType::HongChenGunGun && !HasLevel(cards, CardLevel::You) &&
        !HasLevel(cards, CardLevel::Xian)) {
        // By weight, index 1 comes up 42 times in 52, about 81%, and index 2 the other 10 times,
        // about 19%. The index is cast straight to CardLevel, so the order of that enum matters.
        const int pick = GameMgr::RandValueBaseWeightHelp(std::vector<int>{0, 42, 10});
        Repower(*lucky, static_cast<CardLevel>(pick));
    } else if (type == CardPackType::ChaoQunJueLun && !HasLevel(cards, CardLevel::Xian)) {
        Repower(*lucky, CardLevel::Xian);
    }
}

bool DrawCardPanel::DrawNewBatchCards() {
    std::vector<std::shared_ptr<CardLogic>> cards = DrawCardHelp(curPackType, kCardsPerDeal);
    // Checked before any slot is touched, so a failed deal leaves the slots' cards as they were.
    if (cards.size() < static_cast<std::size_t>(kCardsPerDeal)) {
        engine::Log::Debug("检查卡牌生成逻辑");
        return false;
    }
    // Has to run before the slots are drawn, or they would show the level and power from before
    // the upgrade.
    ApplyGuarantee(curPackType, cards);
    for (std::size_t i = 0; i < cards.size(); ++i)
        createCardSlots[i]->RefreshCardUI(cards[i], true, false, true, false);
    return true;
}

void DrawCardPanel::GiveBackOpening() {
    // A deal that failed must not cost the player what opening the pack took.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto account = GeneralInfoLogic::Instance();
    // Each case returns what that kind of opening took: the daily flag, a video count, stones or a
    // ticket.
    switch (curDrawCardType) {
        case DrawCardType::DailyFree:
            if (player) player->SetHasGetFreeCardPackDaily(false);
            break;
        case DrawCardType::WatchAd:
            if (player)
                player->SetLeftDailyCanGetFreeCardCountByAd(player->LeftDailyCanGetFreeCardCountByAd() + 1);
            break;
        case DrawCardType::XianShi50:
            account->SetXianShiCount(account->XianShiCount() + CardShopItemUI::kHongChenPrice);
            break;
        case DrawCardType::XianShi100:
            account->SetXianShiCount(account->XianShiCount() + CardShopItemUI::kChaoQunPrice);
            // LimitBuysLeft returns a reference to the counter, so the increment changes the
            // stored value. This purchase gets back both its stones and its limited buy.
            if (player) ++CardShopItemUI::LimitBuysLeft(*player, CardPackType::ChaoQunJueLun);
            break;
        case DrawCardType::Ticket:
            if (player) player->SetLeftCardTicketCount(player->LeftCardTicketCount() + 1);
            break;
    }
    account->Save();
    ProfileMgr::RequestSave();
    Tip(kDealFailedKey);
    // Marks the deal as used up, so until the form is gone PayClick does nothing and CloseClick
    // closes without asking.
    drawCardCount = kCardsPerDeal;
    if (CoreHotFix::UI) CoreHotFix::UI->Close<DrawCardPanel>();
}

// Makes the slot named in the message the current selection and redraws the other unpicked ones.
// Picked slots are skipped, so a card already taken cannot be selected again.
void DrawCardPanel::UpdatePackCards(const UpdateCardsPara& para) {
    if (picking_) return;
    for (FullCardSlotUI* slot : createCardSlots) {
        if (IsPicked(slot)) continue;
        if (slot->slotId == para.slotId) {
            curCardSlotUI = slot;
            SetButtons(true, false, false);
            // Reports back only when the selection was accepted. During a pick, or for a picked
            // slot, the callback is not run.
            if (para.updateCallBack) para.updateCallBack(true);
        } else {
            slot->RefreshCardUI(nullptr, true, false, true, false);
        }
    }
}

// Shows one remark and hides the others. An index outside the list hides them all.
void DrawCardPanel::ShowBossTip(int index) {
    for (std::size_t i = 0; i < boosTips.size(); ++i) SetActive(boosTips[i], static_cast<int>(i) == index);
}

// Chooses the remark from the whole deal when nothing is chosen yet, or from the selected card's
// level otherwise.
void DrawCardPanel::RefreshBossWords(const bool& choosedCard) {
    if (!choosedCard) {
        // Draws 0 to 9. Only 0, 1 and 2 allow the Xian remark, so a deal holding such a card hints
        // at it about three times in ten, and a deal without one never does.
        const int draw = engine::Random::Range(0, 10);
        bool xian = false;
        for (FullCardSlotUI* slot : createCardSlots)
            if (slot->CurCardLogic() && slot->CurCardLogic()->CurCardLevel() == CardLevel::Xian) xian = true;
        ShowBossTip(draw > 2 || !xian ? kInitialTip : kXianTip);
        return;
    }
    if (!canGetSingleCardTip) {
        ShowBossTip(kNoCardTip);
        return;
    }
    if (!curCardSlotUI || !curCardSlotUI->CurCardLogic()) return;
    switch (curCardSlotUI->CurCardLogic()->CurCardLevel()) {
        case CardLevel::Fan:
            ShowBossTip(kFanTip);
            break;
        case CardLevel::You:
            ShowBossTip(kYouTip);
            break;
        // Other levels get no remark of their own, so the one already showing stays.
        default:
            break;
    }
}

void DrawCardPanel::ChooseClick() {
    PlaySound(LibSounds::NormalButton);
    // One pick at a time: the button waits while a pick animates.
    if (picking_) return;
    if (!curCardSlotUI) {
        Tip(kNoSelectionKey);
        return;
    }
    // The selection is moved to a local and cleared, so the next pick needs a fresh one and cannot
    // take this card twice.
    FullCardSlotUI* chosen = curCardSlotUI;
    curCardSlotUI = nullptr;
    picking_ = true;
    // Locks the remaining unpicked slots for the length of the animation. AfterPick sets the
    // clickable state again for all slots.
    for (FullCardSlotUI* slot : createCardSlots) {
        if (slot == chosen) continue;
        if (!IsPicked(slot)) {
            SetClickable(slot, false);
            slot->RefreshCardUI(nullptr, true, false, true, false);
        }
    }
    OutCurCard(chosen);
    // The card joins the account now and not in AfterPick, so closing the panel in the middle of
    // the flip does not lose it.
    if (chosen->CurCardLogic()) GeneralInfoLogic::Instance()->AddCard(chosen->CurCardLogic());
    ProfileMgr::RequestSave();
    Post("AirBagRefreshCardCount");
    // An even chance, 0 or 1, that the next remark on a chosen card speaks of its level instead of
    // the no-card line.
    canGetSingleCardTip = engine::Random::Range(0, 2) == 1;
}

// Turns the card over in stages: squash it flat, change its face, show the info panel, then
// stretch it back and call AfterPick. A stage that finds the form closed, reopened or the slot
// gone ends the chain, and OnOpen resets what it left behind.
void DrawCardPanel::OutCurCard(FullCardSlotUI* slot) {
    SetActive(m_OverlayRectTransform, true);
    auto* rect = engine::RectTransform::Of(slot->gameObject());
    const int run = run_;
    // The callbacks hold weak references, so a running animation does not keep a closed form
    // alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<FullCardSlotUI> picked(slot);
    // Shrinks only the height, to zero in half a second, which looks like a card turning edge-on.
    engine::DOScale(rect, engine::Vector3{1, 0, 1}, 0.5f)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self, run, picked] {
            auto form = LiveForm<DrawCardPanel>(self);
            FullCardSlotUI* s = picked.Get();
            if (!form || form->run_ != run || !s) return;
            // The face changes while the card has no height, so the swap itself is not seen.
            s->RefreshCardUI(nullptr, false, true, true, true);
            // Handed to the info panel as its finish action, so the card unfolds and the overlay
            // goes only after that panel is done.
            auto back = [self, run, picked] {
                auto f = LiveForm<DrawCardPanel>(self);
                FullCardSlotUI* card = picked.Get();
                if (!f || f->run_ != run || !card) return;
                f->SetActive(f->m_OverlayRectTransform, false);
                engine::DOScale(engine::RectTransform::Of(card->gameObject()), 1.0f, 1)
                    .SetEase(engine::Ease::OutQuart)
                    .OnComplete([self, run] {
                        // Checked again because the form can close during the one second the card
                        // takes to unfold.
                        auto panel = LiveForm<DrawCardPanel>(self);
                        if (panel && panel->run_ == run) panel->AfterPick();
                    });
            };
            FormsByName::Open("DrawCardPanel", "FullCardInfoPanel",
                              std::any(ShowFullCardInfoPara()
                                           .SetCurCardLogic(s->CurCardLogic())
                                           .SetCurUseScope(CardUseScope::Draw)
                                           .SetAniType(AniType::FormDownToUp)
                                           .SetFinishAction(back)));
        });
}

// Ends a pick: frees the input, counts the pick and offers either another one or only the way out.
void DrawCardPanel::AfterPick() {
    picking_ = false;
    ++drawCardCount;
    // Only picked cards stay clickable. The others open up again in BuyPick, once the next pick is
    // paid.
    for (FullCardSlotUI* slot : createCardSlots) SetClickable(slot, IsPicked(slot));
    if (drawCardCount >= kCardsPerDeal) {
        SetButtons(false, false, true);
        ShowBossTip(kDoneTip);
        // Emptied and moved to x 0 with its height kept, so the closing line is then written out
        // from nothing.
        SetText(m_ChooseHintText, "");
        m_ChooseHintText->rectTransform()->SetAnchoredPosition(
            {0, m_ChooseHintText->rectTransform()->anchoredPosition().y});
        engine::DOText(m_ChooseHintText, GameText::GS(kDoneHintKey), 0.5f);
    } else {
        SetButtons(false, true, true);
    }
    // Only this kind of opening has a falling price: one pick shows 60, two show 40. The clamp
    // keeps the third pick at index 2, within the three prices.
    if (curDrawCardType == DrawCardType::XianShi100)
        SetText(m_PayPriceText,
                std::to_string(cardPrice[static_cast<std::size_t>(std::min(drawCardCount, 2))]));
}

// Opens the slots for one more choice after payment. It takes no payment itself, so callers must
// have charged already.
void DrawCardPanel::BuyPick() {
    curCardSlotUI = nullptr;
    for (FullCardSlotUI* slot : createCardSlots) {
        SetClickable(slot, true);
        if (!IsPicked(slot)) slot->RefreshCardUI(nullptr, true, false, true, false);
    }
    SetButtons(true, false, false);
}

void DrawCardPanel::PayClick() {
    PlaySound(LibSounds::NormalButton);
    if (picking_ || drawCardCount >= kCardsPerDeal) return;
    // Checked before the question is asked, so the player does not pay for a card that the
    // collection has no room for.
    if (!GeneralInfoLogic::Instance()->HasEmptyCardSlot()) {
        Tip(kCollectionFullKey);
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    // Finds the form again when an answer comes late, and gives null if it has closed or been
    // reopened since. The payments below test this before they charge, so a stale answer costs
    // nothing.
    auto live = [self, run]() -> DrawCardPanel* {
        auto form = LiveForm<DrawCardPanel>(self);
        return form && form->run_ == run ? form.get() : nullptr;
    };
    // Shared by the daily free and the video openings. The remaining count is tested before the
    // video but lowered only in the reward callback, so a video that brings no reward uses none
    // up.
    auto video = [live] {
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (!player || player->LeftDailyCanGetFreeCardCountByAd() <= 0) {
            Tip(kNoVideoKey);
            return;
        }
        ADMgr::ShowRewardVideo(ADType::None, [live] {
            const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
            DrawCardPanel* form = live();
            if (!p || !form) return;
            p->SetLeftDailyCanGetFreeCardCountByAd(p->LeftDailyCanGetFreeCardCountByAd() - 1);
            form->BuyPick();
        });
    };
    // Builds the answer for one fixed price, so the player is charged the amount shown in the
    // question. The balance is read on confirming, as it may have changed while the question was
    // open.
    auto stones = [live](int price) {
        return [live, price] {
            auto account = GeneralInfoLogic::Instance();
            DrawCardPanel* form = live();
            if (!form) return;
            if (account->XianShiCount() <= price) {
                Tip(kLowBalanceKey);
                return;
            }
            account->SetXianShiCount(account->XianShiCount() - price);
            form->BuyPick();
        };
    };
    switch (curDrawCardType) {
        case DrawCardType::DailyFree:
            ConfirmPanel::Ask(GameText::GS(kFreeMoreKey), video);
            break;
        case DrawCardType::WatchAd:
            ConfirmPanel::Ask(GameText::GS(kVideoMoreKey), video);
            break;
        case DrawCardType::XianShi100: {
            // Uses the same index as the label in AfterPick, so button, question and charge agree:
            // 60 after one pick, 40 after two.
            const int price = cardPrice[static_cast<std::size_t>(std::min(drawCardCount, 2))];
            ConfirmPanel::Ask(
                CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(GameText::GS(kStonesMoreKey), price),
                stones(price));
            break;
        }
        case DrawCardType::XianShi50:
            // The question and the charge both use kHongChenPrice, while the button's "50" is set
            // apart in OnOpen. Change them together.
            ConfirmPanel::Ask(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(
                                  GameText::GS(kStonesMoreKey), CardShopItemUI::kHongChenPrice),
                              stones(CardShopItemUI::kHongChenPrice));
            break;
        case DrawCardType::Ticket:
            // The ticket count is tested on confirming, right before one is taken, so it cannot
            // fall below zero here.
            ConfirmPanel::Ask(GameText::GS(kTicketMoreKey), [live] {
                const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
                DrawCardPanel* form = live();
                if (!p || !form) return;
                if (p->LeftCardTicketCount() <= 0) {
                    Tip(kNoTicketKey);
                    return;
                }
                p->SetLeftCardTicketCount(p->LeftCardTicketCount() - 1);
                form->BuyPick();
            });
            break;
    }
}

// Closes at once when the whole deal is taken, and otherwise asks first, since unpicked cards are
// given up. During a pick it does nothing beyond the sound.
void DrawCardPanel::CloseClick() {
    PlaySound(LibSounds::CloseButton);
    if (picking_) return;
    if (drawCardCount >= kCardsPerDeal) {
        Close();
        return;
    }
    // The question can outlast the form, so the answer looks it up again instead of holding it.
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmPanel::Ask(GameText::GS(kCloseAskKey), [self] {
        if (auto form = LiveForm<DrawCardPanel>(self)) form->Close();
    });
}

// Opens the transition and closes the panel from its middle action, so the panel goes during the
// transition and not before it. The UI pointer is tested again there because that action runs
// later.
void DrawCardPanel::Close() {
    if (!CoreHotFix::UI) return;
    TransitionsPara transition;
    transition.SetMidAction([] {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<DrawCardPanel>();
    });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(transition));
}

}  // namespace Halvoran
