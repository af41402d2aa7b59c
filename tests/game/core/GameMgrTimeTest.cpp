/*
 * Checks how the game manager handles time: its speed factor, the pause state, the festival table,
 * the daily resets and the touches read in each frame. A test sets up the player, the fixture's
 * clock `now` or the input queue, steps the manager, then reads back the player's fields or counts
 * the messages sent. Running() comes before the frames that are expected to do work. The GameMgr
 * and ArcheryPanel flags are static and queued touches stay down until released, so cases restore
 * or release them before the next one starts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "game/archery/ArcheryPanel.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/core/GameMgrTestFixture.h"

namespace Halvoran {
namespace {

using GameMgrTimeTest = GameMgrTest;

// A base at or below 0.01 gives 0.01 and is not doubled, so 0 with 5 left yields 0.01 rather than
// 0.02. Above that the base doubles while the time left is positive: 1.5 with 3 left gives 3, and
// 2 with -1 left stays 2.
TEST_F(GameMgrTimeTest, SpeedIsTheBaseDoubledWhileSpeedUpTimeRemainsAndNeverBelowAHundredth) {
    struct Case {
        const char* name;
        float base;
        float speedUpLeft;
        float expected;
    };
    const Case cases[] = {
        {"plain", 1, 0, 1},
        {"speed-up doubles", 1.5f, 3, 3},
        {"speed-up ran out", 1.5f, 0, 1.5f},
        {"negative speed-up time is none", 2, -1, 2},
        {"zero base, not doubled", 0, 5, 0.01f},
        {"exactly a hundredth, not doubled", 0.01f, 5, 0.01f},
        {"negative base", -3, 0, 0.01f},
        {"just above a hundredth doubles", 0.02f, 1, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->ChangeSpeedUp(c.base);
        player->SetSpeedUpLeftTime(c.speedUpLeft);
        EXPECT_FLOAT_EQ(mgr->CurSpeedUp(), c.expected);
    }
}

// The time left belongs to the player, so with no current player there is nothing to double by and
// the base must come back unchanged instead of a null being followed.
TEST_F(GameMgrTimeTest, SpeedWithoutAPlayerIsTheBase) {
    PlayerLogic::SetCurrent(nullptr);
    mgr->SetCurSpeedUp(2);
    EXPECT_FLOAT_EQ(mgr->CurSpeedUp(), 2);
}

TEST_F(GameMgrTimeTest, PauseSwitchIsNotACountAndTheClockAloneLeavesTheRestAlone) {
    struct Step {
        const char* name;
        int call;  // 0 pause, 1 resume, 2 clock to Pause, 3 InitTime
        TimeState state;
        bool dontTrigger;
        bool practice;
    };
    // The rows run in order on one manager and each starts from the state the last one left. Two
    // pauses followed by one resume must end at Normal; a counter would still stand at 1 and keep
    // the game paused.
    const Step steps[] = {
        {"pause", 0, TimeState::Pause, true, false},
        {"pause again", 0, TimeState::Pause, true, false},
        {"one resume undoes both", 1, TimeState::Normal, false, true},
        {"the clock alone", 2, TimeState::Pause, false, true},
        {"init time", 3, TimeState::Normal, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        switch (s.call) {
            case 0:
                mgr->ChangeTimePauseState(true);
                break;
            case 1:
                mgr->ChangeTimePauseState(false);
                break;
            case 2:
                // Sets only the clock. Random events stay allowed and practice gain stays on,
                // unlike after ChangeTimePauseState(true), which switches both off.
                mgr->ChangeTimeState(TimeState::Pause);
                break;
            default:
                // The row before left the clock at Pause, so Normal here shows that InitTime
                // really changes it.
                mgr->InitTime();
                break;
        }
        EXPECT_EQ(mgr->GetTimeState(), s.state);
        EXPECT_EQ(RandEventMgr::Instance()->DontTriggerEvent(), s.dontTrigger);
        EXPECT_EQ(mgr->CanGetPracticeInc(), s.practice);
    }
}

TEST_F(GameMgrTimeTest, FormsReachTheManagerThroughTheInstalledInterface) {
    // Compares addresses: callers of the interface must reach this very manager, so a pause made
    // through it shows on `mgr`.
    EXPECT_EQ(&IGameMgr::Current(), mgr);
    IGameMgr::Current().ChangeTimePauseState(true);
    EXPECT_EQ(mgr->GetTimeState(), TimeState::Pause);
}

// Both ends are exclusive: midnight on 3 June 2022 and midnight on 22 June 2022 are closed, while
// one second inside either end is open. The year counts too, so a June date in 2024 is closed.
TEST_F(GameMgrTimeTest, DragonBoatWindowIsOpenStrictlyBetweenItsDates) {
    struct Case {
        const char* name;
        engine::DateTime at;
        bool open;
    };
    const Case cases[] = {
        {"at the start", engine::DateTime(2022, 6, 3), false},
        {"a second later", engine::DateTime(2022, 6, 3, 0, 0, 1), true},
        {"a second before the end", engine::DateTime(2022, 6, 21, 23, 59, 59), true},
        {"at the end", engine::DateTime(2022, 6, 22), false},
        {"another year", engine::DateTime(2024, 6, 10), false},
    };
    // Refreshing only updates a table that InitIsInFestivalTimeDic has built; called earlier it
    // must add no entries.
    mgr->RefreshFestivalTime();
    EXPECT_TRUE(mgr->IsInFestivalTimeDic().empty()) << "nothing before the table is built";
    mgr->InitIsInFestivalTimeDic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.at;
        // The table stores the result of the last refresh, so each change of `now` needs one
        // before the flag is read. The rows go closed, open, open, closed, which checks the switch
        // in both directions.
        mgr->RefreshFestivalTime();
        EXPECT_EQ(mgr->IsInFestivalTimeDic()[FestivalType::FesDragonBoat], c.open);
    }
}

// The per-day counters against their stamp: a new calendar date resets them, a stamp in the future
// never does.
TEST_F(GameMgrTimeTest, DayResetRunsOncePerNewCalendarDate) {
    struct Case {
        const char* name;
        engine::DateTime stamp;
        bool reset;
    };
    // The rows are laid around a clock standing on 15 March 2024. The row a month back would be
    // missed by comparing only the day of the month, and the future row would wrongly reset if any
    // differing date counted.
    const Case cases[] = {
        {"same day, earlier", engine::DateTime(2024, 3, 15, 1), false},
        {"yesterday", engine::DateTime(2024, 3, 14, 23), true},
        {"a month ago, same day of the month", engine::DateTime(2024, 2, 15, 12), true},
        {"in the future, another day", engine::DateTime(2024, 3, 16, 8), false},
        {"never stamped", engine::DateTime::MinValue(), true},
    };
    using Config::BFLevelType;
    using Config::CardPackType;
    // The card-battle day and the advert day, each spent: two streaks, no free pack, no adverts, no packs.
    auto spend = [&] {
        // Every value that a reset restores is set to something else here, so a reset that fails
        // to happen cannot pass unnoticed.
        player->SetLeftWatchExpAdCountCurDay(2);
        for (BFLevelType level :
             {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High, BFLevelType::SBBattle})
            player->DaySuccessiveCountDic()[level] = 2;
        player->SetHasGetFreeCardPackDaily(true);
        player->SetLeftDailyCanGetFreeCardCountByAd(0);
        player->LeftLimitBuyCountDic()[CardPackType::ChaoQunJueLun] = 0;
        player->LeftLimitBuyCountDic()[CardPackType::DaQianShiJie] = 0;
    };
    // Gives the expected values for both outcomes. The SBBattle streak and the DaQianShiJie pack
    // count are the same in both, because the daily reset must leave them alone.
    auto expectReset = [&](bool reset) {
        EXPECT_EQ(player->LeftWatchExpAdCountCurDay(), reset ? 10 : 2);
        for (BFLevelType level : {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High})
            EXPECT_EQ(player->DaySuccessiveCountDic()[level], reset ? 0 : 2);
        EXPECT_EQ(player->DaySuccessiveCountDic()[BFLevelType::SBBattle], 2) << "not a daily streak";
        EXPECT_EQ(player->HasGetFreeCardPackDaily(), !reset);
        EXPECT_EQ(player->LeftDailyCanGetFreeCardCountByAd(), reset ? 3 : 0);
        EXPECT_EQ(player->LeftLimitBuyCountDic()[CardPackType::ChaoQunJueLun], reset ? 3 : 0);
        EXPECT_EQ(player->LeftLimitBuyCountDic()[CardPackType::DaQianShiJie], 0);
    };
    Running();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The advert day and the card-battle day have separate stamps. Both get the same value so
        // that one expected result serves for the two resets.
        player->SetLastWatchExpAdTime(c.stamp);
        player->SetLastRefreshWinCountTime(c.stamp);
        spend();
        mgr->FrameStep();
        expectReset(c.reset);
        // A reset moves the stamp to the current time, which is what stops the next frame from
        // resetting again. Without a reset the stamp is left as it was, even when it lies in the
        // future.
        EXPECT_EQ(player->LastWatchExpAdTime(), c.reset ? now : c.stamp);
        EXPECT_EQ(player->LastRefreshWinCountTime(), c.reset ? now : c.stamp);
        // Spends everything again but leaves the stamps alone, so the second frame is judged by
        // what the first one stored.
        spend();
        mgr->FrameStep();
        SCOPED_TRACE("a second frame of the same date resets nothing");
        expectReset(false);
    }
}

TEST_F(GameMgrTimeTest, NewDateOfTheClockTellsTheMainWindowOnce) {
    Running();
    // Runs on the starting date and must send no message, since the count of 1 below covers all
    // three frames.
    mgr->FrameStep();
    now = now.AddDays(31);  // another month, the same day of the month
    mgr->FrameStep();
    mgr->FrameStep();
    EXPECT_EQ(Count("MainWndRefreshFesDBEnter"), 1);
    // The frame that sees the new date stores it as the previous time, so the third frame finds no
    // change.
    EXPECT_EQ(mgr->PreTime(), now);
}

TEST_F(GameMgrTimeTest, FrameStepDoesNothingOutsideARunningMainScene) {
    struct Case {
        const char* name;
        bool inited;
        bool loaded;
    };
    // These are the three combinations of the flags in which a frame must do nothing. The
    // remaining one, inited with IsLoaded false, is the running state.
    const Case cases[] = {{"not inited", false, false}, {"loading", true, true}, {"both", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMgr::Inited = c.inited;
        GameMgr::IsLoaded = c.loaded;
        // A stamp of MinValue would cause a reset in a running frame, so the unchanged count and
        // stamp show that the frame was skipped.
        player->SetLastWatchExpAdTime(engine::DateTime::MinValue());
        player->SetLeftWatchExpAdCountCurDay(2);
        engine::InputQueue::PushPointerDown({10, 10}, 0);
        Frames(1);
        EXPECT_EQ(player->LeftWatchExpAdCountCurDay(), 2);
        EXPECT_EQ(player->LastWatchExpAdTime(), engine::DateTime::MinValue());
        EXPECT_EQ(Count("PlayerStatusWndPracticeClick"), 0);
        // Lifts the touch so that the next case begins with a new press and not a held one.
        engine::InputQueue::PushPointerUp({10, 10}, 0);
        Frames(1);
    }
}

TEST_F(GameMgrTimeTest, AtMostFourBeginningTouchesAFrameBecomePracticeClicks) {
    struct Case {
        int touches;
        int clicks;
    };
    // The fifth touch is dropped and not put off: the next frame, with all five still held, sends
    // no click either.
    const Case cases[] = {{1, 1}, {4, 4}, {5, 4}};
    Running();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        messages.clear();
        for (int i = 0; i < c.touches; ++i) engine::InputQueue::PushPointerDown({10.0f * i, 20}, i);
        Frames(1);
        EXPECT_EQ(Count("PlayerStatusWndPracticeClick"), c.clicks);
        EXPECT_EQ(Count("ArcheryPanelShootAni"), 0) << "no archery game runs";
        messages.clear();
        Frames(1);
        EXPECT_EQ(Count("PlayerStatusWndPracticeClick"), 0) << "held touches are not new clicks";
        // Each pointer is released under its own id; one left down would not count as beginning in
        // the next case.
        for (int i = 0; i < c.touches; ++i) engine::InputQueue::PushPointerUp({10.0f * i, 20}, i);
        Frames(1);
    }
}

TEST_F(GameMgrTimeTest, TouchesShootOnlyWhileAnArcheryGameRunsWithTargetsLeft) {
    struct Case {
        const char* name;
        bool inArchery;
        int aimCount;
        bool shot;
        bool backKeyRead;
    };
    // With 7 targets hit a touch still shoots, with 8 the game is over. The back key is ignored
    // only while shooting is possible and is read again after the last target.
    const Case cases[] = {
        {"no game", false, 0, false, true},
        {"in the game", true, 7, true, true},
        {"every target hit", true, 8, false, true},
    };
    Running();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ArcheryPanel::IsInArchery = c.inArchery;
        ArcheryPanel::AimCount = c.aimCount;
        int backs = 0;
        // Installed anew for each case, so that a back press is counted in that case's own
        // `backs`.
        mgr->SetExitGameAction([&] { ++backs; });
        engine::InputQueue::PushPointerDown({5, 5}, 0);
        engine::InputQueue::PushKeyDown(engine::KeyCode::Escape);
        Frames(1);
        EXPECT_EQ(Count("ArcheryPanelShootAni"), c.shot ? 1 : 0);
        EXPECT_EQ(backs, c.backKeyRead ? 1 : 0);
        engine::InputQueue::PushPointerUp({5, 5}, 0);
        engine::InputQueue::PushKeyUp(engine::KeyCode::Escape);
        Frames(1);
        mgr->ResetPreCanExitGameState(false, true);
    }
    // These statics outlive the test, and a game left running would change how later tests see
    // touches and the back key.
    ArcheryPanel::IsInArchery = false;
    ArcheryPanel::AimCount = 0;
}

}  // namespace
}  // namespace Halvoran
