/*
 * Runs one auction as plain state, apart from any drawing. Roll fills the item list, Begin opens
 * the first item, bids from either side raise curValue, OverTheAuction knocks the item down and
 * JudgeAuctionOver calls the next one until none is left. The player's money is not touched before
 * Settle: until then playerCost holds the standing bid and playerTotalCost the price of the items
 * already won. curAuction remembers who bid last, and that decides the winner.
 */
#include "game/shop/AuctionLogic.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Random.h"
#include "framework/resources/ResMgr.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {
constexpr const char* kNotNowKey = "[AuctionPanel.d03799de8004c2d634b5e4ac8d3b6665]";
constexpr const char* kBagFullKey = "[AuctionPanel.095f1f4095f56f9662dd711274ad6037]";
constexpr const char* kNoMoneyKey = "[AuctionPanel.d4a216b1e3d05cf15cc4e61f02f9d70d]";
constexpr const char* kUnreadableKey = "[AuctionPanel.4bce3680c6b8864264dcd1df49059165]";
constexpr const char* kTooLowKey = "[AuctionPanel.1fc401d572f351236dcc399dda746a22]";
constexpr const char* kCoolDownKey = "[ShopPanel.Auction.1474a21e6fc2aea2d3da51f86cdeca9d]";
}  // namespace

std::shared_ptr<AuctionItemLogic> AuctionLogic::Current() const {
    if (curAuctionNum < 0 || curAuctionNum >= static_cast<int>(auctionItems.size())) return nullptr;
    return auctionItems[static_cast<std::size_t>(curAuctionNum)];
}

void AuctionLogic::Roll() {
    auctionItems.clear();
    for (const Config::AuctionPara& para : ConfigDataMgr::GetRandCountAuction()) {
        auto item = std::make_shared<AuctionItemLogic>();
        item->Init(para);
        auctionItems.push_back(std::move(item));
    }
}

// Needs Roll first. Costs and the last bidder are reset even when there are no items, so nothing
// of an earlier auction stays in them.
bool AuctionLogic::Begin() {
    playerGotItems.clear();
    playerCost = 0;
    playerTotalCost = 0;
    curAuction = AuctionRole::None;
    if (auctionItems.empty()) return false;
    CallItem(0);
    // Set after CallItem, which draws the reservation but leaves the price alone. An item valued
    // at 1000 opens at 900.
    curValue = auctionItems.front()->AuctionValue() * 0.9;
    canShowCard = true;
    return true;
}

double AuctionLogic::DrawReservation(const AuctionItemLogic& item, double r, double factor) {
    // Integer division pairs the qualities: 2 and 3 both give 1. With h = 1, an r below 0.5 makes
    // the reservation 1.5 times the value; otherwise it is factor times the value. From h = 3 the
    // limit is 1.1, so an r between 0 and 1 always takes the first branch.
    const int h = static_cast<int>(item.Quality()) / 2;
    if (r < 0.3 * h + 0.2) return item.AuctionValue() * (0.3 * h + 1.2);
    return item.AuctionValue() * factor;
}

void AuctionLogic::CallItem(int index) {
    curAuctionNum = index;
    std::shared_ptr<AuctionItemLogic> item = Current();
    if (!item) return;
    const double r = engine::Random::value();
    npcReservationValue = DrawReservation(*item, r, engine::Random::Range(0.7f, 1.1f));
}

double AuctionLogic::NextBid() const {
    return curValue + ConfigDataMgr::GetAuctionValueByCost(curValue);
}

int AuctionLogic::CheckNpcShowCard() {
    int bids = 0;
    for (int i = 0; i < 3; ++i) {
        // Tested before each try because a bid raises curValue. The test sees the price before the
        // step, so the last bid may end above the reservation.
        if (npcReservationValue <= curValue) break;
        if (engine::Random::value() < 0.15f) {
            NpcQuote();
            ++bids;
        }
    }
    return bids;
}

void AuctionLogic::NpcQuote() {
    curAuction = AuctionRole::NPC;
    // The outbid player no longer owes anything for this item, so the amount held for it is freed.
    if (playerCost > 0) playerCost = 0;
    curValue = NextBid();
}

// Changes nothing, so a refusal leaves the auction as it was. The first failing check names the
// reason: closed bidding, then bag room, then money. With two items won, three free slots are
// needed.
AuctionBidRefusal AuctionLogic::CheckPlayerBid(double money, int freeSlots) const {
    if (!canShowCard) return AuctionBidRefusal::NotNow;
    // Room for every item already won as well as this one: otherwise a won item would miss the bag.
    if (freeSlots < static_cast<int>(playerGotItems.size()) + 1) return AuctionBidRefusal::BagFull;
    if (NextBid() > money - playerTotalCost - playerCost) return AuctionBidRefusal::NoMoney;
    return AuctionBidRefusal::None;
}

void AuctionLogic::TakePlayerBid() {
    // Stored before curValue moves, because NextBid works from curValue and would give one step
    // more afterwards.
    playerCost = NextBid();
    curValue = playerCost;
    curAuction = AuctionRole::Player;
}

AuctionBidRefusal AuctionLogic::PlayerBid(double money, int freeSlots) {
    const AuctionBidRefusal refusal = CheckPlayerBid(money, freeSlots);
    if (refusal == AuctionBidRefusal::None) TakePlayerBid();
    return refusal;
}

AuctionBidRefusal AuctionLogic::PlayerQuote(const std::string& field, double money, int freeSlots) {
    // strtoll reports overflow through errno but does not clear it on success, so an old ERANGE
    // would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long typed = std::strtoll(field.c_str(), &end, 10);
    // Refuses text without digits, anything after the digits, and numbers outside long long:
    // "1200" passes, "1200x" does not.
    if (field.empty() || end == field.c_str() || *end != '\0' || errno == ERANGE)
        return AuctionBidRefusal::Unreadable;
    if (NextBid() > static_cast<double>(typed)) return AuctionBidRefusal::TooLow;
    const AuctionBidRefusal refusal = CheckPlayerBid(money, freeSlots);
    if (refusal == AuctionBidRefusal::None) TakePlayerBid();
    return refusal;
}

bool AuctionLogic::OverTheAuction() {
    canShowCard = false;
    std::shared_ptr<AuctionItemLogic> item = Current();
    if (!item || curAuction == AuctionRole::None) return false;
    if (curAuction == AuctionRole::Player) {
        item->SetFinal(playerCost);
        playerGotItems.push_back(item);
        playerTotalCost += playerCost;
        playerCost = 0;
    }
    item->SetIsSaled(true);
    item->SetRole(curAuction);
    // With no bidder left on record, a second call for the same item returns false and cannot add
    // it to the won items twice.
    curAuction = AuctionRole::None;
    return true;
}

bool AuctionLogic::JudgeAuctionOver() {
    if (curAuctionNum + 1 < static_cast<int>(auctionItems.size())) {
        // CallItem moves curAuctionNum, so Current on the next line is the new item; the bound
        // check above keeps it from being null.
        CallItem(curAuctionNum + 1);
        curValue = Current()->AuctionValue();
        canShowCard = true;
        return true;
    }
    return false;
}

bool AuctionLogic::Settle(PlayerLogic& player) {
    charged = 0;
    handedOver = 0;
    bool valuable = false;
    for (const std::shared_ptr<AuctionItemLogic>& item : playerGotItems) {
        // A refused item is skipped before the charge: with items won at 500 and 800 and the
        // second refused, charged is 500.
        if (!item->GetItem(player)) continue;
        ++handedOver;
        charged += item->Final();
        if (item->Quality() >= Config::ItemQuality::Orange) valuable = true;
    }
    if (charged > 0) {
        player.AddMoney(-charged);
        if (const std::shared_ptr<GeneralInfoLogic>& account = GeneralInfoLogic::Instance())
            account->AddShopCost(charged);
    }
    playerGotItems.clear();
    playerTotalCost = 0;
    playerCost = 0;
    return valuable;
}

// charged and handedOver are left alone, so the result of the last settlement can still be read
// after clearing.
void AuctionLogic::Clear() {
    auctionItems.clear();
    playerGotItems.clear();
    curAuctionNum = 0;
    curValue = 0;
    playerCost = 0;
    playerTotalCost = 0;
    curAuction = AuctionRole::None;
    canShowCard = false;
}

std::string AuctionLogic::RefusalText(AuctionBidRefusal refusal) const {
    switch (refusal) {
        case AuctionBidRefusal::None:
            return std::string();
        case AuctionBidRefusal::NotNow:
            return GameText::GS(kNotNowKey);
        case AuctionBidRefusal::BagFull:
            return GameText::GS(kBagFullKey);
        case AuctionBidRefusal::NoMoney:
            return GameText::GS(kNoMoneyKey);
        case AuctionBidRefusal::Unreadable:
            return GameText::GS(kUnreadableKey);
        case AuctionBidRefusal::TooLow:
            // Names the next bid as of this call, so the text has to be made before the price
            // moves on.
            return GameText::Format("AuctionPanel", kTooLowKey,
                                    {GameMgr::GetValueChineseString(NextBid(), true, 2)});
    }
    return std::string();
}

std::string AuctionLogic::StartRefusal(const PlayerLogic& player) {
    if (player.AuctionCD() <= 0) return std::string();
    return GameText::Format("ShopPanel", kCoolDownKey,
                            {GameMgr::GetValueChineseString(player.AuctionCD(), true, 2)});
}

void AuctionLogic::RunSpecialEvent(bool valuable) {
    const std::string guid = ConfigDataMgr::GetRandShopSpEventGuid(valuable);
    if (guid.empty()) return;
    // Through the event's entry conditions, not straight into it.
    if (ResMgr* res = ResMgr::Instance()) res->TriggerEventByGuid(guid, false);
}

void AuctionLogic::Leave(PlayerLogic& player) {
    player.SetAuctionCD(kLeaveCoolDown);
}

}  // namespace Halvoran
