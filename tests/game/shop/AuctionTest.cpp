// The auction's rules: opening prices, the bid step, the rivals' reservation, the player's bids with their
// money and bag checks, the knock-down and the settlement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AuctionConfig.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/shop/AuctionItemLogic.h"
#include "game/shop/AuctionLogic.h"
#include "tests/game/character/GenerationTestFixture.h"

namespace {

using Halvoran::AuctionBidRefusal;
using Halvoran::AuctionItemLogic;
using Halvoran::AuctionLogic;
using Halvoran::AuctionRole;
using Halvoran::ConfigDataMgr;
using Halvoran::GameText;
using Halvoran::PlayerLogic;
using Halvoran::Config::AuctionPara;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::ItemType;

// The player starts with a million and forty bag slots, so a bid is refused for money or space
// only where a test arranges it. The fixed seed makes the rivals' draws repeatable.
class AuctionTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        engine::Random::InitState(7);
        player = MakePlayer(1, 0);
        player->SetMoney(1000000);
        player->SetBagSlotCount(40);
    }
    // Init gives the item a value of its own, so the wanted value is set after it. That keeps the
    // opening prices and bid steps in the tests exact.
    std::shared_ptr<AuctionItemLogic> Item(ItemType type, ItemQuality quality, double value) {
        auto item = std::make_shared<AuctionItemLogic>();
        item->Init(AuctionPara{type, quality});
        item->SetAuctionValue(value);
        return item;
    }
    // An auction of the given values whose rivals never bid.
    void Open(const std::vector<double>& values) {
        for (double v : values) auction.Items().push_back(Item(ItemType::Herb, ItemQuality::Blue, v));
        ASSERT_TRUE(auction.Begin());
        // Set once Begin has put the first item on offer. A rival bids only while the price is
        // below the reservation, and no price here is below 0.
        auction.SetNpcReservationValue(0);
    }
    int Free() const { return player->GetFreeAirBagCount(); }
    // Counts items by their auction mark across all item types, so whatever else the bag holds
    // does not affect the result.
    int FreshInBag() {
        int n = 0;
        for (const auto& [type, items] : player->GotItems())
            for (const auto& held : items)
                if (held->IsNewGetFromAuction()) ++n;
        return n;
    }

    std::shared_ptr<PlayerLogic> player;
    AuctionLogic auction;
};

TEST_F(AuctionTest, RolledItemsAreWorthAtLeastAThousandAndEveryKindHandsOverAnItem) {
    auction.Roll();
    const auto table = ConfigDataMgr::GetAuctionConfig();
    ASSERT_NE(table, nullptr);
    // The number of items lies from MinCount up to but not including MaxCount, hence the two
    // different comparisons.
    EXPECT_GE(static_cast<int>(auction.Items().size()), table->MinCount);
    EXPECT_LT(static_cast<int>(auction.Items().size()), table->MaxCount);
    for (ItemType type : {ItemType::Herb, ItemType::Elixir, ItemType::Equip, ItemType::Xinfa}) {
        for (ItemQuality q : {ItemQuality::White, ItemQuality::Purple, ItemQuality::Red}) {
            AuctionItemLogic item;
            item.Init(AuctionPara{type, q});
            SCOPED_TRACE(item.Name());
            EXPECT_GE(item.AuctionValue(), 1000);
            EXPECT_GE(item.EvaHelpValue(), 0.85f);
            EXPECT_LE(item.EvaHelpValue(), 1.15f);
            EXPECT_FALSE(item.Name().empty());
            auto won = item.MakeWonItem();
            ASSERT_NE(won, nullptr);
            EXPECT_EQ(won->Type(), type);
            EXPECT_TRUE(won->IsNewGetFromAuction());
        }
    }
}

// The second case gives 3000 × 1.001234 = 3003.702, which becomes 3003.71, where rounding to the
// nearest cent would give 3003.70. The third case falls below the floor and is lifted to 1000.
TEST_F(AuctionTest, TheValueIsRoundedUpToCentsAndFloorsAtAThousand) {
    EXPECT_DOUBLE_EQ(AuctionItemLogic::ValueOf(ItemType::Xinfa, ItemQuality::Purple, 0, 1.0), 9000);
    EXPECT_DOUBLE_EQ(AuctionItemLogic::ValueOf(ItemType::Xinfa, ItemQuality::White, 0, 1.001234), 3003.71);
    EXPECT_DOUBLE_EQ(AuctionItemLogic::ValueOf(ItemType::Box, ItemQuality::White, 0, 0.85), 1000);
}

// The first item opens at 10000 × 0.9 = 9000, the second at its full 20000. OverTheAuction reports
// whether the item was sold, while JudgeAuctionOver moves on to the next one and returns false
// when there is none, so an unsold item does not stop the auction.
TEST_F(AuctionTest, TheFirstItemOpensAtNineTenthsAndLaterOnesAtFullValue) {
    Open({10000, 20000});
    EXPECT_DOUBLE_EQ(auction.CurValue(), 9000);
    EXPECT_FALSE(auction.OverTheAuction()) << "nobody bid: not sold";
    EXPECT_FALSE(auction.Items()[0]->IsSaled());
    ASSERT_TRUE(auction.JudgeAuctionOver());
    EXPECT_DOUBLE_EQ(auction.CurValue(), 20000);
    EXPECT_FALSE(auction.JudgeAuctionOver()) << "after the last item";
}

// A price belongs to the band whose lower edge it has reached: 4999 still adds 500, while 5000
// adds 1000. The highest band has no upper end, so even 1e15 adds 20000, and a price below all
// bands, such as -1, gets a step of 0.
TEST_F(AuctionTest, TheBidStepFollowsThePriceBandAndIsNothingBelowEveryBand) {
    Open({10000});
    struct Case {
        double price, next;
    };
    for (Case c : std::vector<Case>{
             {500, 600}, {1000, 1500}, {4999, 5499}, {5000, 6000}, {1e15, 1e15 + 20000}, {-1, -1}}) {
        auction.SetCurValue(c.price);
        EXPECT_DOUBLE_EQ(auction.NextBid(), c.next) << c.price;
    }
}

// The first number passed in decides whether the item draws a premium. Below the limit for its
// quality, the value of 1000 is multiplied by 1.2, 1.5 or 1.8; otherwise it is multiplied by the
// second number, giving 1000 × 0.9 = 900. The draws sit just on either side of 0.2, 0.5 and 0.8,
// so a shifted limit shows up.
TEST_F(AuctionTest, TheRivalsReservationRisesWithQuality) {
    struct Case {
        ItemQuality quality;
        double r, expected;
    };
    const std::vector<Case> cases{{ItemQuality::White, 0.19, 1200},  {ItemQuality::Blue, 0.21, 900},
                                  {ItemQuality::Purple, 0.49, 1500}, {ItemQuality::Orange, 0.51, 900},
                                  {ItemQuality::Red, 0.79, 1800},    {ItemQuality::Red, 0.81, 900}};
    for (const Case& c : cases) {
        AuctionItemLogic item;
        item.SetQuality(c.quality);
        item.SetAuctionValue(1000);
        EXPECT_DOUBLE_EQ(AuctionLogic::DrawReservation(item, c.r, 0.9), c.expected) << c.r;
    }
}

TEST_F(AuctionTest, RivalsNeverBidAtOrAboveTheirReservation) {
    Open({10000});
    auction.SetNpcReservationValue(auction.CurValue());
    // A reservation equal to the price is the edge case and must already stop the rivals. Bidding
    // is a matter of chance, so a single quiet call would prove little and the check is repeated
    // fifty times.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(auction.CheckNpcShowCard(), 0);
    auction.SetNpcReservationValue(1e12);
    int bids = 0;
    for (int i = 0; i < 50; ++i) bids += auction.CheckNpcShowCard();
    EXPECT_GT(bids, 0);
    EXPECT_EQ(auction.CurAuction(), AuctionRole::NPC);
}

// The item opens at 9000, the player's bid raises it to 10000 and the rival's to 11000, which
// clears the player's cost. The second item opens at its full 10000, so the player wins it at
// 11000, and that alone makes up the total.
TEST_F(AuctionTest, ARivalsBidDropsThePlayersStandingBidSoOnlyWinningBidsArePaid) {
    Open({10000, 10000});
    ASSERT_EQ(auction.PlayerBid(player->Money(), Free()), AuctionBidRefusal::None);
    EXPECT_DOUBLE_EQ(auction.PlayerCost(), 10000);
    auction.NpcQuote();
    EXPECT_DOUBLE_EQ(auction.PlayerCost(), 0);
    EXPECT_DOUBLE_EQ(auction.CurValue(), 11000);
    ASSERT_TRUE(auction.OverTheAuction());
    EXPECT_EQ(auction.Items()[0]->Role(), AuctionRole::NPC);
    EXPECT_TRUE(auction.PlayerGotItems().empty());
    ASSERT_TRUE(auction.JudgeAuctionOver());
    ASSERT_EQ(auction.PlayerBid(player->Money(), Free()), AuctionBidRefusal::None);
    ASSERT_TRUE(auction.OverTheAuction());
    EXPECT_DOUBLE_EQ(auction.PlayerTotalCost(), 11000);
}

// The item opens at 9000 and the next bid is 10000, so 9999 is one short both as money held and as
// a typed amount. A typed amount only has to be a readable whole number that reaches the next bid:
// typing 20000 still bids 10000.
TEST_F(AuctionTest, TypedAndCardBidsBothCheckMoneyBagAndTurn) {
    struct Case {
        const char* what;
        std::string typed;  // empty: the bid card
        double money;
        int freeSlots;
        bool canShow;
        AuctionBidRefusal expected;
    };
    const std::vector<Case> cases{
        {"card", "", 1e6, 5, true, AuctionBidRefusal::None},
        {"card, not now", "", 1e6, 5, false, AuctionBidRefusal::NotNow},
        {"card, full bag", "", 1e6, 0, true, AuctionBidRefusal::BagFull},
        {"card, short", "", 9999, 5, true, AuctionBidRefusal::NoMoney},
        {"typed", "20000", 1e6, 5, true, AuctionBidRefusal::None},
        {"typed, short of money", "20000", 9999, 5, true, AuctionBidRefusal::NoMoney},
        {"typed, full bag", "20000", 1e6, 0, true, AuctionBidRefusal::BagFull},
        {"typed, not now", "20000", 1e6, 5, false, AuctionBidRefusal::NotNow},
        {"typed, below the next bid", "9999", 1e6, 5, true, AuctionBidRefusal::TooLow},
        {"typed, not a whole number", "12.5", 1e6, 5, true, AuctionBidRefusal::Unreadable},
        {"typed, words", "abc", 1e6, 5, true, AuctionBidRefusal::Unreadable},
        {"typed, huge", "99999999999999999999999", 1e6, 5, true, AuctionBidRefusal::Unreadable},
    };
    for (const Case& c : cases) {
        // Each case gets its own auction, because an accepted bid changes the price and the cost
        // that the later checks compare.
        AuctionLogic a;
        a.Items().push_back(Item(ItemType::Herb, ItemQuality::Blue, 10000));
        ASSERT_TRUE(a.Begin());
        a.SetCanShowCard(c.canShow);
        const AuctionBidRefusal got = c.typed.empty() ? a.PlayerBid(c.money, c.freeSlots)
                                                      : a.PlayerQuote(c.typed, c.money, c.freeSlots);
        EXPECT_EQ(got, c.expected) << c.what;
        if (got == AuctionBidRefusal::None) {
            EXPECT_EQ(a.CurAuction(), AuctionRole::Player) << c.what;
            EXPECT_DOUBLE_EQ(a.PlayerCost(), 10000) << c.what << ": the next bid, not the typed amount";
        } else {
            // A refused bid must leave the auction as it was, with the price still at the opening
            // 9000.
            EXPECT_DOUBLE_EQ(a.PlayerCost(), 0) << c.what << ": nothing changes";
            EXPECT_DOUBLE_EQ(a.CurValue(), 9000) << c.what;
        }
    }
}

// Won items are neither paid for nor put in the bag until the settlement, so the caller still
// passes full money and free slots and the auction subtracts what is owed. After the first win at
// 10000, 5000 of 15000 is left, too little for the next bid of 11000. With one free slot, the item
// already won takes it.
TEST_F(AuctionTest, ABidCountsTheItemsAlreadyWonAgainstMoneyAndBag) {
    Open({10000, 10000});
    ASSERT_EQ(auction.PlayerBid(15000, 2), AuctionBidRefusal::None);
    ASSERT_TRUE(auction.OverTheAuction());
    ASSERT_TRUE(auction.JudgeAuctionOver());
    EXPECT_EQ(auction.PlayerBid(15000, 2), AuctionBidRefusal::NoMoney) << "10000 of 15000 already owed";
    EXPECT_EQ(auction.PlayerQuote("11000", 15000, 2), AuctionBidRefusal::NoMoney);
    EXPECT_EQ(auction.PlayerBid(1e6, 1), AuctionBidRefusal::BagFull) << "one slot is the won item's";
    EXPECT_EQ(auction.PlayerBid(1e6, 2), AuctionBidRefusal::None);
}

// The first item is won at 9000 + 1000 and the later ones at 10000 + 1000 each, 32000 in all. Only
// the first two find room, so 10000 + 11000 is charged.
TEST_F(AuctionTest, TheSettlementHandsOverMarkedItemsAndChargesOnlyWhatEnteredTheBag) {
    Open({10000, 10000, 10000});
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(auction.PlayerBid(player->Money(), Free()), AuctionBidRefusal::None);
        ASSERT_TRUE(auction.OverTheAuction());
        auction.JudgeAuctionOver();
    }
    EXPECT_DOUBLE_EQ(auction.PlayerTotalCost(), 10000 + 11000 + 11000);
    // The bag shrank after the bids: only two of the three fit.
    player->SetBagSlotCount(player->BagSlotCount() - Free() + 2);
    // Total slots minus free slots gives the slots in use, so adding 2 leaves exactly two free.
    // The money is read here because bidding has not taken anything from the player yet.
    const double before = player->Money();
    auction.Settle(*player);
    EXPECT_DOUBLE_EQ(auction.Charged(), 21000) << "the third found the bag full";
    EXPECT_EQ(auction.HandedOver(), 2);
    EXPECT_DOUBLE_EQ(player->Money(), before - 21000);
    EXPECT_EQ(FreshInBag(), 2);
    EXPECT_TRUE(auction.PlayerGotItems().empty());
}

// The return value of Settle tells whether something valuable was won, here an orange piece of
// equipment. An auction without wins must return false and hand over nothing, even though it was
// never begun.
TEST_F(AuctionTest, AValuableWinPicksTheValuableEvents) {
    auction.Items().push_back(Item(ItemType::Equip, ItemQuality::Orange, 10000));
    ASSERT_TRUE(auction.Begin());
    auction.SetNpcReservationValue(0);
    ASSERT_EQ(auction.PlayerBid(player->Money(), Free()), AuctionBidRefusal::None);
    ASSERT_TRUE(auction.OverTheAuction());
    EXPECT_TRUE(auction.Settle(*player));
    AuctionLogic plain;
    EXPECT_FALSE(plain.Settle(*player)) << "nothing won";
    EXPECT_EQ(plain.HandedOver(), 0) << "and nothing carried out, so no special event follows";
}

// An empty refusal text means the player may start. After leaving, 100 - 60 = 40 years still block
// the auction, and another 60 use up the rest, so a wait longer than the remainder must free the
// player too.
TEST_F(AuctionTest, LeavingEarlyStartsAHundredYearCoolDownThatTheYearsWearDown) {
    player->SetAuctionCD(0);
    EXPECT_TRUE(AuctionLogic::StartRefusal(*player).empty());
    AuctionLogic::Leave(*player);
    EXPECT_FLOAT_EQ(player->AuctionCD(), 100);
    EXPECT_FALSE(AuctionLogic::StartRefusal(*player).empty());
    player->RefreshAuctionCD(60);
    EXPECT_FLOAT_EQ(player->AuctionCD(), 40);
    player->RefreshAuctionCD(60);
    EXPECT_TRUE(AuctionLogic::StartRefusal(*player).empty());
}

TEST_F(AuctionTest, EveryRefusalHasItsOwnText) {
    Open({10000});
    const std::vector<std::pair<AuctionBidRefusal, const char*>> cases{
        {AuctionBidRefusal::NotNow, "[AuctionPanel.d03799de8004c2d634b5e4ac8d3b6665]"},
        {AuctionBidRefusal::BagFull, "[AuctionPanel.095f1f4095f56f9662dd711274ad6037]"},
        {AuctionBidRefusal::NoMoney, "[AuctionPanel.d4a216b1e3d05cf15cc4e61f02f9d70d]"},
        {AuctionBidRefusal::Unreadable, "[AuctionPanel.4bce3680c6b8864264dcd1df49059165]"}};
    for (const auto& [refusal, key] : cases)
        EXPECT_EQ(auction.RefusalText(refusal), GameText::GS(key)) << key;
    // The text for a bid that is too low is searched for its key, not compared whole, so it may
    // carry more than the fixed wording. No refusal gives an empty text.
    EXPECT_NE(auction.RefusalText(AuctionBidRefusal::TooLow).find("1fc401d572f351236dcc399dda746a22"),
              std::string::npos);
    EXPECT_TRUE(auction.RefusalText(AuctionBidRefusal::None).empty());
}

// Settling comes first so that the marked item is in the bag when the player is written. Reading
// builds a separate player, so both the cool-down and the mark must come from the saved bytes.
TEST_F(AuctionTest, TheCoolDownAndTheWonItemsMarksSurviveASecondSession) {
    Open({10000});
    ASSERT_EQ(auction.PlayerBid(player->Money(), Free()), AuctionBidRefusal::None);
    ASSERT_TRUE(auction.OverTheAuction());
    auction.Settle(*player);
    AuctionLogic::Leave(*player);
    std::string error;
    auto bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    auto back = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_FLOAT_EQ(back->AuctionCD(), 100);
    EXPECT_FALSE(AuctionLogic::StartRefusal(*back).empty());
    int fresh = 0;
    for (const auto& [type, items] : back->GotItems())
        for (const auto& held : items)
            if (held->IsNewGetFromAuction()) ++fresh;
    EXPECT_EQ(fresh, 1) << "the loss event may still take it after a restart";
}

}  // namespace
