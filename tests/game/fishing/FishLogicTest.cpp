/*
 * Checks how a fish gets its size, value and effect text, what selling, eating and catching change
 * for the player, how fish and the lake pearl come through a save, and the numbers of the tension
 * game. Fish are built from copies of shipped table rows, so a test can fix a size or swap rewards
 * without touching the table; two tests change a shared row itself and put it back. The fixture's
 * tests act on its player and read the outcome from the kept fish, coins, money, toasts or log.
 * The two plain tests call static functions and need neither tables nor player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/SpecialRewardData.h"
#include "config/tables/FishData.h"
#include "config/tables/LakePearlToolData.h"
#include "config/tables/ShopEnums.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/fishing/FishInfo.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/FishingPanel.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/items/ItemTestFixture.h"

using namespace Halvoran;
using Config::FishQuality;

namespace {

// A shipped fish kind with its size fixed: no spread, the average given.
Config::FishData FixedRow(int id, float average) {
    // Dereferencing copies the row, so edits stay out of the table. The id must exist, as the
    // lookup's result is not checked for null.
    Config::FishData row = *ConfigDataMgr::GetFishDataById(id);
    row.AverageSize = average;
    row.DifValue = 0;
    return row;
}

// Finish editing the row before this call: the tests change its id, rewards or buffs first and
// build the fish last.
std::shared_ptr<FishLogic> Made(const Config::FishData& row) {
    auto fish = std::make_shared<FishLogic>();
    fish->Init(row);
    return fish;
}

class FishTest : public ItemTest {};

}  // namespace

TEST(FishSize, OneDecimalRoundedUpAndNeverBelowATenth) {
    struct Case {
        float average, draw, size;
    };
    // The sum is rounded up to one decimal and then held at 0.1 or more: 12 + 0.01 = 12.01 gives
    // 12.1, 2.0 stays as it is, and 0.5 - 3 = -2.5 ends at 0.1.
    for (const Case& c : {Case{1.23f, 0, 1.3f}, Case{0.02f, 0, 0.1f}, Case{2.0f, 0, 2.0f}, Case{12, -4, 8},
                          Case{12, 0.01f, 12.1f}, Case{0.5f, -3, 0.1f}})
        EXPECT_FLOAT_EQ(FishLogic::SizeOf(c.average, c.draw), c.size) << c.average << " + " << c.draw;
}

TEST_F(FishTest, ValueGrowsWithSizeAndQuality) {
    const float e = ConfigDataMgr::GetFishEvaluationByQua(ConfigDataMgr::GetFishDataById(1)->Quality);
    const float average = ConfigDataMgr::GetFishDataById(1)->AverageSize;
    EXPECT_FLOAT_EQ(Made(FixedRow(1, average))->GetEvalutionValue(false), e);
    // Half of the deviation from the average counts: twice the size gives 1 + (2 - 1) / 2 = 1.5,
    // and 0.8 of it gives 1 - 0.2 / 2 = 0.9.
    EXPECT_FLOAT_EQ(Made(FixedRow(1, average * 2))->GetEvalutionValue(false), e * 1.5f);
    EXPECT_FLOAT_EQ(Made(FixedRow(1, average * 0.8f))->GetEvalutionValue(false), e * 0.9f);
    EXPECT_FLOAT_EQ(Made(FixedRow(1, average))->GetEvalutionValue(true), 1);
}

TEST_F(FishTest, AKindGoneFromTheTableIsValuedAtAverageSize) {
    Config::FishData row = FixedRow(8, 200);
    // Without a row for this id there is no average to hold the 200 against, so the size factor
    // counts as 1. The quality still comes from the fish itself.
    row.Id = 9999;
    auto fish = Made(row);
    EXPECT_FLOAT_EQ(fish->GetEvalutionValue(false), ConfigDataMgr::GetFishEvaluationByQua(row.Quality));
}

TEST_F(FishTest, SellingPaysOnceRoundedUpAndSavesAfterTheCoins) {
    auto fish = Made(FixedRow(1, ConfigDataMgr::GetFishDataById(1)->AverageSize * 1.5f));
    player->GetFish(fish, false, false);
    const float value = fish->GetEvalutionValue(false);
    // The request counter is static, so only the difference across the sale means anything.
    const int saves = ProfileMgr::SaveRequests();
    ASSERT_TRUE(FishInfo::SellConfirmed(fish));
    EXPECT_FLOAT_EQ(player->FishCoin(), std::ceil(value));
    EXPECT_EQ(ProfileMgr::SaveRequests() - saves, 1);
    EXPECT_TRUE(player->Fishes().empty());
    // A second confirm of the same view, or a stale one, pays nothing more.
    EXPECT_FALSE(FishInfo::SellConfirmed(fish));
    EXPECT_FLOAT_EQ(player->FishCoin(), std::ceil(value));
}

TEST_F(FishTest, EatingRemovesExactlyThatFishOnceAndGrantsItsEffect) {
    Config::FishData row = FixedRow(1, 12);
    row.Rewards = {Config::RewardData{}};
    row.Rewards[0].RewardType = Config::RewardType::Money;
    row.Rewards[0].Value = 7;
    row.Rewards[0].Rate = 1;
    auto eaten = Made(row);
    // Built from the same row with the same size, so only object identity tells the two apart. A
    // removal by kind or by equal values could take the wrong fish.
    auto twin = Made(row);
    player->GetFish(eaten, false, false);
    player->GetFish(twin, false, false);
    const double money = player->Money();
    ASSERT_TRUE(FishInfo::EatConfirmed(eaten));
    ASSERT_EQ(player->Fishes().size(), 1u);
    EXPECT_EQ(player->Fishes().front(), twin);
    EXPECT_DOUBLE_EQ(player->Money(), money + 7) << "a reward of rate 1 is always granted";
    EXPECT_FALSE(FishInfo::EatConfirmed(eaten));
    EXPECT_DOUBLE_EQ(player->Money(), money + 7);
    EXPECT_EQ(player->Fishes().size(), 1u);
}

TEST_F(FishTest, EffectTextJoinsBuffsThenRewardsOrSaysNoEffect) {
    UseTexts({{FishLogic::kNoEffectKey, "none"}});
    Config::FishData bare = FixedRow(1, 12);
    bare.Rewards.clear();
    bare.Buffs.clear();
    EXPECT_EQ(Made(bare)->GetEffectInfo(), "none");
    Config::FishData rich = FixedRow(5, 40);
    ASSERT_EQ(rich.Buffs.size(), 1u);
    // The first reward is doubled, so one buff and two rewards make three entries, which need two
    // separators between them.
    rich.Rewards.push_back(rich.Rewards.front());
    const std::string text = Made(rich)->GetEffectInfo();
    int commas = 0;
    // Stepping one byte on is enough: in UTF-8 this comma takes three bytes, and its later bytes
    // cannot start another match.
    for (std::size_t at = text.find("，"); at != std::string::npos; at = text.find("，", at + 1)) ++commas;
    EXPECT_EQ(commas, 2) << text;
}

TEST_F(FishTest, ACatchGrantsItsRowsAndToastsOnlyWhenSomethingWasGranted) {
    Config::FishData plain = *ConfigDataMgr::GetFishDataById(1);
    // The silent case rests on shipped data. Should kind 1 ever gain a catch reward or buff, this
    // stops the test before the toast check misleads.
    ASSERT_TRUE(plain.RewardsOnGot.empty() && plain.BuffsOnGot.empty());
    FishLogic::TriggerEffectOnFished(&plain);
    EXPECT_TRUE(ToastTexts().empty());
    auto gifted = ConfigDataMgr::GetFishDataById(6);
    ASSERT_FALSE(gifted->RewardsOnGot.empty());
    FishLogic::TriggerEffectOnFished(gifted.get());
    ASSERT_EQ(ToastTexts().size(), 1u);
    EXPECT_EQ(ToastTexts().front(), gifted->GotDesc);
    // A null row is accepted and adds no toast, so the count stays at the one from kind 6.
    FishLogic::TriggerEffectOnFished(nullptr);
    EXPECT_EQ(ToastTexts().size(), 1u);
}

TEST_F(FishTest, KeptFishStayBestFirstInCatchOrderAndReachTheAccount) {
    auto goodA = Made(FixedRow(4, 25));
    auto goodB = Made(FixedRow(5, 40));
    auto halvoran = Made(FixedRow(6, 45));
    auto normal = Made(FixedRow(1, 12));
    // Caught worst first on purpose. Kind 6 has to move to the front and kind 1 to the end, while
    // goodA stays ahead of goodB because it was caught earlier.
    for (const auto& f : {normal, goodA, halvoran, goodB}) player->GetFish(f, false, true);
    EXPECT_EQ(player->Fishes(), (std::vector<std::shared_ptr<FishLogic>>{halvoran, goodA, goodB, normal}));
    auto& got = GeneralInfoLogic::Instance()->GotFishes();
    for (int id : {1, 4, 5, 6}) EXPECT_NE(std::find(got.begin(), got.end(), id), got.end()) << id;
}

TEST_F(FishTest, AFishComesBackFromTheSaveWithItsSizeAndRewards) {
    auto fish = Made(FixedRow(5, 41.5f));
    auto copy = engine::save::DeepCopy(fish);
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->Size(), 41.5f);
    EXPECT_EQ(copy->FishQuality(), fish->FishQuality());
    EXPECT_EQ(copy->Rewards().size(), fish->Rewards().size());
    EXPECT_EQ(copy->Buffs().size(), fish->Buffs().size());
    EXPECT_EQ(copy->Id(), 5);
}

TEST_F(FishTest, TheLakePearlComesFromLevelZeroAdvancesAndFollowsTheTableAfterALoad) {
    ASSERT_FALSE(player->LakePearl());
    player->SetLakePearl();
    ASSERT_TRUE(player->LakePearl());
    auto row0 = std::dynamic_pointer_cast<Config::LakePearlToolData>(
        ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl, 0));
    EXPECT_EQ(player->LakePearl()->Capacity(), row0->Capacity);
    EXPECT_EQ(player->LakePearl()->BaitCount(), row0->BaitCount);
    auto pearl = player->LakePearl();
    player->SetLakePearl();
    EXPECT_EQ(player->LakePearl(), pearl) << "a second call keeps the pearl";
    // Twenty steps are meant to pass the last level. The check that no row exists for top + 1
    // proves they did, and one more step must then leave the level alone.
    for (int i = 0; i < 20; ++i) pearl->Advance();
    const int top = pearl->Lv();
    EXPECT_FALSE(ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl, top + 1));
    pearl->Advance();
    EXPECT_EQ(pearl->Lv(), top);
    // A table that changed under an old save: the level stays, the copies follow the row.
    auto rowTop = std::dynamic_pointer_cast<Config::LakePearlToolData>(
        ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl, top));
    const int capacity = rowTop->Capacity;
    // The lookup hands out the table's own row, so this edit is what Load sees. The pearl carries
    // its own copy of the capacity, and Load has to refresh it.
    rowTop->Capacity = capacity + 7;
    auto loaded = engine::save::DeepCopy(pearl);
    loaded->Load();
    EXPECT_EQ(loaded->Lv(), top);
    EXPECT_EQ(loaded->Capacity(), capacity + 7);
    // Put the shared row back, or later readers of the table would find a capacity 7 too high.
    rowTop->Capacity = capacity;
}

TEST_F(FishTest, ATalentGiftWithoutWeightsGivesNothingAndSaysSo) {
    auto row = ConfigDataMgr::GetTalentById(FishingPanel::kFishTalent);
    ASSERT_TRUE(row && !row->SpecialRewards.empty());
    auto talent = std::make_shared<TalentItemLogic>();
    // The qualified name calls the base class's Init directly, whatever the derived class declares
    // under that name.
    talent->ItemLogic::Init(*row);
    player->Talents().Add(talent);
    player->SetSpTalentGetFishCount(2.5f);
    FishingPanel::GetFishBySpTalent(FishingPanel::kFishTalent);
    EXPECT_EQ(player->Fishes().size(), 3u) << "a count of 2.5 gives three fish";
    EXPECT_EQ(ToastTexts().size(), 1u);
    // This is a copy, not a reference, so it survives the clear below. The list is restored right
    // after the call, before any check runs.
    const auto saved = row->SpecialRewards.front().GetFishPowerList;
    row->SpecialRewards.front().GetFishPowerList.clear();
    // The capture has to exist before the call whose warning it counts.
    engine::LogCapture log;
    FishingPanel::GetFishBySpTalent(FishingPanel::kFishTalent);
    row->SpecialRewards.front().GetFishPowerList = saved;
    EXPECT_EQ(player->Fishes().size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no fish weights"), 1);
}

TEST(FishingRules, TheTensionGameNumbers) {
    EXPECT_FLOAT_EQ(FishingPanel::FishPowerOf(0), 250);
    EXPECT_FLOAT_EQ(FishingPanel::FishPowerOf(3), 725);
    EXPECT_FLOAT_EQ(FishingPanel::FishPullOf(3), 75);
    EXPECT_FLOAT_EQ(FishingPanel::ReelOf(3, 0), 82.5f);
    // With a fish pull of 75, the reel is 1.1 x 75 = 82.5 at 0 and 2.1 x 75 = 157.5 at 10.
    EXPECT_FLOAT_EQ(FishingPanel::ReelOf(3, 10), 157.5f);
    EXPECT_FLOAT_EQ(FishingPanel::PullOf(0), 27);
    // Three levels take 9 off the pull, from 27 down to 18.
    EXPECT_FLOAT_EQ(FishingPanel::PullOf(3), 18);
    // A distance of exactly 10 from the other value still counts as inside; 10.01 does not.
    EXPECT_TRUE(FishingPanel::InArea(60, 70));
    EXPECT_FALSE(FishingPanel::InArea(59.99f, 70));
    EXPECT_FLOAT_EQ(FishingPanel::ClampStrain(104), 100);
    // The lower end is more than a cut at zero: a small positive strain of 0.5 also drops to 0.
    EXPECT_FLOAT_EQ(FishingPanel::ClampStrain(0.5f), 0);
}
