#pragma once
// The auction widget of the shop's second floor. Its animator paces each item (called, bidding rounds,
// asked twice, knocked down) and calls the steps below by animation events; the rules are AuctionLogic's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/content/AsyncOperationHandle.h"
#include "framework/ui/game/UIRoot.h"
#include "game/shop/AuctionLogic.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

enum class AuctionTipType {
    FirstNoOne = 0,
    SecondNoOne = 1,
    Abort = 2,
    FirstConfirm = 3,
    SecondConfirm = 4,
    Over = 5
};

// The card of the item being called: binds "QuaRim", "QuaRim/Icon", "Name", "Quality", "Cost",
// "Description", "QuaRim/Unknown".
class CurrentItemInfo : public UIRoot {
public:
    engine::Image* m_QuaRimImage = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_QualityText = nullptr;
    engine::Text* m_CostText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::GameObject* m_Unknown = nullptr;

    bool Init();
    void Show(const AuctionItemLogic& item);
};

class AuctionPanel : public UIRoot, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kQuoteCardTemplate = "ui/NpcQuoteCard.json";
    static constexpr const char* kInfoTextTemplate = "ui/AuctionInfoText.json";

    // The bar's money line and the bid card's next bid live on the floor beside the widget.
    bool Init(engine::Text* money, engine::Text* nextBid);
    AuctionLogic& Logic() { return logic; }
    const AuctionLogic& Logic() const { return logic; }
    engine::Animator* Animator() const { return animator; }
    // Runs when the last item is knocked down: the shop closes, which settles.
    std::function<void()> onRealOver;
    // Runs when the player bids with the card: the shop's bid sign.
    std::function<void()> onPlayerCard;

    // The auction starts: the won list empties, the animator plays "AuctionBegin" and the first item opens.
    void Begin();
    // The widget stops: animator off, item frame hidden, floating texts and quote cards gone.
    void Stop();

    // ---- the player ----
    void ShowCard();
    void Quote(const std::string& field);
    void Skip();
    bool IsSkip() const { return isSkip; }

    // ---- the steps the animation calls ----
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
    void SetAuctionInfo();
    void ResetParaState();
    void CheckNpcShowCard();
    void ShowAuctionTip(AuctionTipType type);
    void JudgeAbort();
    void OverTheAuction();
    void JudgeAuctionOver();
    void ClearNpcCards();
    void ResetQuote();
    void ResetBeginOver();

    // What the widget shows, for checks.
    std::string BubbleText() const;
    int QuoteCards() const { return static_cast<int>(quoteCards.size()); }

    void OnDestroy() override;

private:
    void RefreshValue();
    void RefreshMoney();
    void ShowAuctionInfo(const std::string& text, std::function<void()> done = {});
    void MakeQuoteCard();
    engine::Task<> MakeQuoteCardAsync(int number, int generation);
    engine::Task<> ShowInfoAsync(std::string text, std::function<void()> done, int generation);
    void Refused(AuctionBidRefusal refusal);

    AuctionLogic logic;
    engine::Animator* animator = nullptr;
    engine::Text* m_MoneyText = nullptr;
    engine::Text* m_NextBidText = nullptr;
    engine::RectTransform* m_BiddersRect = nullptr;
    engine::GameObject* m_Bubble = nullptr;
    engine::CanvasGroup* m_BubbleGroup = nullptr;
    engine::Text* m_BubbleText = nullptr;
    engine::GameObject* m_CurAuction = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_CountText = nullptr;
    engine::Image* m_IconImage = nullptr;
    engine::Text* m_PriceText = nullptr;
    engine::GameObject* m_Infos = nullptr;
    CurrentItemInfo* m_CurrentItemInfo = nullptr;
    bool isSkip = false;
    bool isShowBubble = false;
    int generation = 0;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> quoteCards;
    std::vector<engine::AsyncOperationHandle<engine::GameObject*>> infoTexts;
};

}  // namespace Halvoran
