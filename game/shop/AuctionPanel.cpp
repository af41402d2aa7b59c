/*
 * Shows an auction and lets the Animator drive it: clips fire named events, OnAnimationEvent turns
 * each into a step, and steps set the bools and triggers that the Animator goes on from. Prices,
 * bids and winners live in logic; the widget draws them and passes on the player's cards, typed
 * bids and skip. Init must succeed before Begin. Bid cards and floating texts load asynchronously,
 * and generation, raised by Begin and Stop, lets a late load see that its auction is over and
 * release itself.
 */
#include "game/shop/AuctionPanel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "AuctionPanel";
constexpr const char* kMoneyKey = "[AuctionPanel.2860c611312031567d5fead92b4c7f6b]";
constexpr const char* kBeginKey = "[AuctionPanel.e38275d4092ecf5d3d1d40bca54ef777]";
constexpr const char* kPriceKey = "[AuctionPanel.74abff15aec7c936d97fe77e99f933e0]";
constexpr const char* kTitleKey = "[AuctionPanel.d5cd8c2606a9a1397fa0da22d9f9b091]";
constexpr const char* kCountKey = "[AuctionPanel.400f551206ea2944597630d0dbad9c16]";
constexpr const char* kBidderKey = "[AuctionPanel.f7b3204e4335d39df11a69717d8447dc]";
constexpr const char* kFirstNoOneKey = "[AuctionPanel.545cd845a704231e79a613431da012ed]";
constexpr const char* kSecondNoOneKey = "[AuctionPanel.8226dc2c8b3291728318ba24060137f4]";
constexpr const char* kAbortKey = "[AuctionPanel.6b96ccaef80af3253ce1aa5b3b3e9d4d]";
constexpr const char* kAbortNoneKey = "[AuctionPanel.ffc258ff3b099ae9679d3269b2e1583d]";
constexpr const char* kFirstConfirmKey = "[AuctionPanel.fdb50255db4e19051a1bd686061d9af1]";
constexpr const char* kSecondConfirmKey = "[AuctionPanel.39e9216f76fb95e4a71f569802b5cbea]";
constexpr const char* kOverKey = "[AuctionPanel.6e0488570e2ed08d55384b821e73f961]";
constexpr const char* kEndKey = "[AuctionPanel.4b79d20decfde6ce657d2dd01834ec84]";
constexpr const char* kKnownKey = "[CurrentItemInfo.c9da5ca74c353a2143216094df1872d6]";
constexpr const char* kMoneyUnitKey = "[CurrentItemInfo.7402599bc6350c095fb3ca545d950480]";
constexpr const char* kUnknownKey = "[CurrentItemInfo.4c7c992381a62ba735ce7413939aa17b]";
// ResetParaState clears these together; a trigger missing from this list would keep its state
// there.
constexpr const char* kTriggers[] = {"HasQuote", "BeginOver", "EndOver", "Skip"};

std::string Chinese(double value) {
    return GameMgr::GetValueChineseString(value, true, 2);
}

// Null when the root, the path or the component is absent, so Init can look everything up first
// and test once at the end.
template <typename T>
T* Child(engine::GameObject* root, const char* path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ the item card

bool CurrentItemInfo::Init() {
    engine::GameObject* go = gameObject();
    m_QuaRimImage = Child<engine::Image>(go, "QuaRim");
    m_IconImage = Child<engine::Image>(go, "QuaRim/Icon");
    m_NameText = Child<engine::Text>(go, "Name");
    m_QualityText = Child<engine::Text>(go, "Quality");
    m_CostText = Child<engine::Text>(go, "Cost");
    m_DescriptionText = Child<engine::Text>(go, "Description");
    m_Unknown = go->Find("QuaRim/Unknown");
    // Every part is required: Show passes them on without checking, and AuctionPanel::Init fails
    // when this returns false.
    if (!m_QuaRimImage || !m_IconImage || !m_NameText || !m_QualityText || !m_CostText ||
        !m_DescriptionText || !m_Unknown) {
        engine::Log::Error(
            "CurrentItemInfo: the item card lacks one of QuaRim, QuaRim/Icon, Name, Quality, Cost, "
            "Description "
            "or QuaRim/Unknown");
        return false;
    }
    return true;
}

// Value and description are shown only for an item the player has had before. Otherwise the cost
// line carries the unknown text and the Unknown mark is switched on; having no current player
// counts as unknown too.
void CurrentItemInfo::Show(const AuctionItemLogic& item) {
    SetText(m_NameText, item.Name());
    SetText(m_QualityText, ItemEnum::GetItemQualityName(item.Quality()) + ItemEnum::GetItemName(item.Type()));
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_QuaRimImage, "ItemRim_" + std::to_string(static_cast<int>(item.Quality())));
    // Cleared first: an item without a picture must not show the last one's.
    SetSprite(m_IconImage, nullptr);
    const_cast<AuctionItemLogic&>(item).SetIconHelp(m_IconImage, {});
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const bool known = player && player->JudgeItemHasGot(item.Type(), item.Id());
    if (known) {
        SetText(m_CostText, GameText::GS(kKnownKey) +
                                GameMgr::GetValueChineseString(item.AuctionValue(), false, 2) +
                                GameText::GS(kMoneyUnitKey));
        SetText(m_DescriptionText, const_cast<AuctionItemLogic&>(item).GetDescription());
    } else {
        SetText(m_CostText, GameText::GS(kUnknownKey));
    }
    // The description is not rewritten for an unknown item, so it has to be hidden or the previous
    // item's text would stay visible.
    SetActive(m_DescriptionText, known);
    SetActive(m_Unknown, !known);
}

// ------------------------------------------------------------------ the widget

bool AuctionPanel::Init(engine::Text* money, engine::Text* nextBid) {
    engine::GameObject* go = gameObject();
    // The two bar texts are handed in by the caller; the other parts are looked up below this
    // object.
    m_MoneyText = money;
    m_NextBidText = nextBid;
    animator = go->GetComponent<engine::Animator>();
    engine::GameObject* bidders = go->Find("Bidders");
    m_BiddersRect = bidders ? engine::RectTransform::Of(bidders) : nullptr;
    m_Bubble = go->Find("Bubble");
    m_BubbleGroup = m_Bubble ? m_Bubble->GetComponent<engine::CanvasGroup>() : nullptr;
    m_BubbleText = Child<engine::Text>(go, "Bubble/Text");
    m_CurAuction = go->Find("CurAuction");
    m_TitleText = Child<engine::Text>(go, "CurAuction/Title");
    m_CountText = Child<engine::Text>(go, "CurAuction/Count");
    m_IconImage = Child<engine::Image>(go, "CurAuction/Stand/Icon");
    m_PriceText = Child<engine::Text>(go, "CurAuction/Price");
    m_Infos = go->Find("CurAuction/Infos");
    engine::GameObject* card = go->Find("CurAuction/CurrentItemInfo");
    m_CurrentItemInfo = card ? card->AddComponent<CurrentItemInfo>() : nullptr;
    // The card's own Init stands last in the chain, so it runs only when the card exists.
    if (!animator || !m_MoneyText || !m_NextBidText || !m_BiddersRect || !m_BubbleGroup || !m_BubbleText ||
        !m_CurAuction || !m_TitleText || !m_CountText || !m_IconImage || !m_PriceText || !m_Infos ||
        !m_CurrentItemInfo || !m_CurrentItemInfo->Init()) {
        engine::Log::Error(
            "AuctionPanel: the widget lacks its Animator or one of Bidders, Bubble, Bubble/Text, CurAuction "
            "(Title, Count, Stand/Icon, Price, Infos, CurrentItemInfo), or the bar's money and bid texts");
        return false;
    }
    // Off until Begin, so no clip runs and fires steps before an auction is open. Skip also reads
    // a disabled Animator as no auction running.
    animator->SetEnabled(false);
    return true;
}

void AuctionPanel::Begin() {
    // Raised first, so cards and texts still loading for an earlier auction are dropped when they
    // arrive.
    ++generation;
    isSkip = false;
    const bool any = logic.Begin();
    RefreshMoney();
    animator->SetEnabled(true);
    animator->SetSpeed(1);
    animator->Play("AuctionBegin", 0, 0);
    // Without items the clip still plays, but the item area and the opening text are left out.
    if (!any) return;
    SetActive(m_CurAuction, true);
    RefreshValue();
    ShowAuctionInfo(GameText::GS(kBeginKey));
}

void AuctionPanel::Stop() {
    // Loads still waiting hold the old number, so they release their handle instead of joining the
    // lists emptied below.
    ++generation;
    if (animator) {
        // Skip may have left the speed at 5.
        animator->SetSpeed(1);
        animator->SetEnabled(false);
    }
    SetActive(m_CurAuction, false);
    ClearNpcCards();
    for (auto& handle : infoTexts)
        if (handle.IsValid()) handle.Release();
    infoTexts.clear();
    // Killed before hiding, so the fade does not go on working on a hidden bubble. Its closing
    // callback is then not relied on, and isShowBubble is cleared by hand below.
    if (m_BubbleGroup) engine::DOKill(m_BubbleGroup);
    SetActive(m_Bubble, false);
    isShowBubble = false;
    isSkip = false;
}

void AuctionPanel::OnDestroy() {
    // The bubble's sequence has this group as its target, and the group goes away with the widget.
    if (m_BubbleGroup) engine::DOKill(m_BubbleGroup);
    UIRoot::OnDestroy();
}

void AuctionPanel::RefreshValue() {
    SetText(m_PriceText, GameText::Format(kWho, kPriceKey, {Chinese(logic.CurValue())}));
    SetText(m_NextBidText, Chinese(logic.NextBid()));
}

// Shows what the player can still spend, not what they own, since no money is taken before the
// settlement. With 1000 owned, a standing bid of 200 and 300 for won items, it shows 500.
void AuctionPanel::RefreshMoney() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const double money = player ? player->Money() : 0;
    SetText(m_MoneyText,
            GameText::GS(kMoneyKey) + Chinese(money - logic.PlayerCost() - logic.PlayerTotalCost()));
}

// ------------------------------------------------------------------ the player

void AuctionPanel::Refused(AuctionBidRefusal refusal) {
    Toast(logic.RefusalText(refusal));
}

void AuctionPanel::ShowCard() {
    PlaySound(19);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Checks and takes the bid in one call, so the screen is changed only after the bid stands.
    // HasQuote then tells the Animator that somebody bid.
    const AuctionBidRefusal refusal = logic.PlayerBid(player->Money(), player->GetFreeAirBagCount());
    if (refusal != AuctionBidRefusal::None) return Refused(refusal);
    if (onPlayerCard) onPlayerCard();
    RefreshValue();
    RefreshMoney();
    animator->SetTrigger("HasQuote");
}

void AuctionPanel::Quote(const std::string& field) {
    PlaySound(19);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // The same path as ShowCard with a typed amount, but onPlayerCard is not called.
    const AuctionBidRefusal refusal = logic.PlayerQuote(field, player->Money(), player->GetFreeAirBagCount());
    if (refusal != AuctionBidRefusal::None) return Refused(refusal);
    RefreshValue();
    RefreshMoney();
    animator->SetTrigger("HasQuote");
}

void AuctionPanel::Skip() {
    PlaySound(19);
    if (isSkip || !animator->enabled()) return;
    isSkip = true;
    // The auction is not cut short: the clips still fire their events, only five times as fast, so
    // rivals can bid and items are knocked down as before. The player's bids stay shut until the
    // next item is called or ResetParaState runs.
    animator->SetSpeed(5);
    logic.SetCanShowCard(false);
}

// ------------------------------------------------------------------ steps

bool AuctionPanel::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) {
    // These names must match the events stored in the animation clips, so renaming one here means
    // renaming it there. False tells the caller that the event is not one of this widget's steps.
    if (function == "SetAuctionInfo") {
        SetAuctionInfo();
    } else if (function == "ResetParaState") {
        ResetParaState();
    } else if (function == "CheckNpcShowCard") {
        CheckNpcShowCard();
    } else if (function == "ShowAuctionTip") {
        // The clip's integer picks the tip, so the numbers of AuctionTipType have to agree with
        // the clips.
        ShowAuctionTip(static_cast<AuctionTipType>(arg.intParameter));
    } else if (function == "JudgeAbort") {
        JudgeAbort();
    } else if (function == "OverTheAuction") {
        OverTheAuction();
    } else if (function == "JudgeAuctionOver") {
        JudgeAuctionOver();
    } else if (function == "ClearNpcCards") {
        ClearNpcCards();
    } else if (function == "ResetQuote") {
        ResetQuote();
    } else if (function == "ResetBeginOver") {
        ResetBeginOver();
    } else {
        return false;
    }
    return true;
}

void AuctionPanel::SetAuctionInfo() {
    std::shared_ptr<AuctionItemLogic> item = logic.Current();
    if (!item) return;
    SetActive(m_CurAuction, true);
    SetSprite(m_IconImage, nullptr);
    item->SetIconHelp(m_IconImage, {});
    SetText(m_TitleText, GameText::Format(kWho, kTitleKey, {std::to_string(logic.CurAuctionNum() + 1)}));
    RefreshValue();
    m_CurrentItemInfo->Show(*item);
    // Items left, counting the current one: with 5 items and index 1, the title gets 2 and the
    // count 4.
    SetText(
        m_CountText,
        GameText::Format(kWho, kCountKey,
                         {std::to_string(static_cast<int>(logic.Items().size()) - logic.CurAuctionNum())}));
}

// Undoes what the previous round left behind: the speed and bid lock of Skip, and triggers not yet
// used up, which could otherwise start a transition at the wrong time. IsRealOver stays true until
// JudgeAuctionOver finds another item.
void AuctionPanel::ResetParaState() {
    animator->SetBool("IsAbort", false);
    animator->SetBool("IsRealOver", true);
    for (const char* trigger : kTriggers) animator->ResetTrigger(trigger);
    animator->SetSpeed(1);
    logic.SetCanShowCard(true);
    isSkip = false;
}

void AuctionPanel::CheckNpcShowCard() {
    // The logic has taken all these bids by now; the cards only show them, one per bid. The price
    // text waits until a card lands, while the money is refreshed at once because a rival's bid
    // frees the player's standing one.
    const int bids = logic.CheckNpcShowCard();
    if (bids <= 0) return;
    for (int i = 0; i < bids; ++i) MakeQuoteCard();
    RefreshMoney();
    animator->SetTrigger("HasQuote");
}

void AuctionPanel::MakeQuoteCard() {
    MakeQuoteCardAsync(engine::Random::Range(1, 10), generation).Forget();
}

engine::Task<> AuctionPanel::MakeQuoteCardAsync(int number, int gen) {
    // The widget or the parent can be destroyed while the load is awaited, so both are held by Ref
    // and asked again afterwards. After the co_await, go through widget and not through this.
    engine::Ref<AuctionPanel> self(this);
    engine::Ref<engine::GameObject> bidders(m_BiddersRect->gameObject());
    auto handle = UITemplateLoader::Instantiate(kQuoteCardTemplate, bidders.Get());
    engine::GameObject* go = co_await handle;
    AuctionPanel* widget = self.Get();
    // Widget gone, auction stopped or restarted, parent gone, or nothing loaded: the handle is in
    // no list yet, so it has to be released here.
    if (!widget || widget->generation != gen || !bidders.Get() || !go) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    widget->quoteCards.push_back(handle);
    go->SetName("Quote" + std::to_string(widget->quoteCards.size() - 1));
    if (auto* name = Child<engine::Text>(go, "Name"))
        widget->SetText(name, std::to_string(number) + GameText::GS(kBidderKey));
    auto* rect = engine::RectTransform::Of(go);
    // The bidder's number also picks the place: 1 stands at x = -275, 5 at x = 25. The card starts
    // 220 below its resting height and rises to 0.
    rect->SetAnchoredPosition({75.0f * number - 350.0f, -220.0f});
    engine::Ref<engine::GameObject> card(go);
    engine::Tween::Sequence()
        .Append(engine::DOAnchorPosY(rect, 0, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            // The price changes on screen when the card lands. With several bids the first landing
            // already shows the latest price, because it is read from logic.
            if (AuctionPanel* w = self.Get()) w->RefreshValue();
        })
        .AppendInterval(1)
        .AppendCallback([self, card] {
            AuctionPanel* w = self.Get();
            engine::GameObject* g = card.Get();
            if (!w || !g) return;
            auto& cards = w->quoteCards;
            for (auto it = cards.begin(); it != cards.end(); ++it) {
                // Found by object and not by index, since other cards may have left the list
                // meanwhile. The return right after erase keeps the invalidated iterator from
                // being used.
                if (it->IsValid() && it->Result() == g) {
                    it->Release();
                    cards.erase(it);
                    return;
                }
            }
        })
        .SetTarget(rect)
        .SetUpdate(true);
}

void AuctionPanel::ShowAuctionTip(AuctionTipType type) {
    std::string text;
    switch (type) {
        case AuctionTipType::FirstNoOne:
            text = GameText::GS(kFirstNoOneKey);
            break;
        case AuctionTipType::SecondNoOne:
            text = GameText::GS(kSecondNoOneKey);
            break;
        case AuctionTipType::Abort:
            // Without a current item there is no number to name, so the plain text is used.
            text = logic.Current()
                       ? GameText::Format(kWho, kAbortKey, {std::to_string(logic.CurAuctionNum() + 1)})
                       : GameText::GS(kAbortNoneKey);
            break;
        case AuctionTipType::FirstConfirm:
            text = GameText::Format(kWho, kFirstConfirmKey, {Chinese(logic.CurValue())});
            break;
        case AuctionTipType::SecondConfirm:
            text = GameText::Format(kWho, kSecondConfirmKey, {Chinese(logic.CurValue())});
            break;
        case AuctionTipType::Over:
            text = GameText::GS(kOverKey);
            break;
    }
    // A new bubble cuts the one showing off.
    engine::DOKill(m_BubbleGroup);
    m_BubbleGroup->SetAlpha(0);
    SetText(m_BubbleText, text);
    SetActive(m_Bubble, true);
    isShowBubble = true;
    engine::Ref<AuctionPanel> self(this);
    // The bubble lasts 1.3 seconds: 0.3 fading in, 0.7 held, 0.3 fading out.
    engine::Tween::Sequence()
        .Append(engine::DOFade(m_BubbleGroup, 1, 0.3f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.7f)
        .Append(engine::DOFade(m_BubbleGroup, 0, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            // A bubble that was cut off does not get here, so it cannot hide its successor.
            if (AuctionPanel* w = self.Get()) {
                w->isShowBubble = false;
                w->SetActive(w->m_Bubble, false);
            }
        })
        .SetTarget(m_BubbleGroup)
        .SetUpdate(true);
}

std::string AuctionPanel::BubbleText() const {
    // The Text keeps its last words after the bubble is hidden, so the flag decides whether they
    // count.
    return isShowBubble && m_BubbleText ? m_BubbleText->text() : std::string();
}

void AuctionPanel::JudgeAbort() {
    // One chance in twenty. The bool is set before the trigger, so the transition sees this answer
    // and not an earlier one.
    animator->SetBool("IsAbort", engine::Random::value() < 0.05f);
    animator->SetTrigger("BeginOver");
}

void AuctionPanel::OverTheAuction() {
    // The knock-down runs before the tip is shown: Over when either side won, Abort when nobody
    // bid.
    ShowAuctionTip(logic.OverTheAuction() ? AuctionTipType::Over : AuctionTipType::Abort);
    RefreshMoney();
}

void AuctionPanel::JudgeAuctionOver() {
    if (logic.JudgeAuctionOver()) {
        // The logic is already on the next item here, so RefreshValue shows its opening price.
        // IsRealOver is set before EndOver in both branches, because the Animator needs the answer
        // when the trigger arrives.
        animator->SetBool("IsRealOver", false);
        RefreshValue();
        animator->SetTrigger("EndOver");
        return;
    }
    Toast(GameText::GS(kEndKey));
    animator->SetBool("IsRealOver", true);
    animator->SetTrigger("EndOver");
    SetActive(m_CurAuction, false);
    // Called last, after the Animator has its answer and the item area is hidden.
    if (onRealOver) onRealOver();
}

void AuctionPanel::ClearNpcCards() {
    for (auto& handle : quoteCards) {
        if (!handle.IsValid()) continue;
        // The card's sequence was given this rect as its target, so the kill stops it before the
        // object is released.
        if (engine::GameObject* go = handle.Result()) engine::DOKill(engine::RectTransform::Of(go));
        handle.Release();
    }
    quoteCards.clear();
}

void AuctionPanel::ResetQuote() {
    // Drops a bid signal still waiting, so that only a bid made from here on counts.
    animator->ResetTrigger("HasQuote");
}

void AuctionPanel::ResetBeginOver() {
    animator->ResetTrigger("BeginOver");
}

// ------------------------------------------------------------------ floating texts

void AuctionPanel::ShowAuctionInfo(const std::string& text, std::function<void()> done) {
    ShowInfoAsync(text, std::move(done), generation).Forget();
}

engine::Task<> AuctionPanel::ShowInfoAsync(std::string text, std::function<void()> done, int gen) {
    // Guards its load in the same way as MakeQuoteCardAsync, with the generation taken when the
    // text was asked for.
    engine::Ref<AuctionPanel> self(this);
    engine::Ref<engine::GameObject> parent(m_Infos);
    auto handle = UITemplateLoader::Instantiate(kInfoTextTemplate, parent.Get());
    engine::GameObject* go = co_await handle;
    AuctionPanel* widget = self.Get();
    if (!widget || widget->generation != gen || !parent.Get() || !go) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    // Listed before its parts are checked, so Stop still releases the handle when the template is
    // incomplete.
    widget->infoTexts.push_back(handle);
    auto* label = go->GetComponent<engine::Text>();
    auto* group = go->GetComponent<engine::CanvasGroup>();
    auto* rect = engine::RectTransform::Of(go);
    if (!label || !group || !rect) {
        engine::Log::Error(std::string("AuctionPanel: the floating text \"") + kInfoTextTemplate +
                           "\" lacks its Text or CanvasGroup");
        co_return;
    }
    widget->SetText(label, text);
    rect->SetAnchoredPosition({0, 390});
    group->SetAlpha(0);
    engine::Ref<engine::GameObject> info(go);
    // Runs for 0.8 seconds: up from 390 to 460 in 0.2 while fading in, held for 0.3, then up to
    // 530 in 0.3. The fade-out takes 0.2, so the text is invisible shortly before it stops moving.
    engine::Tween::Sequence()
        .Append(engine::DOAnchorPosY(rect, 460, 0.2f).SetEase(engine::Ease::Linear))
        .Join(engine::DOFade(group, 1, 0.2f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.3f)
        .Append(engine::DOAnchorPosY(rect, 530, 0.3f).SetEase(engine::Ease::Linear))
        .Join(engine::DOFade(group, 0, 0.2f).SetEase(engine::Ease::Linear))
        .AppendCallback([self, info, done] {
            if (AuctionPanel* w = self.Get()) {
                auto& list = w->infoTexts;
                for (auto it = list.begin(); it != list.end(); ++it) {
                    if (it->IsValid() && it->Result() == info.Get()) {
                        it->Release();
                        list.erase(it);
                        break;
                    }
                }
            }
            // Outside the widget test, so the caller's follow-up does not depend on the widget
            // still being there.
            if (done) done();
        })
        .SetTarget(rect)
        .SetUpdate(true);
}

}  // namespace Halvoran
