/*
 * Checks what facility levels do to a sect and its player: the mission reserve, the shop refresh,
 * the member counts and the price of the secret area. Init() ties a facility to a player and
 * applies the effect of its level, SetLevel() applies it again on each call, and Upgrade() also
 * takes a build point. Effects appear as values on the player or sect, or as posted messages,
 * which the tests count before and after. The later tests spread a grade's build points over four
 * facilities, where the order in the list stands for the type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/SectFacilityData.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPara.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"
#include "tests/game/sect/SectTestFixture.h"

using namespace Halvoran;
using Config::SectFacilityType;
using Config::SectLv;

namespace {

// Fixture with a current player whose sect starts without facilities; a test adds the ones it
// needs.
class SectFacilityTest : public SectTest {
protected:
    // A facility of the current player's sect, bound in normal mode.
    std::shared_ptr<SectFacilityLogic> Bound(SectFacilityType type, int level) {
        // The facility joins the sect's list before Init(), which applies its level at once. No
        // player is passed, as normal mode takes the current one.
        auto facility = std::make_shared<SectFacilityLogic>(level, type);
        player->SectLogic()->SectFacilities().push_back(facility);
        facility->Init(type, level, false, nullptr);
        return facility;
    }

    void SetUp() override {
        SectTest::SetUp();
        player = PlayerInSect(SectLv::Three);
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(SectFacilityTest, TheLevelSetterClampsAppliesAndRaisesOnce) {
    auto hall = Bound(SectFacilityType::SectMissionHall, 1);
    struct Case {
        int set, stored;
    };
    // 7 is cut to 4, and 0 and -3 are raised to 1. The -3 case sets a facility that is already at
    // 1, and the event is still raised: an unchanged level is not skipped.
    for (Case c : {Case{7, 4}, Case{0, 1}, Case{-3, 1}, Case{3, 3}, Case{4, 4}}) {
        std::vector<int> raised;
        // Messages pile up over the whole test, so the check compares with the count before the
        // call.
        int before = SectPosted("MissionWndRefreshMissionByType");
        hall->OnLevel.AddListener([&](int lv) { raised.push_back(lv); });
        hall->SetLevel(c.set);
        EXPECT_EQ(hall->Level(), c.stored) << c.set;
        EXPECT_EQ(raised, std::vector<int>{c.stored}) << c.set;
        EXPECT_EQ(SectPosted("MissionWndRefreshMissionByType"), before + 1) << "the effect applies each time";
        // The listener holds references to locals of this round and has to go before they do.
        hall->OnLevel.RemoveAllListeners();
    }
}

TEST_F(SectFacilityTest, TheMissionHallSetsTheReserveOfItsLevel) {
    auto hall = Bound(SectFacilityType::SectMissionHall, 1);
    EXPECT_EQ(player->SectMissionReserve(), 2);
    for (int level = 1; level <= 4; ++level) {
        hall->SetLevel(level);
        // Level 1 has the plain base of 2, stated here as a number. The reserve over the four
        // levels is 2, 3, 4 and 6.
        int expected = level == 1 ? 2 : ConfigDataMgr::GetSectMissionCountByScretLv(level);
        EXPECT_EQ(player->SectMissionReserve(), expected) << level;
    }
    // The shipped grades add 1, 1 and 2 below levels 2, 3 and 4.
    EXPECT_EQ(player->SectMissionReserve(), 6);
    const auto& last = sectMessages.back();
    ASSERT_EQ(last.first, "MissionWndRefreshMissionByType");
    // The message carries its mission type in a std::any, and the cast throws if the sender posts
    // another type.
    EXPECT_EQ(std::any_cast<Config::MissionType>(last.second), Config::MissionType::Sect);
}

TEST_F(SectFacilityTest, TheTreasurePavilionRefreshesTheSectShopAndTheSecretAreaDoesNothing) {
    // Binding alone applies the effect, so one refresh is posted without a level change.
    Bound(SectFacilityType::SectTreasurePavilion, 2);
    EXPECT_EQ(SectPosted("ShopPanelLogicRefreshShopItem"), 1);
    std::size_t before = sectMessages.size();
    Bound(SectFacilityType::SectSecretArea, 3);
    EXPECT_EQ(sectMessages.size(), before);
}

TEST_F(SectFacilityTest, TheHallRollsTheMemberCountsOfItsLevelAndRedrawsTheHoldersAFrameLater) {
    SectLogic& sect = *player->SectLogic();
    auto hall = Bound(SectFacilityType::SectHall, 4);
    ASSERT_EQ(sect.SectPositionCountDic().size(), 5u);
    // The range is 9 for each level above the first, plus 15 to 20: 27 + 15 = 42 up to 27 + 20 =
    // 47 at level 4.
    int waimen = sect.SectPositionCountDic()[Config::SectPosition::Waimen];
    EXPECT_GE(waimen, 42);
    EXPECT_LE(waimen, 47);
    EXPECT_TRUE(sect.SectPositionLogics().empty()) << "the holders wait one frame";
    Frames(2);
    EXPECT_EQ(sect.SectPositionLogics().size(), 8u);
}

TEST_F(SectFacilityTest, BindingTakesTheRowsTextsAndTheFirstGradesEffect) {
    auto row = ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType::SectMissionHall);
    ASSERT_TRUE(row);
    auto hall = Bound(SectFacilityType::SectMissionHall, 3);
    EXPECT_EQ(hall->Title(), row->Title);
    EXPECT_EQ(hall->EffectType(), Config::GradeEffectType::AddSectMissionReserve);
    // The effect text comes from the first grade although the facility is at 3, while the level's
    // name below follows the level.
    EXPECT_EQ(hall->EffectDesc(), row->GradeConfigs.front().Description) << "whatever the level";
    EXPECT_EQ(hall->LevelDesc(), *SectFacilityLogic::GetLevelName(3));
    EXPECT_FALSE(hall->Name().empty());
    EXPECT_EQ(hall->Player(), player);
}

TEST_F(SectFacilityTest, OldSaveModeBindsTheGivenLifeAndNormalModeTheCurrentOne) {
    auto other = std::make_shared<PlayerLogic>();
    // Both players share one sect, so the reserve is what tells which of them the effect reached.
    other->SetSectLogic(player->SectLogic());
    // A value the level 2 effect would overwrite if it reached the current player.
    player->SetSectMissionReserve(9);
    auto hall = std::make_shared<SectFacilityLogic>(2, SectFacilityType::SectMissionHall);
    hall->Init(SectFacilityType::SectMissionHall, 2, true, other);
    EXPECT_EQ(hall->Player(), other);
    EXPECT_EQ(other->SectMissionReserve(), ConfigDataMgr::GetSectMissionCountByScretLv(2));
    EXPECT_EQ(player->SectMissionReserve(), 9);
    // In normal mode the player passed in is ignored and the current one is bound.
    hall->Init(SectFacilityType::SectMissionHall, 2, false, other);
    EXPECT_EQ(hall->Player(), player);
}

TEST_F(SectFacilityTest, UpgradeAtTheTopStillTakesABuildPoint) {
    auto hall = Bound(SectFacilityType::SectSecretArea, 3);
    SectLogic& sect = *player->SectLogic();
    sect.SetSectBuildPoints(2);
    std::vector<int> points;
    // Added after the pool is filled, so it records the two spendings and not the set-up.
    sect.OnBuildPoints.AddListener([&](int p) { points.push_back(p); });
    hall->Upgrade();
    EXPECT_EQ(hall->Level(), 4);
    // The level is already 4 and stays there, but the call takes a point all the same: the pool
    // goes 2, 1, 0. A caller who wants to keep the point has to check the level first.
    hall->Upgrade();
    EXPECT_EQ(hall->Level(), 4);
    EXPECT_EQ(sect.SectBuildPoints(), 0);
    EXPECT_EQ(points, (std::vector<int>{1, 0}));
}

TEST_F(SectFacilityTest, TheSecretAreaCostFollowsTheFourthFacility) {
    SectLogic& sect = *player->SectLogic();
    EXPECT_DOUBLE_EQ(sect.GetEnterSectetAreaCost(), 1000) << "no facilities";
    GiveFacilities(sect, {1, 1, 1});
    EXPECT_DOUBLE_EQ(sect.GetEnterSectetAreaCost(), 1000) << "three facilities";
    // The price is read from the fourth entry, the secret area, whose level 3 makes it 9000. With
    // fewer than four entries it falls back to 1000.
    GiveFacilities(sect, {1, 1, 1, 3});
    EXPECT_DOUBLE_EQ(sect.GetEnterSectetAreaCost(), 9000);
    EXPECT_EQ(sect.GetSectFacilityInfoByType(SectFacilityType::SectTreasurePavilion),
              sect.SectFacilities()[2]);
    // The lookup goes by place in the list, so a list too short for the type gives null.
    GiveFacilities(sect, {1, 1});
    EXPECT_EQ(sect.GetSectFacilityInfoByType(SectFacilityType::SectSecretArea), nullptr);
}

TEST_F(SectFacilityTest, FewerThanFourFacilitiesAreNotBound) {
    SectLogic& sect = *player->SectLogic();
    // Three facilities are not bound in part: the whole list is left without a player.
    GiveFacilities(sect, {2, 2, 2});
    sect.InitSectFacilitiesLogic(false, nullptr);
    for (const auto& f : sect.SectFacilities()) EXPECT_EQ(f->Player(), nullptr);
    GiveFacilities(sect, {2, 2, 2, 2});
    sect.InitSectFacilitiesLogic(false, nullptr);
    for (const auto& f : sect.SectFacilities()) EXPECT_EQ(f->Player(), player);
}

TEST_F(SectFacilityTest, TheOldRecordClampsItsLevelAndNamesItWhateverTheArgument) {
    SectFacilityPara para;
    // The level is cut from 9 to 4 on the way in, and the setter below applies the lower bound in
    // the same way.
    para.Init(2, 9);
    EXPECT_EQ(para.Id(), 2);
    EXPECT_EQ(para.Level(), 4);
    // The argument is ignored; the name is that of the record's own level.
    EXPECT_EQ(para.SetFacilityLvTxt(1), *SectFacilityLogic::GetLevelName(4));
    para.SetLevel(0);
    EXPECT_EQ(para.Level(), 1);
    // Names end at level 4. Beyond it the optional is empty, so it must be checked before it is
    // read.
    EXPECT_FALSE(SectFacilityLogic::GetLevelName(5).has_value());
}

// ---------------------------------------------------------------- build-point distribution

struct SpreadCase {
    SectLv lv;
    // The level the hall ends on, one above the number of promotions and at most 4.
    int hall;
    std::vector<int> sortedOthers;  // empty: random, only bounded by the hall
};

// Runs the spreading test for each grade, on the fixture above.
class SectSpreadCases : public SectFacilityTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SectSpreadCases, SpendsEveryPointAndKeepsTheOthersAtMostTheHall) {
    const SpreadCase& c = GetParam();
    // The grade's number is the count of promotions so far: 0 for Five up to 4 for One.
    const int n = static_cast<int>(c.lv);
    // The spread is random for some grades, so it is repeated from fresh level 1 facilities.
    for (int round = 0; round < 25; ++round) {
        SectLogic& sect = *player->SectLogic();
        sect.SetSectLv(c.lv);
        GiveFacilities(sect, {1, 1, 1, 1});
        sect.InitSectFacilitiesLogic(false, nullptr);
        sect.GetSectBuildPointBySectLvAndSetFacilityLv(c.lv, Config::SectPosition::Waimen);
        std::vector<int> levels = Levels(sect);
        EXPECT_EQ(sect.SectBuildPoints(), 0);
        EXPECT_EQ(levels[0], c.hall);
        std::vector<int> others(levels.begin() + 1, levels.end());
        std::sort(others.begin(), others.end());
        if (!c.sortedOthers.empty()) {
            EXPECT_EQ(others, c.sortedOthers);
        }
        for (int l : others) EXPECT_LE(l, c.hall);
        if (n > 0) {
            // Each promotion gives 3 points, the hall takes up to 3 of them, and the others start
            // at 1 each. For Three that is 3 + 6 - 2 = 7, for One 3 + 12 - 3 = 12.
            EXPECT_EQ(others[0] + others[1] + others[2], 3 + 3 * n - std::min(n, 3));
        }
        // The member counts are those of the hall's final level.
        int waimen = sect.SectPositionCountDic()[Config::SectPosition::Waimen];
        // The same range as in the hall test; a hall at 3 gives 33 to 38. A roll left from a lower
        // hall level would mostly fall below it.
        EXPECT_GE(waimen, 9 * (c.hall - 1) + 15);
        EXPECT_LE(waimen, 9 * (c.hall - 1) + 20);
    }
}

// Three grades leave no choice. Four has 2 points for three facilities that may not pass 2, so two
// of them rise; One has 9, which fills all three to 4.
INSTANTIATE_TEST_SUITE_P(Levels, SectSpreadCases,
                         ::testing::Values(SpreadCase{SectLv::Five, 1, {1, 1, 1}},
                                           SpreadCase{SectLv::Four, 2, {1, 2, 2}},
                                           SpreadCase{SectLv::Three, 3, {}}, SpreadCase{SectLv::Two, 4, {}},
                                           SpreadCase{SectLv::One, 4, {4, 4, 4}}));

TEST_F(SectFacilityTest, TheDistributionWithoutAHallLogsAndKeepsThePoints) {
    SectLogic& sect = *player->SectLogic();
    engine::LogCapture log;
    // Two stands for three promotions, so 9 points are put into the pool before the missing hall
    // stops the spreading.
    sect.GetSectBuildPointBySectLvAndSetFacilityLv(SectLv::Two, Config::SectPosition::Waimen);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "SectLogic: no sect hall to spread the build points over"));
    EXPECT_EQ(sect.SectBuildPoints(), 9);
}

TEST_F(SectFacilityTest, CreatingFacilitiesAppendsOnePerTableRowInTableOrder) {
    SectLogic& sect = *player->SectLogic();
    sect.SectFacilitiesTakeEffect(false, nullptr);
    ASSERT_EQ(static_cast<int>(sect.SectFacilities().size()), ConfigDataMgr::GetSectFacilityCount());
    for (int i = 0; i < 4; ++i) {
        // The type must equal the place in the list, because lookups by type go by index.
        EXPECT_EQ(sect.SectFacilities()[i]->Type(), static_cast<SectFacilityType>(i));
        EXPECT_EQ(sect.SectFacilities()[i]->Level(), 1);
    }
}

}  // namespace
