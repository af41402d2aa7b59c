#pragma once
// The rules of one auction, apart from its widget: the calling order, the rivals' hidden reservation, the
// bid step, the player's bids with their money and bag checks, the knock-down and the settlement.
#include <memory>
#include <string>
#include <vector>

#include "game/shop/AuctionItemLogic.h"

namespace Halvoran {

class PlayerLogic;

// Why a bid of the player was refused; None when it stands.
enum class AuctionBidRefusal { None, NotNow, BagFull, NoMoney, Unreadable, TooLow };

class AuctionLogic {
public:
    std::vector<std::shared_ptr<AuctionItemLogic>>& Items() { return auctionItems; }
    const std::vector<std::shared_ptr<AuctionItemLogic>>& Items() const { return auctionItems; }
    int CurAuctionNum() const { return curAuctionNum; }
    double NpcReservationValue() const { return npcReservationValue; }
    void SetNpcReservationValue(double value) { npcReservationValue = value; }
    double CurValue() const { return curValue; }
    void SetCurValue(double value) { curValue = value; }
    AuctionRole CurAuction() const { return curAuction; }
    double PlayerCost() const { return playerCost; }
    double PlayerTotalCost() const { return playerTotalCost; }
    const std::vector<std::shared_ptr<AuctionItemLogic>>& PlayerGotItems() const { return playerGotItems; }
    bool CanShowCard() const { return canShowCard; }
    void SetCanShowCard(bool value) { canShowCard = value; }
    std::shared_ptr<AuctionItemLogic> Current() const;

    // Rolls the items of a new auction from the table.
    void Roll();
    // Opens the auction; false with no items. The first item opens at 0.9 times its value.
    bool Begin();
    // Calls the item at index: draws the rivals' reservation.
    void CallItem(int index);
    static double DrawReservation(const AuctionItemLogic& item, double r, double factor);
    // The next bid from the current price; the price itself when no step band holds it.
    double NextBid() const;
    // Up to three tries of a rival bid; the number of bids made.
    int CheckNpcShowCard();
    // A rival outbids: the player's standing bid is dropped.
    void NpcQuote();
    // The player's bid card; freeSlots is the bag's free room.
    AuctionBidRefusal PlayerBid(double money, int freeSlots);
    // A typed bid: read as a whole number, at least the next bid, and the same checks as the bid card.
    AuctionBidRefusal PlayerQuote(const std::string& field, double money, int freeSlots);
    // Knocks the current item down; false when nobody bid.
    bool OverTheAuction();
    // Calls the next item at its full value; false after the last.
    bool JudgeAuctionOver();
    // Hands over the won items and charges only those that entered the bag; whether one of them was Orange
    // or better (the valuable purchase that picks the special event).
    bool Settle(PlayerLogic& player);
    // The last settlement's charge.
    double Charged() const { return charged; }
    // How many won items the last settlement put into the bag.
    int HandedOver() const { return handedOver; }
    // Empties the auction for the next visit.
    void Clear();

    static constexpr float kLeaveCoolDown = 100;
    // The toast for a refused bid (the typed-too-low one names the next bid); empty for None.
    std::string RefusalText(AuctionBidRefusal refusal) const;
    // Empty when an auction may start; otherwise the toast with the years left.
    static std::string StartRefusal(const PlayerLogic& player);
    // Leaving before the last item: the cool-down starts.
    static void Leave(PlayerLogic& player);
    // After a settlement: a special event of the valuable or the plain list, when its entry conditions hold.
    static void RunSpecialEvent(bool valuable);

private:
    AuctionBidRefusal CheckPlayerBid(double money, int freeSlots) const;
    void TakePlayerBid();

    std::vector<std::shared_ptr<AuctionItemLogic>> auctionItems;
    int curAuctionNum = 0;
    double npcReservationValue = 0;
    double curValue = 0;
    AuctionRole curAuction = AuctionRole::None;
    double playerCost = 0;
    double playerTotalCost = 0;
    std::vector<std::shared_ptr<AuctionItemLogic>> playerGotItems;
    bool canShowCard = false;
    double charged = 0;
    int handedOver = 0;
};

}  // namespace Halvoran
