/*
 * Writes a PlayerLogic to bytes through the save graph, reads it back and compares the copy with
 * what was set on the original. One test covers plain state such as flags, counters, a timestamp
 * and the lists of waiting event nodes. The other covers weather: id, years left and weights
 * travel in the save, while the weather object and the event listeners do not. The copy therefore
 * has no EnvironmentLogic until LoadEnvironment builds one from the saved id, which needs the
 * weather table to be loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigStore.h"
#include "engine/save/SaveGraph.h"
#include "engine/time/DateTime.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/weather/WeatherTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Halvoran;
using Config::WeatherType;

// ConfigStore is shared by the whole process, so the fixture empties it on both sides of a test
// and no rows leak in or out.
class EnvironmentSaveTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Config::ConfigStore::Clear();
        weather_tests::LoadEnvironmentTable();
    }
    void TearDown() override {
        Config::ConfigStore::Clear();
        GameTest::TearDown();
    }

    // Uses EXPECT rather than ASSERT because a fatal assertion cannot return from a function with
    // a result. A failed read can thus come back null, and callers have to check the pointer
    // before using it.
    static std::shared_ptr<PlayerLogic> RoundTrip(const std::shared_ptr<PlayerLogic>& player) {
        std::string error;
        std::vector<std::uint8_t> bytes = engine::save::Write(player, &error);
        EXPECT_FALSE(bytes.empty()) << error;
        std::shared_ptr<PlayerLogic> back = engine::save::Read<PlayerLogic>(bytes, &error);
        EXPECT_TRUE(back) << error;
        return back;
    }
};

TEST_F(EnvironmentSaveTest, LifeFlagsAndPendingEventNodesSurviveASave) {
    auto player = std::make_shared<PlayerLogic>();
    player->SetHasExtraTalent(true);
    player->SetReLifeCount(4);
    player->SetGoodRate(80);
    // GoodRate reads as 0 while no lucky times are left, so the 80 set above is only visible on
    // the copy if this count survives too.
    player->SetGoodRateTimes(6);
    player->SetWatchExpAdCountCurDay(2);
    player->SetLeftWatchExpAdCountCurDay(7);
    const engine::DateTime stamp(2026, 3, 4, 5, 6, 7, engine::DateTime::Kind::Utc);
    player->SetLastWatchExpAdTime(stamp);
    player->SetHasAdBag(true);
    player->SetCanBlockMadTime(2);
    player->GotBowFragIDList() = {3, 1};
    player->SetCastArrorCount(12.5f);
    player->SetOpenBoxCount(9);
    player->SetHasTriggerGreatEvent(true);
    player->SetHasTriggerArchery(true);
    // Stays below 100, because reaching 100 makes the setter start again from 0 and lower the
    // lifetime speed.
    player->SetSpWeatherLifeTimeIncCD(42.5f);
    player->SetHasFinishedArcheryEvent(true);
    player->SetHasShowTriggerGreatEventTip(true);
    player->OccuredNormalEventId() = {"graph-a", "graph-b"};
    player->UntilNodeIds().emplace_back("view-1", "node-1");
    player->AfterNodeIds().emplace_back("view-2", "node-2", 30.0f);
    // The 30 given above comes back as RequireYear; Year is the separate count of years already
    // waited, set here so that the two cannot be confused.
    player->AfterNodeIds().back().Year = 12;
    // The first id needs more than 32 bits, so narrowing it anywhere on the way would change it.
    player->MailGotRewardIds() = {int64_t{1} << 40, 5};
    player->SetIsPayringRole(true);

    auto back = RoundTrip(player);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->HasExtraTalent());
    EXPECT_EQ(back->ReLifeCount(), 4);
    EXPECT_EQ(back->GoodRate(), 80);
    EXPECT_EQ(back->GoodRateTimes(), 6);
    EXPECT_EQ(back->WatchExpAdCountCurDay(), 2);
    EXPECT_EQ(back->LeftWatchExpAdCountCurDay(), 7);
    EXPECT_EQ(back->LastWatchExpAdTime(), stamp);
    // Checked apart from the value, so the test does not depend on equality taking the kind into
    // account.
    EXPECT_EQ(back->LastWatchExpAdTime().kind(), engine::DateTime::Kind::Utc);
    EXPECT_TRUE(back->HasAdBag());
    EXPECT_EQ(back->CanBlockMadTime(), 2);
    EXPECT_EQ(back->GotBowFragIDList(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(back->CastArrorCount(), 12.5f);
    EXPECT_EQ(back->OpenBoxCount(), 9);
    EXPECT_TRUE(back->HasTriggerGreatEvent());
    EXPECT_TRUE(back->HasTriggerArchery());
    EXPECT_EQ(back->SpWeatherLifeTimeIncCD(), 42.5f);
    EXPECT_TRUE(back->HasFinishedArcheryEvent());
    EXPECT_TRUE(back->HasShowTriggerGreatEventTip());
    EXPECT_EQ(back->OccuredNormalEventId(), (std::vector<std::string>{"graph-a", "graph-b"}));
    ASSERT_EQ(back->UntilNodeIds().size(), 1u);
    EXPECT_EQ(back->UntilNodeIds()[0].ViewId, "view-1");
    EXPECT_EQ(back->UntilNodeIds()[0].NodeId, "node-1");
    ASSERT_EQ(back->AfterNodeIds().size(), 1u);
    EXPECT_EQ(back->AfterNodeIds()[0].ViewId, "view-2");
    EXPECT_EQ(back->AfterNodeIds()[0].NodeId, "node-2");
    EXPECT_EQ(back->AfterNodeIds()[0].RequireYear, 30);
    EXPECT_EQ(back->AfterNodeIds()[0].Year, 12) << "the years already waited";
    EXPECT_EQ(back->MailGotRewardIds(), (std::vector<int64_t>{int64_t{1} << 40, 5}));
    EXPECT_TRUE(back->IsPayringRole());
}

TEST_F(EnvironmentSaveTest, WeatherStateIsSavedButTheWeatherObjectIsRebuilt) {
    auto player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    player->EnvPowerList() = {{WeatherType::Rainstorm, 7}, {WeatherType::Sunny, 1}};
    player->SetAimEnvironment(3, false);
    // Has to follow SetAimEnvironment, which gives the new weather its own duration. Weather 3 is
    // not the lasting one, so the 8 is stored as given.
    player->SetEnvDuration(8);
    int luckyCalls = 0;
    player->OnLuckyTimes.AddListener([&](int) { ++luckyCalls; });

    auto back = RoundTrip(player);
    PlayerLogic::SetCurrent(nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->EnvironmentId(), 3);
    EXPECT_EQ(back->EnvDuration(), 8);
    ASSERT_EQ(back->EnvPowerList().size(), 2u);
    EXPECT_EQ(back->EnvPowerList()[0].WeatherType, WeatherType::Rainstorm);
    EXPECT_EQ(back->EnvPowerList()[0].Power, 7);
    EXPECT_EQ(back->EnvPowerList()[1].WeatherType, WeatherType::Sunny);
    EXPECT_EQ(back->EnvironmentLogic(), nullptr) << "not saved";
    // Setting the count raises OnLuckyTimes on the copy, so a listener carried over by the save
    // would push luckyCalls to 1.
    back->SetGoodRateTimes(1);
    EXPECT_EQ(luckyCalls, 0) << "events are not saved";

    // Builds the weather object from the saved id 3 and leaves the 8 years alone instead of
    // rolling a new duration.
    back->LoadEnvironment();
    ASSERT_NE(back->EnvironmentLogic(), nullptr);
    EXPECT_EQ(back->EnvironmentLogic()->Id(), 3);
    EXPECT_EQ(back->EnvDuration(), 8);
}

}  // namespace
