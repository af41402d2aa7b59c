// The account's achievements over a small achievement table of their own: making the held states at
// start-up, reaching them as the statistics rise, chains, announcements and the trophy levels.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/AchieveData.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/AchieveLogic.h"
#include "tests/game/core/GeneralInfoTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Config::AchieveType;
using Config::FishQuality;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// The click chain 1 -> 2 -> 3; money 4; the fish achievements 5 and 7 and the Halvoran fish 6; the box
// achievements 8 (whose successor has no row) and 9. Levels at 8, 10 and 100 trophies.
const char* kAchieves = R"({"BaseItemList": [
    {"Id": 1, "Name": "初窥门径", "TrophyCount": 5, "AchieveType": "ClickCount", "Count": 10, "HasNext": true, "NextAchieveId": 2},
    {"Id": 2, "Name": "勤修不辍", "TrophyCount": 5, "AchieveType": "ClickCount", "Count": 20, "HasNext": true, "NextAchieveId": 3},
    {"Id": 3, "Name": "闻鸡起舞", "TrophyCount": 5, "AchieveType": "ClickCount", "Count": 1000},
    {"Id": 4, "Name": "小有积蓄", "TrophyCount": 1, "AchieveType": "GotMoney", "Value": 1000},
    {"Id": 5, "Name": "初试垂钓", "TrophyCount": 3, "AchieveType": "GotFish", "Count": 2},
    {"Id": 6, "Name": "仙鱼入篓", "TrophyCount": 4, "AchieveType": "GotHalvoranFish", "Count": 1},
    {"Id": 7, "Name": "渔获满篓", "TrophyCount": 1, "AchieveType": "GotFish", "Count": 3},
    {"Id": 8, "Name": "开箱有喜", "TrophyCount": 1, "AchieveType": "OpenBox", "Count": 1, "HasNext": true, "NextAchieveId": 99},
    {"Id": 9, "Name": "宝光盈室", "TrophyCount": 2, "AchieveType": "OpenBox", "Count": 5}],
  "LvDatas": [{"Id": 11, "TrophyCount": 8, "UnlockTalent": [63], "UnlockEquip": [50]},
              {"Id": 12, "TrophyCount": 10, "UnlockEquip": [51], "UnlockSuperEquip": [9]},
              {"Id": 13, "TrophyCount": 100, "UnlockTalent": [71]}]})";

std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<AchieveLogic>>& achieves) {
    std::vector<int32_t> ids;
    // A null entry becomes -1, so the tests can also see where nulls stand in the list.
    for (const auto& a : achieves) ids.push_back(a ? a->Id() : -1);
    return ids;
}

class AchieveLogicTest : public GeneralInfoTest {
protected:
    void SetUp() override {
        GeneralInfoTest::SetUp();
        // The store is shared between tests; tables left from another one would add achievements
        // to this account.
        Config::ConfigStore::Clear();
        std::vector<std::string> errors;
        auto table =
            Config::ConfigLoader::LoadTable(Config::ConfigSchema::Game(), Config::ConfigType::AchieveConfig,
                                            kAchieves, "AchieveConfig", errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        Config::ConfigStore::Register(Config::ConfigType::AchieveConfig, table);
        // Put in place before the tests call InitAchieve, which works from the table just
        // registered.
        GameQueryContext::Install();
        // Listens from before the first InitAchieve, so an announcement made at start-up would be
        // caught as well.
        announced.Listen({"AchieveTipEnqueueData"});
    }
    void TearDown() override {
        Config::ConfigStore::Clear();
        GeneralInfoTest::TearDown();
    }

    // Skips null entries and gives nullptr for an id not held. The record owns the state, but
    // since the list holds shared pointers, a result stays valid when the list grows.
    AchieveLogic* Held(int32_t id) {
        for (const auto& a : record->Achieves())
            if (a && a->Id() == id) return a.get();
        return nullptr;
    }

    // The ids of the rows announced, in order.
    std::vector<int32_t> Announced() const {
        std::vector<int32_t> ids;
        for (const auto& row : announced) ids.push_back(row->Id);
        return ids;
    }

    game_test_support::MessageSpy<std::shared_ptr<Config::AchieveData>> announced;
};

TEST_F(AchieveLogicTest, StartUpHoldsEveryChainHeadOnceInTableOrder) {
    record->InitAchieve();
    // The nine rows give seven states: 2 and 3 are successors and come in when the achievement
    // before them is reached.
    EXPECT_EQ(IdsOf(record->Achieves()), (std::vector<int32_t>{1, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Held(4)->Type(), AchieveType::GotMoney);
    EXPECT_DOUBLE_EQ(Held(4)->Value(), 1000);
    EXPECT_EQ(Held(5)->Count(), 2);
    EXPECT_FALSE(Held(5)->HasGotReward());
    // A second start-up finds all heads held and must not add them again.
    record->InitAchieve();
    EXPECT_EQ(record->Achieves().size(), 7u);
    // Making the states does not save by itself.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(AchieveLogicTest, StartUpTakesTheTablesNeedsAndKeepsWhatWasReached) {
    // Holds id 5 with a type and need that differ from its row; after start-up both must be the
    // row's, GotFish and 2.
    auto changed = std::make_shared<AchieveLogic>();
    changed->SetId(5);
    changed->SetType(AchieveType::OpenBox);
    changed->SetCount(99);
    auto reached = std::make_shared<AchieveLogic>();
    reached->SetId(6);
    reached->SetHasGotReward(true);
    auto gone = std::make_shared<AchieveLogic>();
    gone->SetId(42);
    gone->SetCount(50);
    // Covers four kinds of entry: a null, one that differs from its row, one already reached and
    // one whose row is gone.
    record->Achieves() = {nullptr, changed, reached, gone};
    record->InitAchieve();
    // Held entries keep their places, the null included, and the heads not yet held follow in
    // table order.
    EXPECT_EQ(IdsOf(record->Achieves()), (std::vector<int32_t>{-1, 5, 6, 42, 1, 4, 7, 8, 9}));
    EXPECT_EQ(changed->Type(), AchieveType::GotFish);
    EXPECT_EQ(changed->Count(), 2);
    EXPECT_EQ(reached->Type(), AchieveType::GotHalvoranFish);
    EXPECT_TRUE(reached->HasGotReward());
    // A state whose row is gone keeps its stored need.
    EXPECT_EQ(gone->Count(), 50);
    // Achievement 6 was already reached before start-up, so the 4 trophies of its row are not
    // granted again.
    EXPECT_EQ(record->TrophyCount(), 0);
}

TEST_F(AchieveLogicTest, StartUpCheckReachesChainsWithoutAnnouncing) {
    // 25 clicks meet the needs of 10 and 20 but not the 1000 of achievement 3, so start-up opens
    // the successors and stops at the third.
    record->SetClickCount(25);
    record->InitAchieve();
    EXPECT_TRUE(Held(1)->HasGotReward());
    EXPECT_TRUE(Held(2)->HasGotReward());
    EXPECT_FALSE(Held(3)->HasGotReward());
    EXPECT_EQ(record->TrophyCount(), 10);
    EXPECT_TRUE(announced.empty());
    // 5 + 5 trophies pass level 11 at 8 and exactly meet level 12 at 10, so both are taken.
    EXPECT_EQ(record->FinishAchieve(), (std::vector<int32_t>{11, 12}));
}

TEST_F(AchieveLogicTest, ReachingDuringPlayAnnouncesAndOpensTheSuccessor) {
    record->InitAchieve();
    record->AddClickCount(9);
    EXPECT_FALSE(Held(1)->HasGotReward());
    // A count need is met by an equal count.
    record->AddClickCount(1);
    EXPECT_TRUE(Held(1)->HasGotReward());
    EXPECT_EQ(Announced(), (std::vector<int32_t>{1}));
    // Achievement 2 was not in the list at start-up; reaching 1 added it, still open, as 10 clicks
    // are short of its 20.
    ASSERT_NE(Held(2), nullptr);
    EXPECT_FALSE(Held(2)->HasGotReward());
    EXPECT_EQ(Saves(), 1) << "the record is saved with the new successor";
    EXPECT_EQ(record->TrophyCount(), 5);
    // Reached once: later raises give nothing more.
    record->AddClickCount(1);
    EXPECT_EQ(record->TrophyCount(), 5);
}

TEST_F(AchieveLogicTest, AChainWhoseNeedsAreMetIsCompletedInOneRaiseStepByStep) {
    record->InitAchieve();
    record->AddClickCount(1000);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{1, 2, 3}));
    // Successors are appended as they open, so 2 and 3 stand after the heads and not beside 1.
    EXPECT_EQ(IdsOf(record->Achieves()), (std::vector<int32_t>{1, 4, 5, 6, 7, 8, 9, 2, 3}));
    EXPECT_EQ(record->TrophyCount(), 15);
    // One save for each successor opened, 2 and 3. Reaching 3 opens none and saves nothing.
    EXPECT_EQ(Saves(), 2);
}

TEST_F(AchieveLogicTest, AValueNeedIsMetWithinOne) {
    record->InitAchieve();
    // 999 is exactly one short of 1000 and does not count. Half more makes 999.5, less than one
    // short, and that is enough.
    record->AddGotMoney(999);
    EXPECT_FALSE(Held(4)->HasGotReward());
    record->AddGotMoney(0.5f);
    EXPECT_TRUE(Held(4)->HasGotReward());
    EXPECT_EQ(Announced(), (std::vector<int32_t>{4}));
}

TEST_F(AchieveLogicTest, AHalvoranFishRaisesBothFishAchievements) {
    record->InitAchieve();
    // The first fish brings the total to 1, below the need of 2 for achievement 5.
    record->AddFish(FishQuality::Good);
    EXPECT_TRUE(announced.empty());
    // Counts as the second fish and as the first Halvoran one, so it meets 5 and 6 in one call,
    // the general achievement announced first.
    record->AddFish(FishQuality::Halvoran);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{5, 6}));
    EXPECT_FALSE(Held(7)->HasGotReward());
    // The third fish meets the need of 3 of achievement 7: 3 + 4 + 1 = 8 trophies in all.
    record->AddFish(FishQuality::Normal);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(record->TrophyCount(), 8);
}

TEST_F(AchieveLogicTest, OneRaiseReachesEveryAchievementOfItsTypeInListOrder) {
    record->InitAchieve();
    // Five boxes meet both needs, 1 and 5; the check must go on through the list after its first
    // hit.
    record->AddUseBoxCount(5);
    EXPECT_EQ(Announced(), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(record->TrophyCount(), 3);
    // Achievement 8's successor has no row: its chain ends.
    EXPECT_EQ(record->Achieves().size(), 7u);
    // Without a successor to open there is nothing to save, though two achievements were reached.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(AchieveLogicTest, TrophiesCrossingTwoLevelsUnlockBothInTableOrder) {
    // Seven trophies are one short of the first level. The levels are checked inside GetTrophy, so
    // this test needs no achievements.
    record->GetTrophy(7);
    EXPECT_TRUE(record->FinishAchieve().empty());
    record->GetTrophy(3);
    EXPECT_EQ(record->FinishAchieve(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(record->UnlockTalent(), (std::vector<int32_t>{63}));
    // Holds the ids of both levels one after the other, 50 from level 11 and 51 from level 12.
    EXPECT_EQ(record->UnlockEquip(), (std::vector<int32_t>{50, 51}));
    EXPECT_EQ(record->UnlockSuperEquip(), (std::vector<int32_t>{9}));
    // Reached levels are taken once.
    record->UnlockEquip().clear();
    // The equipment list was emptied just before, so a level granted a second time would show. At
    // 11 trophies both needs are still met, and only the record of finished levels holds them
    // back.
    record->GetTrophy(1);
    EXPECT_EQ(record->FinishAchieve(), (std::vector<int32_t>{11, 12}));
    EXPECT_TRUE(record->UnlockEquip().empty());
}

TEST_F(AchieveLogicTest, AStateWithoutItsRowIsReachedButGrantsNothing) {
    auto gone = std::make_shared<AchieveLogic>();
    gone->SetId(42);
    gone->SetType(AchieveType::ClickCount);
    gone->SetCount(3);
    // Set without InitAchieve, so this state is the only one and the clicks reach nothing from the
    // table.
    record->Achieves() = {gone};
    record->AddClickCount(3);
    // Reaching goes by the state's own type and need of 3, while trophies and announcement come
    // from the row, which id 42 does not have.
    EXPECT_TRUE(gone->HasGotReward());
    EXPECT_EQ(record->TrophyCount(), 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(AchieveLogicTest, StateRoundTripsWithItsNeedsAndReachedFlag) {
    auto achieve = std::make_shared<AchieveLogic>();
    achieve->SetId(4);
    // Differs from the type in the row of id 4, GotMoney, so the check below shows that reading a
    // save brings back the stored type and not the table's.
    achieve->SetType(AchieveType::CostMoneyInShop);
    achieve->SetCount(7);
    achieve->SetValue(1500.5);
    achieve->SetHasGotReward(true);
    record->Achieves() = {achieve};
    std::string error;
    std::vector<std::uint8_t> bytes = engine::save::Write(record, &error);
    // An empty result means the write failed, and error then says why.
    ASSERT_FALSE(bytes.empty()) << error;
    std::shared_ptr<GeneralInfoLogic> back = engine::save::Read<GeneralInfoLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Achieves().size(), 1u);
    // Refers into back, which has to stay alive for the checks that follow.
    const AchieveLogic& a = *back->Achieves()[0];
    EXPECT_EQ(a.Id(), 4);
    EXPECT_EQ(a.Type(), AchieveType::CostMoneyInShop);
    EXPECT_EQ(a.Count(), 7);
    EXPECT_DOUBLE_EQ(a.Value(), 1500.5);
    EXPECT_TRUE(a.HasGotReward());
}

// Uses no fixture, as the rule depends on the type alone and needs neither an account nor a table.
TEST(AchieveLogicRule, CountingTypesCompareWithCountTheOthersWithValue) {
    // These four are compared through Value, which can hold fractions; the number printed on a
    // failure tells which type was wrong.
    for (AchieveType t :
         {AchieveType::GotMoney, AchieveType::TotalLife, AchieveType::Details, AchieveType::CostMoneyInShop})
        EXPECT_FALSE(AchieveLogic::IsIntValue(t)) << static_cast<int>(t);
    for (AchieveType t : {AchieveType::ClickCount, AchieveType::OpenBox, AchieveType::GotEquip,
                          AchieveType::HarvestHerb, AchieveType::FurnaceCount, AchieveType::UseRenown,
                          AchieveType::NormalBuilding, AchieveType::GotFish, AchieveType::GotHalvoranFish})
        EXPECT_TRUE(AchieveLogic::IsIntValue(t)) << static_cast<int>(t);
}

}  // namespace
