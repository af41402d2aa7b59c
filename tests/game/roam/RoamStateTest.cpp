// The roam state the player keeps: points, chances and their yearly return, found duel events, the
// buildings of a trip and what survives a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/RoamBuildingData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "tests/game/player/LifeTestFixture.h"

using namespace Halvoran;

TEST_F(LifeTest, RoamPointsStayWithinZeroToFour) {
    PlayerLogic p;
    std::vector<int> seen;
    // The listener sees five values for five sets, with 4 twice in a row, so the signal is raised
    // even when the stored value stays the same.
    p.OnRoamPoints.AddListener([&](int v) { seen.push_back(v); });
    struct Case {
        int set, stored;
    } cases[] = {{4, 4}, {7, 4}, {-3, 0}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        p.SetRoamPoints(c.set);
        EXPECT_EQ(p.RoamPoints(), c.stored) << "set " << c.set;
    }
    // The signal carries what is stored.
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 0, 2, 0}));
    // A negative cost refills up to the cap.
    p.SetRoamPoints(3);
    // Subtracting a cost of -2 from 3 asks for 5, which is stored as 4.
    p.SetRoamPoints(p.RoamPoints() - (-2));
    EXPECT_EQ(p.RoamPoints(), 4);
}

TEST_F(LifeTest, RoamChancesComeBackEveryFiveHundredYears) {
    // The limit lives in the shared general info and not in the player. It is set to 3 so that the
    // long span below ends exactly at the limit.
    GeneralInfoLogic::Instance()->SetCanRoamTimeLimit(3);
    PlayerLogic p;
    p.SetCanRoamTime(0);
    ASSERT_TRUE(p.IsInCanRoamTimeCD());
    // After 499 single years the cool-down has run from 500 to 1 and nothing is granted yet. The
    // next year grants one chance and starts again from 500.
    for (int i = 0; i < 499; ++i) p.RefreshRoamRelativeCD(1);
    EXPECT_EQ(p.CanRoamTime(), 0);
    EXPECT_FLOAT_EQ(p.CanRoamTimeCD(), 1);
    p.RefreshRoamRelativeCD(1);
    EXPECT_EQ(p.CanRoamTime(), 1);
    EXPECT_FLOAT_EQ(p.CanRoamTimeCD(), 500);

    // A long offline span brings whole chances at once, then the cool-down runs over the same span.
    p.SetCanRoamTime(0);
    p.SetCanRoamTimeCD(500);
    // 1200 / 500 brings two whole chances, and the cool-down of 500 running out within the same
    // 1200 years brings the third.
    p.RefreshRoamRelativeCD(1200);
    EXPECT_EQ(p.CanRoamTime(), 3);
    // At the limit the cool-down stops and starts over.
    EXPECT_FALSE(p.IsInCanRoamTimeCD());
    EXPECT_FLOAT_EQ(p.CanRoamTimeCD(), 500);
    // At the limit, time that passes is not saved up: 600 more years add no chance.
    p.RefreshRoamRelativeCD(600);
    EXPECT_EQ(p.CanRoamTime(), 3);
}

TEST_F(LifeTest, FoundDuelEventsAreKeptOnceAndStartOverPastTen) {
    PlayerLogic p;
    for (int id = 1; id <= 10; ++id) p.AddFoundApoEvent(id);
    p.AddFoundApoEvent(4);
    EXPECT_EQ(p.FoundApoEvent().size(), 10u);
    // The eleventh different id empties the list and is not kept itself, so the count goes from 10
    // to 0 and not to 1.
    p.AddFoundApoEvent(11);
    EXPECT_TRUE(p.FoundApoEvent().empty());
}

TEST_F(LifeTest, AdTimesCountPerTypeAndDebugLineNamesThem) {
    PlayerLogic p;
    // The capture has to exist before the first debug call, since it is what the checks below
    // read.
    engine::LogCapture log;
    p.DebugShowAdTimes();
    EXPECT_FALSE(log.Contains("AdType")) << "no counts, no line";
    p.AddAdTimes(ADType::RoamPoints);
    p.AddAdTimes(ADType::RoamPoints);
    p.AddAdTimes(ADType::SpeedUp);
    EXPECT_EQ(p.ShowAdTimes()[ADType::RoamPoints], 2);
    EXPECT_EQ(p.ShowAdTimes()[ADType::SpeedUp], 1);
    p.DebugShowAdTimes();
    EXPECT_TRUE(log.Contains("\nAdType : RoamPoints\nCount : 2"));
    EXPECT_TRUE(log.Contains("\nAdType : SpeedUp\nCount : 1"));
}

TEST_F(LifeTest, CoolDownSettersEndBelowOneAndStartOver) {
    PlayerLogic p;
    p.SetIsFindSectCd(true);
    p.SetFindSectCdLimit(80);
    // A value below 1 counts as finished, so 0.5 clears the flag and puts the cool-down back to
    // its limit of 80, ready for the next start.
    p.SetFindSectCd(0.5f);
    EXPECT_FALSE(p.IsFindSectCd());
    EXPECT_FLOAT_EQ(p.FindSectCd(), 80);
    p.SetIsSacrificeCd(true);
    p.SetSacrificeCd(5);
    EXPECT_TRUE(p.IsSacrificeCd());
    // The same rule with no limit set by the test: 5 keeps running, while 0 ends it and returns
    // the value to 100.
    p.SetSacrificeCd(0);
    EXPECT_FALSE(p.IsSacrificeCd());
    EXPECT_FLOAT_EQ(p.SacrificeCd(), 100);
}

TEST_F(LifeTest, BuildingNamesDrawAllButTheLastFrontName) {
    Config::RoamBuildingData row;
    row.Id = 3;
    row.Name = "古遗迹";
    row.Type = Config::RoamBuildType::Scene;
    row.Consume = 2;
    EXPECT_EQ(RoamBuildingLogic::GetBuildingName(nullptr), "");
    EXPECT_EQ(RoamBuildingLogic::GetBuildingName(&row), "古遗迹");
    row.FrontName = {"荒古"};
    // A single front name is still used, although it is also the last one. Leaving out the last
    // applies from two names on.
    EXPECT_EQ(RoamBuildingLogic::GetBuildingName(&row), "荒古古遗迹");
    row.FrontName = {"荒古", "沉沙", "断崖"};
    // The name is drawn at random, so one draw proves little. If the third name had an equal
    // chance, 200 draws without it would be all but impossible.
    for (int i = 0; i < 200; ++i) EXPECT_NE(RoamBuildingLogic::GetBuildingName(&row), "断崖古遗迹");

    RoamBuildingLogic logic;
    logic.Init(row, RoamType::Normal);
    EXPECT_EQ(logic.Id(), 3);
    EXPECT_EQ(logic.Type(), Config::RoamBuildType::Scene);
    EXPECT_EQ(logic.Consume(), 2);
    EXPECT_FALSE(logic.HasRoamed());
}

TEST_F(LifeTest, TripBuildingsSurviveASave) {
    auto p = std::make_shared<PlayerLogic>();
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<RoamBuildingLogic>();
        b->SetId(i + 1);
        b->SetName("楼" + std::to_string(i));
        b->SetType(Config::RoamBuildType::Heritage);
        b->SetConsume(i);
        // Only the middle building is visited, so a flag that is lost, or given to every building
        // on loading, fails the check.
        b->SetHasRoamed(i == 1);
        p->AddRoamBuilding(b);
    }
    p->SetRoamPoints(2);
    std::string error;
    // Writing and reading share one error text, so a failure on either side is printed by the
    // assertion that follows.
    auto back = engine::save::Read<PlayerLogic>(engine::save::Write(p, &error), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->RoamBuildings().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& b = back->RoamBuildings()[i];
        EXPECT_EQ(b->Id(), i + 1);
        EXPECT_EQ(b->Name(), "楼" + std::to_string(i));
        EXPECT_EQ(b->Type(), Config::RoamBuildType::Heritage);
        EXPECT_EQ(b->Consume(), i);
        EXPECT_EQ(b->HasRoamed(), i == 1);
    }
    EXPECT_EQ(back->RoamPoints(), 2);
    back->ClearRoamBuilding();
    EXPECT_TRUE(back->RoamBuildings().empty());
}
