#pragma once
// The draw panel: three face-down cards of a pack, one of which the player selects and picks into the
// collection; up to two more picks of the same three can be bought, paid as the pack was opened.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"
#include "game/cards/CardFormSteps.h"
#include "game/cards/CardPara.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class CardLogic;
class FullCardSlotUI;

class DrawCardPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10110;
    static constexpr int kCardsPerDeal = 3;
    static constexpr float kCardsScale = 0.42f;

    std::vector<FullCardSlotUI*> createCardSlots;
    int drawCardCount = 0;
    FullCardSlotUI* curCardSlotUI = nullptr;
    std::vector<int> cardPrice;
    Config::CardPackType curPackType = Config::CardPackType::DaQianShiJie;
    std::array<engine::Text*, 6> boosTips{};
    bool canGetSingleCardTip = false;
    DrawCardType curDrawCardType = DrawCardType::DailyFree;

    engine::Button* m_ChooseButton = nullptr;
    engine::Button* m_PayButton = nullptr;
    engine::Image* m_PayVideoImage = nullptr;
    engine::RectTransform* m_PayPriceGroupRectTransform = nullptr;
    engine::Text* m_PayPriceText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_OverlayRectTransform = nullptr;
    engine::RectTransform* m_CardsRectTransform = nullptr;
    engine::Text* m_ChooseHintText = nullptr;
    engine::Image* m_TicketIconImage = nullptr;
    engine::Text* m_TopText = nullptr;
    engine::Image* m_ReduceCountImage = nullptr;

    static void RegisterType();
    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    // count new cards of the pack (before its guarantee); empty for 0 or when the tables make none.
    static std::vector<std::shared_ptr<CardLogic>> DrawCardHelp(Config::CardPackType type, int cardCounts);
    // The pack's guarantee over a deal: a better card in place of a plain one where the deal has none.
    static void ApplyGuarantee(Config::CardPackType type, std::vector<std::shared_ptr<CardLogic>>& cards);

    void UpdatePackCards(const UpdateCardsPara& para);
    void RefreshBossWords(const bool& choosedCard);
    void ChooseClick();
    void PayClick();
    void CloseClick();
    bool IsPicking() const { return picking_; }

private:
    bool DrawNewBatchCards();
    void GiveBackOpening();
    void ShowBossTip(int index);
    void OutCurCard(FullCardSlotUI* slot);
    void AfterPick();
    void BuyPick();
    void Close();
    void SetButtons(bool choose, bool pay, bool close);
    void SetClickable(FullCardSlotUI* slot, bool on);
    bool IsPicked(const FullCardSlotUI* slot) const;

    bool picking_ = false;
    FormBackKey backKey_;
    int run_ = 0;
};

}  // namespace Halvoran
