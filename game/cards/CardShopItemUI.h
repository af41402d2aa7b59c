#pragma once
// One pack of the card shop page: its artwork and the ways to open it (free once a day or by a video, with
// premium stones, with a card ticket), each of which opens the draw panel once paid.
#include "framework/ui/game/UIRoot.h"
#include "game/cards/CardPara.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Halvoran::Config {
struct CardShopItemData;
}  // namespace Halvoran::Config

namespace Halvoran {

class PlayerLogic;

class CardShopItemUI : public UIRoot {
public:
    static constexpr int kHongChenPrice = 50;
    static constexpr int kChaoQunPrice = 100;
    static constexpr int kChaoQunDailyBuys = 3;

    int32_t cardPackId = 0;
    Config::CardPackType packType = Config::CardPackType::DaQianShiJie;
    engine::Button* btnClickArea = nullptr;
    engine::Image* imgTitle = nullptr;
    engine::Image* imgSmallFlower = nullptr;
    engine::Button* btnFreeCost = nullptr;
    engine::Image* imgAdIcon = nullptr;
    engine::Text* txtFreeCostInfo = nullptr;
    engine::RectTransform* transLimitChooseCost = nullptr;
    engine::Button* btnLimitCost = nullptr;
    engine::Text* txtLimitCostInfo = nullptr;
    engine::Button* btnLimitTicketCost = nullptr;
    engine::Text* txtLimitTicketCostInfo = nullptr;
    engine::Text* txtLimitBuyTipInfo = nullptr;
    engine::RectTransform* transChooseCost = nullptr;
    engine::Button* btnMoJingCost = nullptr;
    engine::Text* txtMoJingCostInfo = nullptr;
    engine::Button* btnTicketCost = nullptr;
    engine::Text* txtTicketCostInfo = nullptr;
    engine::Image* imgPackTip = nullptr;

    void Init(const Config::CardShopItemData& itemData);
    void RefreshUI();
    void DrawCardWithTicket(Config::CardPackType type);
    void FreeClick();
    void HongChenClick();
    void ChaoQunClick();

    // The day's limited purchases left of a pack kind; a missing entry of the limited pack reads as full.
    static int32_t& LimitBuysLeft(PlayerLogic& player, Config::CardPackType type);
    // Opens the draw panel midway through a cloud transition.
    static void OpenDrawPanel(Config::CardPackType pack, DrawCardType type);

private:
    void Bind();
};

}  // namespace Halvoran
