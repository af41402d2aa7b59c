// The player's idle rewards (the bag check before a claim and the payout) and fishing state (the kept fish
// best first, fish coins, the lake pearl's wait).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/FishData.h"
#include "config/tables/RewardPara.h"
#include "engine/core/Log.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/player/BagTestFixture.h"
#include "tests/game/support/MakeReward.h"

using namespace Halvoran;
using Config::RewardType;

namespace {

// Each call gives a new object, so two fish made with the same id and quality are still different
// fish to code that compares pointers.
std::shared_ptr<FishLogic> Fish(int id, Config::FishQuality quality) {
    Config::FishData row;
    row.Id = id;
    row.Quality = quality;
    auto fish = std::make_shared<FishLogic>();
    fish->Init(row);
    return fish;
}

// Reduces the kept fish to their ids, in the order held, so that one comparison checks both
// content and order.
std::vector<int> Ids(const std::vector<std::shared_ptr<FishLogic>>& fishes) {
    std::vector<int> ids;
    for (const auto& f : fishes) ids.push_back(f->Id());
    return ids;
}

using HangRewardsTest = BagTest;

// The herb and the box each need a slot while the money needs none, so three rewards ask for two
// free slots. One free slot is refused and two are enough.
TEST_F(HangRewardsTest, TheClaimNeedsASlotForEachRewardThatIsAnItem) {
    player->AddHangReward(game_test_support::MakeReward(RewardType::Herb, 1));
    player->AddHangReward(game_test_support::MakeReward(RewardType::Money, 40));
    player->AddHangReward(game_test_support::MakeReward(RewardType::Box, 1));
    // The limit is set relative to what the bag already uses, so the number of free slots is exact
    // whatever the fixture put in it.
    player->SetBagSlotCount(player->GetUsedCount() + 1);
    toasts.clear();
    EXPECT_FALSE(player->JudgeGetHangRewardSlot());
    ASSERT_FALSE(toasts.empty());
    // The expected text is filled in the same way as the game's own, with the number of slots
    // needed, 2, and not the number missing.
    const std::string need = BagCommon::FillText(
        "PlayerLogic", GameText::GS("[PlayerLogic.Hang.3844f8eaec8feb80a26e110c15f12eba]"), {2});
    EXPECT_EQ(toasts.back().info, need);
    EXPECT_FALSE(toasts.back().needNote);
    EXPECT_EQ(player->HangRewards().size(), 3u) << "nothing is claimed";

    player->SetBagSlotCount(player->GetUsedCount() + 2);
    toasts.clear();
    EXPECT_TRUE(player->JudgeGetHangRewardSlot());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HangRewardsTest, AClaimPaysEachRewardRoundedUpTimesTheRateAndEmptiesTheList) {
    struct Case {
        int rate;
        float value;
        double paid;
    };
    // Rounding comes before the rate: 10.2 becomes 11 and then 22 at double rate. Multiplying
    // first would give 20.4 and pay 21. A whole 5 is not pushed up and pays 10.
    for (const Case& c : {Case{2, 10.2f, 22}, Case{1, 10.2f, 11}, Case{2, 5, 10}}) {
        SCOPED_TRACE(c.rate);
        player->SetMoney(0);
        player->AddHangReward(game_test_support::MakeReward(RewardType::Money, c.value));
        player->GetHangReward(c.rate);
        Frames(2);
        EXPECT_DOUBLE_EQ(player->Money(), c.paid);
        EXPECT_TRUE(player->HangRewards().empty());
    }
    // Nothing gathered: nothing paid.
    player->GetHangReward(2);
    // The purse still holds the 10 of the last case, because it is not emptied after the loop.
    EXPECT_DOUBLE_EQ(player->Money(), 10);
}

TEST_F(HangRewardsTest, IdleYearsAloneRewardNothing) {
    player->AddRandHangRewardByYear(40);
    EXPECT_TRUE(player->HangRewards().empty());
}

using FishingStateTest = BagTest;

TEST_F(FishingStateTest, CaughtFishAreKeptBestFirstAndRecordedOnTheAccount) {
    using Config::FishQuality;
    player->GetFish(Fish(1, FishQuality::Normal), false, false);
    player->GetFish(Fish(2, FishQuality::Amazing), false, false);
    player->GetFish(Fish(3, FishQuality::Normal), false, false);
    // Counting starts here, so the one save expected belongs to the last catch. That catch has
    // both flags set, and it alone reaches the account: the three before it passed false twice and
    // left no record there.
    saves = 0;
    player->GetFish(Fish(4, FishQuality::Good), true, true);
    // Amazing comes first, then Good, then the two Normal fish. The late fish 4 moves ahead of 1
    // and 3, which stay in the order they were caught.
    EXPECT_EQ(Ids(player->Fishes()), (std::vector<int>{2, 4, 1, 3})) << "equal fish keep their order";
    EXPECT_EQ(saves, 1);
    auto& account = *GeneralInfoLogic::Instance();
    EXPECT_EQ(account.GotFishes(), (std::vector<int32_t>{4}));
    EXPECT_EQ(account.FishesCount()[FishQuality::Good], 1);
}

TEST_F(FishingStateTest, RemovingAFishSavesWhetherOrNotItWasHeld) {
    auto kept = Fish(1, Config::FishQuality::Good);
    player->GetFish(kept, false, false);
    saves = 0;
    // This fish was never held, so the list stays as it is, but the call asks for a save all the
    // same. With the real removal that makes two.
    player->RemoveFish(Fish(9, Config::FishQuality::Good));
    EXPECT_EQ(player->Fishes().size(), 1u);
    player->RemoveFish(kept);
    EXPECT_TRUE(player->Fishes().empty());
    EXPECT_EQ(saves, 2);
}

TEST_F(FishingStateTest, FishCoinsAreAddedRoundedUp) {
    // From an empty purse 2.1 is booked as 3, and a whole 4 then brings it to 7.
    player->AddFishCoin(2.1f);
    EXPECT_FLOAT_EQ(player->FishCoin(), 3);
    player->AddFishCoin(4);
    EXPECT_FLOAT_EQ(player->FishCoin(), 7);
}

TEST_F(FishingStateTest, TheLakePearlIsMadeOnceFromTheFirstLevel) {
    player->SetLakePearl();
    const auto pearl = player->LakePearl();
    ASSERT_NE(pearl, nullptr);
    EXPECT_EQ(pearl->Lv(), 0);
    EXPECT_GT(pearl->Capacity(), 0);
    // A second call must keep the pearl that is there: a new one would lose whatever the first had
    // gathered. Comparing the pointers shows it is the same object.
    player->SetLakePearl();
    EXPECT_EQ(player->LakePearl(), pearl);
}

}  // namespace
