// The archery game's rules: the swing legs, the gaps between targets, the birds' grades (and the content
// error of too many), the stacking reward pool and when an arrow leaving the field ends the game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ArcheryMisData.h"
#include "config/tables/RushJobData.h"
#include "engine/core/Log.h"
#include "game/archery/ArcheryRules.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MakeReward.h"
#include "tests/game/support/ShippedTables.h"

namespace {

namespace Rules = Halvoran::ArcheryRules;
using Halvoran::Config::ArcheryMisData;
using Halvoran::Config::BirdDataPart;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::RewardType;

TEST(ArcheryRulesTest, EachSwingLegLastsItsAngleOverTheSpeed) {
    struct Case {
        const char* name;
        float z;
        bool toLeft;
        float seconds;
    };
    // The expected times follow from 40 degrees a second: +35 to -35 is 70 degrees, or 1.75 s. An
    // angle above 180 stands for itself less 360, so 350 is -10 and has 25 degrees to go to -35,
    // or 0.625 s. A leg with no way left still lasts 0.1 s, so the duration never drops to zero
    // here.
    const Case cases[] = {
        {"from +35 to -35", 35, false, 1.75f},
        {"from -35 (325) to +35", 325, true, 1.75f},
        {"from 0 to +35", 0, true, 0.875f},
        {"from 0 to -35", 0, false, 0.875f},
        {"from -10 (350) to -35", 350, false, 0.625f},
        {"from -10 given as a negative angle to +35", -10, true, 1.125f},
        {"already at +35: the shortest leg", 35, true, 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Rules::RotateDuration(c.z, c.toLeft, Rules::kRotateSpeed), c.seconds, 1e-4f) << c.name;
}

TEST(ArcheryRulesTest, TargetsCloserThanTheGapOverlap) {
    // The gap is 35: a target 34.9 from the first point overlaps, one at exactly 35 does not.
    const std::vector<engine::Vector2> placed = {{0, 0}, {200, 100}};
    EXPECT_TRUE(Rules::HasOverlap({34.9f, 0}, placed));
    EXPECT_FALSE(Rules::HasOverlap({35, 0}, placed)) << "exactly the gap is no overlap";
    // Far from the first point but about 14 from the second, so the whole list has to be searched
    // and not just its start.
    EXPECT_TRUE(Rules::HasOverlap({210, 110}, placed));
    EXPECT_FALSE(Rules::HasOverlap({100, 50}, placed));
    EXPECT_FALSE(Rules::HasOverlap({0, 0}, {}));
}

TEST(ArcheryRulesTest, BirdSlotsAndTheFieldEdge) {
    EXPECT_EQ(Rules::SunBirdSlot(0).x, -10);
    EXPECT_EQ(Rules::SunBirdSlot(0).y, 531);
    EXPECT_EQ(Rules::SunBirdSlot(7).x, 286);
    EXPECT_EQ(Rules::SunBirdSlot(7).y, -376);
    // Slots run from 0 to 7. An index on either side of that range gets a fallback place with the
    // coordinate 1 instead of a read outside the table.
    EXPECT_EQ(Rules::SunBirdSlot(8).x, 1);
    EXPECT_EQ(Rules::SunBirdSlot(-1).y, 1);
    // The edges at 600 and 1200 still belong to the field on both sides; only a point beyond one
    // of them is out.
    EXPECT_FALSE(Rules::OutOfField({600, -1200}));
    EXPECT_TRUE(Rules::OutOfField({-600.5f, 0}));
    EXPECT_TRUE(Rules::OutOfField({0, 1201}));
}

// Fills only the grade and the count, which is all that the grade rules below depend on.
BirdDataPart Part(ItemQuality q, int count) {
    BirdDataPart part;
    part.BirdQuality = q;
    part.Count = count;
    return part;
}

TEST(ArcheryRulesTest, BirdsTakeTargetIdsPartByPartAndNeverPastEight) {
    ArcheryMisData data;
    data.Birds = {Part(ItemQuality::White, 3), Part(ItemQuality::Blue, 2), Part(ItemQuality::Purple, 3)};
    {
        // The inner block ends this capture before the second one starts, so the clean run and the
        // faulty one are not mixed in one log.
        engine::LogCapture log;
        const auto grades = Rules::BirdGrades(data);
        const std::vector<ItemQuality> expected = {
            ItemQuality::White, ItemQuality::White,  ItemQuality::White,  ItemQuality::Blue,
            ItemQuality::Blue,  ItemQuality::Purple, ItemQuality::Purple, ItemQuality::Purple};
        EXPECT_EQ(grades, expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "ArcheryPanel"), 0);
    }
    data.Birds.push_back(Part(ItemQuality::Red, 2));
    // A negative count adds no birds and takes none away: the total logged is 3 + 2 + 3 + 2 = 10,
    // not 6.
    data.Birds.push_back(Part(ItemQuality::Orange, -4));
    engine::LogCapture log;
    const auto grades = Rules::BirdGrades(data);
    ASSERT_EQ(grades.size(), 8u);
    EXPECT_EQ(grades.back(), ItemQuality::Purple) << "the red birds lie past the targets";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "10 birds"));

    // The result points into data.Birds itself, so it holds only as long as that vector is neither
    // changed nor destroyed. The lookup goes by grade alone and finds the orange part despite its
    // negative count.
    EXPECT_EQ(Rules::PartOfGrade(data, ItemQuality::Blue), &data.Birds[1]);
    EXPECT_EQ(Rules::PartOfGrade(data, ItemQuality::Orange), &data.Birds[4]);
    EXPECT_EQ(Rules::PartOfGrade(ArcheryMisData{}, ItemQuality::White), nullptr);
}

TEST(ArcheryRulesTest, MoneyBoxesAndMaterialsStackOthersJoinThePool) {
    using game_test_support::MakeReward;
    std::vector<std::shared_ptr<Halvoran::RewardLogic>> pool;
    Rules::AddToRewardPool(pool, MakeReward(RewardType::Money, 7));
    Rules::AddToRewardPool(pool, MakeReward(RewardType::Money, 9));
    Rules::AddToRewardPool(pool, MakeReward(RewardType::Exp, 5));
    Rules::AddToRewardPool(pool, MakeReward(RewardType::Exp, 5));
    // A null reward is ignored, which keeps the pool free of null entries; the size of 3 below
    // covers this.
    Rules::AddToRewardPool(pool, nullptr);
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[0]->RewardType(), RewardType::Money);
    // The second reward's own 9 is not used: 7 becomes 8, not 16.
    EXPECT_DOUBLE_EQ(pool[0]->Value(), 8) << "a stack raises the held value by one";
    EXPECT_EQ(pool[1]->RewardType(), RewardType::Exp);
    EXPECT_EQ(pool[2]->RewardType(), RewardType::Exp);

    // A ranged amount is rolled once, when pooled; the grant pays it with its stacks.
    std::vector<std::shared_ptr<Halvoran::RewardLogic>> ranged;
    auto first = MakeReward(RewardType::Money, 0);
    first->SetIsRange(true);
    first->SetMinValue(5);
    first->SetMaxValue(10);
    first->SetValue(6);
    Rules::AddToRewardPool(ranged, first);
    Rules::AddToRewardPool(ranged, MakeReward(RewardType::Money, 9));
    ASSERT_EQ(ranged.size(), 1u);
    EXPECT_FALSE(ranged[0]->IsRange());
    // Once pooled the reward is no longer a range, so its value is not drawn again: the held 6
    // plus one stack gives 7, and the 9 again does not count.
    EXPECT_DOUBLE_EQ(ranged[0]->GetRewardValue(), 7);
}

TEST(ArcheryRulesTest, AnArrowLeavingTheFieldEndsTheGameOnlyOnce) {
    struct Case {
        const char* name;
        bool ending;
        int arrows;
        int hits;
        bool ends;
    };
    // The game ends when no arrows are left or at least eight targets are hit, unless the end has
    // already started. The last case meets both conditions and still answers false, which keeps a
    // late arrow from ending the game twice.
    const Case cases[] = {
        {"arrows and targets left", false, 5, 3, false},
        {"eighth sun hit with arrows left", false, 6, 8, true},
        {"a ninth hit", false, 2, 9, true},
        {"the last arrow gone", false, 0, 7, true},
        {"the end already started", true, 0, 8, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::EndsNow(c.ending, c.arrows, c.hits), c.ends) << c.name;
}

TEST(ArcheryRulesTest, FallingSunBirdsStartAtTheirPlaces) {
    engine::Vector2 pos;
    // Starts at a value that differs from the expected angles, so the checks show that the call
    // wrote it.
    float rot = 1;
    ASSERT_TRUE(Rules::FallSunBirdPlace(0, pos, rot));
    EXPECT_EQ(pos.x, -310);
    EXPECT_EQ(rot, -50);
    ASSERT_TRUE(Rules::FallSunBirdPlace(7, pos, rot));
    EXPECT_EQ(pos.y, -810);
    EXPECT_EQ(rot, -30);
    EXPECT_FALSE(Rules::FallSunBirdPlace(8, pos, rot));
}

// The shipped rush job flies at most eight birds, and each grade it uses has a sun-bird to show.
class ArcheryContentTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
};

TEST_F(ArcheryContentTest, TheRushJobFitsItsTargetsWithASunBirdPerGrade) {
    auto row = Halvoran::ConfigDataMgr::GetRushJobDataByType(Halvoran::Config::RushJobType::Archery);
    ASSERT_NE(row, nullptr);
    int birds = 0;
    for (const BirdDataPart& part : row->archeryMisData.Birds) {
        birds += part.Count;
        // The pet is picked at random, so the test asks only that the grade has one to pick.
        EXPECT_NE(Halvoran::ConfigDataMgr::GetRandSunPetByQua(part.BirdQuality), nullptr)
            << "grade " << static_cast<int>(part.BirdQuality);
    }
    // A row without parts would pass both the loop and the upper bound, so an empty rush job is
    // ruled out separately.
    EXPECT_GT(birds, 0);
    EXPECT_LE(birds, Rules::kRushTargets);
    EXPECT_NE(Halvoran::ConfigDataMgr::GetEquipDataById(104), nullptr) << "the prize";
    EXPECT_FALSE(Halvoran::ConfigDataMgr::GetArcheryUnlockData().empty());
}

}  // namespace
