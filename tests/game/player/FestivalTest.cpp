// The player's festival counts and missions, kept per save slot on the account record: the zongzi
// counters with their unlock rows, the daily draw and binding a slot's data to a loaded life.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "config/tables/DragonBoatFesMissionRewardPart.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "engine/time/DateTime.h"
#include "game/core/FestivalType.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/missions/FesDBMissionProcessPara.h"
#include "game/missions/FesDBMissionType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using MissionRow = std::shared_ptr<Config::DragonBoatFesMissionData>;

// Builds one mission row in memory, so a case controls exactly what the draw can pick. Cases that
// don't look at progress leave the goal at 10 clicks. The makings matter to the draw: in the cases
// below 2 and 3 count as many makings, 0 and 1 as plain.
MissionRow Row(int32_t id, int32_t makings, Config::AchieveType goal = Config::AchieveType::ClickCount,
               int32_t value = 10) {
    auto row = std::make_shared<Config::DragonBoatFesMissionData>();
    row->Id = id;
    row->RewardMakeCount = makings;
    row->MissionsRequires.Type = goal;
    row->MissionsRequires.Value = value;
    return row;
}

// Builds one unlock row. The limit is the zongzi count from which the row is granted, so a limit
// of 5 gives nothing at 4 and is met at 7. The lists are taken by value and moved into the row.
Config::DragonBoatFesMissionRewardPart Unlock(int32_t id, int32_t limit, std::vector<int32_t> talents,
                                              std::vector<int32_t> equips, std::vector<int32_t> superEquips) {
    Config::DragonBoatFesMissionRewardPart part;
    part.Id = id;
    part.CountLimit = limit;
    part.UnlockTalent = std::move(talents);
    part.UnlockEquip = std::move(equips);
    part.UnlockSuperEquip = std::move(superEquips);
    return part;
}

// A fresh account and life in slot 1, with the festival table swapped for rows made per case.
class FestivalTest : public game_test_support::GameTest {
protected:
    // The tables are loaded once for the whole suite, which is why each test has to hand them back
    // as it found them.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        GameTest::SetUp();
        account = std::make_shared<GeneralInfoLogic>();
        // The account must be in place before any player setter runs, because the counts are
        // written through to the account's per-slot maps.
        GeneralInfoLogic::SetInstance(account);
        GameMgrHooks::Reset();
        // The clock reads the fixture's member at each call, so a test moves time just by
        // assigning now. It is set after Reset, which would otherwise come between the test and
        // its clock.
        GameMgrHooks::networkNow = [this] { return now; };
        GameQueryContext::Install();
        config = ConfigDataMgr::GetFesDBMissionConfig();
        ASSERT_NE(config, nullptr);
        // Copies are taken before the lists are cleared. They share the row objects with the
        // table, so tests replace whole lists and never edit a shipped row. MissionCount is not
        // cleared here: a test that depends on the size of the draw sets it itself.
        shippedRows = config->BaseItemList;
        shippedCount = config->MissionCount;
        shippedRewards = config->Rewards;
        config->BaseItemList.clear();
        config->Rewards.clear();
        player = std::make_shared<PlayerLogic>();
        // Slot 1 is the key under which the tests look up this player's data on the account.
        player->SetSaveSymbol(1);
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no table to
        // restore.
        if (config) {
            config->BaseItemList = shippedRows;
            config->MissionCount = shippedCount;
            config->Rewards = shippedRewards;
        }
        // The game manager outlives the test: it leaves no festival behind for the next one.
        if (GameMgr::HasInstance()) GameMgr::Instance()->InitIsInFestivalTimeDic();
        GameTest::TearDown();
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    std::shared_ptr<Config::DragonBoatFesMissionConfig> config;
    engine::DateTime now{2024, 6, 10, 9};
    // The request counter is static and keeps growing from test to test, so its value is noted
    // while the fixture is constructed. AccountSaves then gives only the requests made since,
    // including any made during SetUp.
    int recordSavesAtStart = Halvoran::ProfileMgr::RecordSaveRequests();
    int AccountSaves() const { return Halvoran::ProfileMgr::RecordSaveRequests() - recordSavesAtStart; }

private:
    std::vector<MissionRow> shippedRows;
    int32_t shippedCount = 0;
    std::vector<Config::DragonBoatFesMissionRewardPart> shippedRewards;
};

TEST_F(FestivalTest, ZongziCountsAreKeptPerSlotNeverBelowZero) {
    std::vector<int> raised;
    player->OnGotZongZiCount.AddListener([&](int v) { raised.push_back(v); });
    // A negative count is clamped, not refused: -3 is stored as 0 on the player and on the
    // account, and still raises the event with the clamped value.
    player->SetGotZongZiCount(-3);
    EXPECT_EQ(player->GotZongZiCount(), 0);
    EXPECT_EQ(account->PlayersGotZZCount().at(1), 0);
    player->SetGotMakeZongZiCount(-1);
    EXPECT_EQ(player->GotMakeZongZiCount(), 0);
    player->SetGotMakeZongZiCount(4);
    EXPECT_EQ(account->PlayersGotMakeZZCount().at(1), 4);
    // The single 0 comes from SetGotZongZiCount. The two calls for makings don't raise this event,
    // yet all three setters ask for an account save, the clamped ones too.
    EXPECT_EQ(raised, (std::vector<int>{0}));
    EXPECT_EQ(AccountSaves(), 3);
}

TEST_F(FestivalTest, TheLargestCountOfAnySlotIsKept) {
    // Both orders are tried because a maximum that merely followed the last write would pass when
    // 9 comes last, but would give 5 when 9 comes first.
    for (const bool nineFirst : {false, true}) {
        SCOPED_TRACE(nineFirst);
        // The account is shared by both rounds, so the 9 kept from the first one has to be wiped
        // or the second would prove nothing.
        account->SetMaxSaveGotZZCount(0);
        PlayerLogic five, nine;
        five.SetSaveSymbol(0);
        nine.SetSaveSymbol(2);
        if (nineFirst) nine.SetGotZongZiCount(9);
        five.SetGotZongZiCount(5);
        if (!nineFirst) nine.SetGotZongZiCount(9);
        EXPECT_EQ(account->MaxSaveGotZZCount(), 9);
        EXPECT_EQ(account->PlayersGotZZCount().at(0), 5);
        EXPECT_EQ(account->PlayersGotZZCount().at(2), 9);
    }
}

TEST_F(FestivalTest, EachUnlockRowIsGrantedOnceWhenItsCountIsReached) {
    // With limits 5 and 10, a count of 4 grants nothing, 7 grants row 1 and 12 grants row 2. Going
    // on to 20 passes both limits again but adds nothing, since the ids already granted are kept
    // on the account. The exact list comparisons below would show a talent or equip added twice.
    config->Rewards = {Unlock(1, 5, {70}, {}, {}), Unlock(2, 10, {71}, {80}, {90, 91})};
    player->SetGotZongZiCount(4);
    EXPECT_TRUE(account->HasGotDBRewardId().empty());
    player->SetGotZongZiCount(7);
    EXPECT_EQ(account->HasGotDBRewardId(), (std::vector<int32_t>{1}));
    EXPECT_EQ(account->UnlockTalent(), (std::vector<int32_t>{70}));
    player->SetGotZongZiCount(12);
    player->SetGotZongZiCount(20);
    EXPECT_EQ(account->HasGotDBRewardId(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(account->UnlockTalent(), (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(account->UnlockEquip(), (std::vector<int32_t>{80}));
    EXPECT_EQ(account->UnlockSuperEquip(), (std::vector<int32_t>{90, 91}));
}

TEST_F(FestivalTest, TheDailyDrawKeepsAtMostOneMissionOfManyMakings) {
    struct Case {
        const char* name;
        std::vector<MissionRow> rows;
        int32_t missionCount;
        std::size_t drawn;
    };
    // In the first case rows 3, 4 and 5 are plain, so even if rows 1 and 2 both come up, one can
    // give way to a plain row and the day still has three. In the second, two rows can fill only
    // two of three places. In the third, one row of many makings stays and the other two drop out,
    // leaving 1.
    const Case cases[] = {
        {"enough plain rows", {Row(1, 2), Row(2, 2), Row(3, 1), Row(4, 0), Row(5, 1)}, 3, 3},
        {"fewer rows than missions", {Row(1, 1), Row(2, 0)}, 3, 2},
        // No spare row is left to take the place of the second and third: the day is short of them.
        {"only rows of many makings", {Row(1, 2), Row(2, 3), Row(3, 2)}, 3, 1},
        {"no rows", {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->BaseItemList = c.rows;
        config->MissionCount = c.missionCount;
        // The size must hold on every draw, whichever rows come out, so each case is drawn twenty
        // times.
        for (int round = 0; round < 20; ++round) {
            player->CreateOrRefreshDBMissionDaily();
            ASSERT_EQ(player->FesDBMission().size(), c.drawn);
        }
        // The vectors hold shared pointers, so equality means that the account and the player hold
        // the very same mission objects. Progress made on one is thus seen by the other.
        EXPECT_EQ(account->PlayersFesDBMission().at(1), player->FesDBMission());
        EXPECT_EQ(account->PlayersFesDBMisRefreshTimeDic().at(1), now);
        EXPECT_EQ(player->FesDBMisLastRefreshTime(), now);
    }
}

TEST_F(FestivalTest, ASlotWithoutFestivalDataGetsItsEntriesAndTodaysMissions) {
    config->BaseItemList = {Row(1, 1), Row(2, 1), Row(3, 0)};
    config->MissionCount = 2;
    // The account has no entry for slot 1 yet. The lookups with at below throw on a missing key,
    // so they check that the entries were made as well as what they hold.
    player->InitFesDBRelative();
    EXPECT_EQ(account->PlayersGotZZCount().at(1), 0);
    EXPECT_EQ(account->PlayersGotMakeZZCount().at(1), 0);
    EXPECT_EQ(player->FesDBMission().size(), 2u);
    EXPECT_EQ(account->PlayersFesDBMission().at(1), player->FesDBMission());
    EXPECT_EQ(player->FesDBMisLastRefreshTime(), now);
    EXPECT_EQ(account->PlayersFesDBMisRefreshTimeDic().at(1), now);
    EXPECT_GT(AccountSaves(), 0);
}

TEST_F(FestivalTest, ASlotWithFestivalDataBindsItWithoutADraw) {
    config->BaseItemList = {Row(1, 1), Row(2, 1), Row(3, 0)};
    config->MissionCount = 3;
    config->Rewards = {Unlock(1, 5, {70}, {}, {})};
    // One held mission against a mission count of 3: a draw would change both the size and the
    // object, so it could not go unnoticed.
    const std::vector<std::shared_ptr<FesDBMissionItemLogic>> held = {
        std::make_shared<FesDBMissionItemLogic>()};
    // This is the day before the fixture's clock, yet binding keeps the missions and their time.
    // Drawing again for a new day is the work of RefreshFesDailyMission, not of InitFesDBRelative.
    const engine::DateTime drawn{2024, 6, 9, 22};
    // The counts are written straight into the maps, past the player's setters, so no unlock or
    // maximum has been worked out before the binding.
    account->PlayersGotZZCount()[1] = 7;
    account->PlayersGotMakeZZCount()[1] = 2;
    account->PlayersGotZZCount()[0] = 30;
    account->PlayersFesDBMission()[1] = held;
    account->PlayersFesDBMisRefreshTimeDic()[1] = drawn;
    player->InitFesDBRelative();
    EXPECT_EQ(player->GotZongZiCount(), 7);
    EXPECT_EQ(player->GotMakeZongZiCount(), 2);
    EXPECT_EQ(player->FesDBMission(), held);
    EXPECT_EQ(player->FesDBMisLastRefreshTime(), drawn);
    EXPECT_EQ(account->PlayersFesDBMisRefreshTimeDic().at(1), drawn);
    // The maximum is raised from the bound slot's own count. The 30 of slot 0 was put into the map
    // directly and is not picked up by binding slot 1.
    EXPECT_EQ(account->MaxSaveGotZZCount(), 7);
    EXPECT_EQ(account->UnlockTalent(), (std::vector<int32_t>{70})) << "the slot's count reaches its rows";
    EXPECT_EQ(account->PlayersGotZZCount().at(0), 30) << "other slots are left alone";
}

TEST_F(FestivalTest, TheDaysMissionsCarryTheirRowsIdGoalAndMakings) {
    using Config::AchieveType;
    // The ids run from 1 in list order, because the loop below finds a mission's row at index id -
    // 1. Only row 2 has many makings, so all three rows can be drawn together.
    config->BaseItemList = {Row(1, 1, AchieveType::ClickCount, 200), Row(2, 2, AchieveType::GotMoney, 5000),
                            Row(3, 1, AchieveType::GotFish, 3)};
    config->MissionCount = 3;
    player->CreateOrRefreshDBMissionDaily();
    ASSERT_EQ(player->FesDBMission().size(), 3u);
    for (const auto& mission : player->FesDBMission()) {
        SCOPED_TRACE(mission->Id());
        const MissionRow& row = config->BaseItemList.at(static_cast<std::size_t>(mission->Id() - 1));
        EXPECT_EQ(mission->Type(), FesDBMissionTypeOf(row->MissionsRequires.Type));
        EXPECT_EQ(mission->RewardMakeCount(), row->RewardMakeCount);
        EXPECT_DOUBLE_EQ(mission->MissionRequireValue(), row->MissionsRequires.Value);
        EXPECT_FALSE(mission->HasFinished());
    }
    // The loop compares against the same mapping function that it checks, so a wrong pairing could
    // slip through there. These two lines name the expected types outright.
    EXPECT_EQ(FesDBMissionTypeOf(AchieveType::GotMoney), FesDBMissionType::GetCoinCount);
    EXPECT_EQ(FesDBMissionTypeOf(AchieveType::CostMoneyInShop), FesDBMissionType::ShoppingCost);
}

TEST_F(FestivalTest, TheMissionsAreDrawnAgainOnANewDayOrWhenAKeptOneNamesNoRow) {
    config->BaseItemList = {Row(1, 1), Row(2, 1), Row(3, 0)};
    config->MissionCount = 2;
    player->CreateOrRefreshDBMissionDaily();
    // This copy also keeps the old mission objects alive, so a newly drawn mission cannot reuse an
    // old address and look unchanged in the comparison further down.
    const auto first = player->FesDBMission();
    // Later the same day: nothing is drawn.
    now = engine::DateTime{2024, 6, 10, 23};
    player->RefreshFesDailyMission();
    EXPECT_EQ(player->FesDBMission(), first);
    EXPECT_EQ(player->FesDBMisLastRefreshTime(), (engine::DateTime{2024, 6, 10, 9}));
    // The next day: today's missions.
    now = engine::DateTime{2024, 6, 11, 0, 5};
    // Only 15 hours and 5 minutes have passed since the draw at 9:00, so it is the change of
    // calendar day that counts, not a full 24 hours. The objects are compared, not the ids, as the
    // same row may well come up again.
    player->RefreshFesDailyMission();
    EXPECT_NE(player->FesDBMission().front(), first.front());
    EXPECT_EQ(player->FesDBMisLastRefreshTime(), now);
    // A mission kept from before missions knew their row (id 0) is drawn again the same day, with a line.
    player->FesDBMission().front() = std::make_shared<FesDBMissionItemLogic>();
    now = engine::DateTime{2024, 6, 11, 8};
    engine::LogCapture log;
    player->RefreshFesDailyMission();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "names no mission row")) << log.Dump();
    ASSERT_EQ(player->FesDBMission().size(), 2u);
    for (const auto& mission : player->FesDBMission()) EXPECT_NE(mission->Id(), 0);
}

TEST_F(FestivalTest, ProgressCountsOnlyDuringTheFestivalAndOnceThePlayerHasALevel) {
    using Config::AchieveType;
    config->BaseItemList = {Row(1, 2, AchieveType::ClickCount, 10), Row(2, 1, AchieveType::GotMoney, 100)};
    config->MissionCount = 2;
    PlayerLogic::SetCurrent(player);
    player->CreateOrRefreshDBMissionDaily();
    // The order of the draw is not fixed, so the click mission is picked by its row id. Both rows
    // are certain to be drawn, as only one of them has many makings.
    auto clicks =
        player->FesDBMission()[0]->Id() == 1 ? player->FesDBMission()[0] : player->FesDBMission()[1];
    GameMgr& mgr = *GameMgr::Instance();
    struct Case {
        const char* name;
        engine::DateTime at;
        int level;
        double counted;
    };
    // The start itself does not count yet: midnight on 3 June gives 0, and one minute into 22 June
    // is already outside. Inside the window level 0 still blocks the 4 clicks, which level 1 lets
    // through.
    const Case cases[] = {
        {"before the festival", {2022, 6, 2, 12}, 1, 0},
        {"at its very start", {2022, 6, 3}, 1, 0},
        {"inside the window, no level yet", {2022, 6, 10, 12}, 0, 0},
        {"inside the window", {2022, 6, 10, 12}, 1, 4},
        {"after it", {2022, 6, 22, 0, 1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing, so the value read is that case's gain alone. Four clicks
        // stay below the goal of 10, so the mission is still unfinished after the loop.
        clicks->SetMissionProcessValue(0);
        now = c.at;
        // The festival state lives in the manager, so it is reset and then worked out again after
        // the clock has moved. Otherwise a case would be judged by the window of the one before.
        mgr.InitIsInFestivalTimeDic();
        mgr.RefreshFestivalTime();
        player->SetHighLv(c.level);
        player->RefreshFesDBDailyMission(AchieveType::ClickCount, 4);
        EXPECT_DOUBLE_EQ(clicks->MissionProcessValue(), c.counted);
    }
    // Inside the window the account's statistics report: the clicks reach the goal, the mission finishes
    // and grants its makings once; the money mission is left alone.
    now = engine::DateTime{2022, 6, 10, 12};
    // The last case left the clock after the festival, so the state has to be refreshed here. The
    // level of 1 set by that case still holds.
    mgr.RefreshFestivalTime();
    clicks->SetMissionProcessValue(0);
    // Six clicks are short of 10 and twelve reach it, which pays the row's 2 makings. The third
    // report would bring 18, but the value stays at 12 and nothing is paid again.
    account->AddClickCount(6);
    EXPECT_FALSE(clicks->HasFinished());
    account->AddClickCount(6);
    EXPECT_TRUE(clicks->HasFinished());
    EXPECT_EQ(player->GotMakeZongZiCount(), 2);
    account->AddClickCount(6);
    EXPECT_DOUBLE_EQ(clicks->MissionProcessValue(), 12) << "a finished mission counts no further";
    EXPECT_EQ(player->GotMakeZongZiCount(), 2);
    for (const auto& mission : player->FesDBMission()) {
        if (mission != clicks) {
            EXPECT_DOUBLE_EQ(mission->MissionProcessValue(), 0);
        }
    }
}

TEST_F(FestivalTest, AKeptMissionKeepsItsRowThroughASave) {
    config->BaseItemList = {Row(7, 2, Config::AchieveType::HarvestHerb, 5)};
    config->MissionCount = 1;
    player->CreateOrRefreshDBMissionDaily();
    player->FesDBMission()[0]->SetMissionProcessValue(3);
    // The copy goes through the save graph, so a field left out of the save would come back as its
    // default. The row id matters most: without it the next refresh would take the mission for one
    // that names no row and draw again.
    auto copy = engine::save::DeepCopy(player->FesDBMission()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id(), 7);
    EXPECT_EQ(copy->Type(), FesDBMissionType::HarvestHerbCount);
    EXPECT_EQ(copy->RewardMakeCount(), 2);
    EXPECT_DOUBLE_EQ(copy->MissionRequireValue(), 5);
    EXPECT_DOUBLE_EQ(copy->MissionProcessValue(), 3);
}

}  // namespace
}  // namespace Halvoran
