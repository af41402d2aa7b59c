/*
 * Runs the year clock with fixed frame lengths and checks how many years and short ticks pass.
 * Years are read from the player's total life time, short ticks from the fall of the mission
 * refresh time. At normal speed a year takes two seconds and a short tick one. The clock runs as a
 * coroutine group, which a test must stop before it starts another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/BattleMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/YearClock.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"

namespace Halvoran {
namespace {

using ::LifeTest;

class YearClockTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        GameMgrHooks::Reset();
        GameMgrHooks::networkNow = [this] { return now; };
        mgr = GameMgr::Instance();
        player = MakeCurrentPlayer();
        // The limit and the life time are far larger than the few years a test lets pass, so the
        // life cannot run out by itself and shut the gate.
        player->SetLifeTimeLimit(1e9);
        player->SetLifeTime(1e6);
        player->SetCurRefreshMissionTime(600);
        mgr->InitTime();
        GameMgr::Inited = true;
        GameMgr::IsLoaded = false;
    }
    void TearDown() override {
        // The coroutines are stopped first, because they work on the player and on state that the
        // base fixture takes down.
        CoroutineManager::StopAllCo();
        LifeTest::TearDown();
    }

    double Years() const { return player->TotalLifeTime() - startYears; }
    // The refresh time starts at 600 and loses one per short tick, so 596 left means four ticks.
    float ShortTicks() const { return 600 - player->CurRefreshMissionTime(); }

    void Start() {
        startYears = player->TotalLifeTime();
        YearClock::Start();
    }

    double startYears = 0;
    GameMgr* mgr = nullptr;
    std::shared_ptr<PlayerLogic> player;
    engine::DateTime now{2024, 3, 15, 12};
};

TEST_F(YearClockTest, AYearEveryTwoSecondsAndAShortTickEverySecond) {
    Start();
    // 41 frames make 4.1 seconds: years at 2 and 4, short ticks at 1, 2, 3 and 4. The extra frame
    // keeps rounding from missing the last tick.
    engine::FrameLoop::Run(41, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 2);
    EXPECT_FLOAT_EQ(ShortTicks(), 4);
}

TEST_F(YearClockTest, SpeedUpTimeDoublesTheClockAndRunsDown) {
    player->SetSpeedUpLeftTime(10);
    Start();
    // 1.05 real seconds count as 2.1 on the doubled clock, which gives one year and two short
    // ticks. The speed-up itself runs down in real seconds, from 10 to 9.
    engine::FrameLoop::Run(21, 0.05);
    EXPECT_DOUBLE_EQ(Years(), 1) << "a year a second";
    EXPECT_FLOAT_EQ(ShortTicks(), 2) << "a short tick every half second";
    EXPECT_FLOAT_EQ(player->SpeedUpLeftTime(), 9);
}

TEST_F(YearClockTest, TheEngineTimeScaleDoesNotChangeTheClock) {
    engine::Time::SetTimeScale(0);
    Start();
    engine::FrameLoop::Run(21, 0.1);
    engine::Time::SetTimeScale(1);
    EXPECT_DOUBLE_EQ(Years(), 1);
}

TEST_F(YearClockTest, NothingChangesWhileTheGateIsShut) {
    enum class Shut { Paused, NotInited, Loading, Battle, LifeSpent };
    const std::vector<std::pair<const char*, Shut>> cases = {
        {"time paused", Shut::Paused}, {"before Inited", Shut::NotInited}, {"while loading", Shut::Loading},
        {"in battle", Shut::Battle},   {"life spent", Shut::LifeSpent},
    };
    for (const auto& [name, shut] : cases) {
        // Each pass opens the whole gate again, so just the one condition set in the switch can
        // hold the clock.
        mgr->InitTime();
        GameMgr::Inited = true;
        GameMgr::IsLoaded = false;
        BattleMgr::Instance()->SetIsInBattle(false);
        player->SetLifeTime(1e6);
        switch (shut) {
            case Shut::Paused:
                mgr->ChangeTimeState(TimeState::Pause);
                break;
            case Shut::NotInited:
                GameMgr::Inited = false;
                break;
            case Shut::Loading:
                GameMgr::IsLoaded = true;
                break;
            case Shut::Battle:
                BattleMgr::Instance()->SetIsInBattle(true);
                break;
            case Shut::LifeSpent:
                player->SetLifeTime(0);
                break;
        }
        const double lived = player->TotalLifeTime();
        Start();
        // With the gate open, 2.5 seconds would give a year and two short ticks.
        engine::FrameLoop::Run(25, 0.1);
        EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived) << name;
        EXPECT_FLOAT_EQ(ShortTicks(), 0) << name;
        // Without this, the clock of this pass would keep running beside the one started in the
        // next.
        CoroutineManager::StopAll(YearClock::kGroup);
    }
}

TEST_F(YearClockTest, ASkippedTickIsNotMadeUpLater) {
    mgr->ChangeTimeState(TimeState::Pause);
    Start();
    // The tick due at 2 seconds falls into the pause and is lost. The clock then stands at 3.5
    // seconds after the next ten frames and at 4.5 after the last ten, past the tick at 4.
    engine::FrameLoop::Run(25, 0.1);
    mgr->ChangeTimeState(TimeState::Normal);
    engine::FrameLoop::Run(10, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 0) << "the paused ticks are gone; the next one is at 4 seconds";
    engine::FrameLoop::Run(10, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 1);
}

// Speed 0 runs the clock at a hundredth; a speed-up then applies to the year already under way, not only
// after the long wait the hundredth would have set.
TEST_F(YearClockTest, ASpeedUpAfterSpeedZeroStartsTheYearsAgainAtOnce) {
    Start();
    mgr->ChangeSpeedUp(0);
    // Three seconds at a hundredth move the clock by 0.03. At double speed 1.1 seconds add 2.2,
    // which passes the first year and two short ticks; one more second brings it to about 4.23 and
    // the second year.
    engine::FrameLoop::Run(30, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 0);
    EXPECT_FLOAT_EQ(ShortTicks(), 0);
    mgr->ChangeSpeedUp(2);
    engine::FrameLoop::Run(11, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 1) << "what was left of the first year, at twice the speed";
    EXPECT_FLOAT_EQ(ShortTicks(), 2);
    engine::FrameLoop::Run(10, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 2) << "then a year a second";
}

TEST_F(YearClockTest, TheClocksStopWithTheirGroup) {
    Start();
    engine::FrameLoop::Run(21, 0.1);
    CoroutineManager::StopAll(YearClock::kGroup);
    engine::FrameLoop::Run(40, 0.1);
    EXPECT_DOUBLE_EQ(Years(), 1);
}

}  // namespace
}  // namespace Halvoran
