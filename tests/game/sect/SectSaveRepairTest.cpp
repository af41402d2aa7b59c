/*
 * Runs single save migration steps, or a span of them, on a life whose sect facilities are absent,
 * outdated or wrongly shaped, and checks what is left. The fixture keeps a second life current
 * with a mission reserve of 9, so a step that reaches for the current life instead of the one it
 * was given shows up as a wrong owner or a changed reserve. Step 7 spreads build points over the
 * facilities, step 9 rebuilds them from old records, and steps 10 and 12 redo the distribution for
 * certain shapes only. The last tests run several steps in a row to check that later ones leave
 * earlier results alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/SaveMigration.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPara.h"
#include "game/sect/SectLogic.h"
#include "tests/game/sect/SectTestFixture.h"

using namespace Halvoran;
using Config::SectFacilityType;
using Config::SectLv;

namespace {

// A life being migrated while another life is current, as during the slot reads at start-up.
class SectSaveRepairTest : public SectTest {
protected:
    void SetUp() override {
        SectTest::SetUp();
        account = std::make_shared<GeneralInfoLogic>();
        current = MakeCurrentPlayer();
        current->SetSectMissionReserve(9);
    }

    // Current is put back after the sect is built, so the returned life is not the current one
    // when a step runs.
    std::shared_ptr<PlayerLogic> Migrated(SectLv lv) {
        auto player = PlayerInSect(lv, false);
        PlayerLogic::SetCurrent(current);
        return player;
    }

    // The range starts after its lower bound: step 7 is run as 6 to 7, which leaves the
    // neighbouring steps out.
    void RunStep(PlayerLogic& player, int step) { SaveMigration::Run(player, *account, step - 1, step); }

    static std::shared_ptr<SectFacilityPara> OldRecord(int id, int level) {
        auto para = std::make_shared<SectFacilityPara>();
        para->Init(id, level);
        return para;
    }

    static std::vector<SectFacilityType> Types(SectLogic& sect) {
        std::vector<SectFacilityType> types;
        for (const auto& f : sect.SectFacilities()) types.push_back(f->Type());
        return types;
    }

    // The four facilities in table order, every one bound to the migrated life.
    static void ExpectFourBoundTo(SectLogic& sect, const std::shared_ptr<PlayerLogic>& owner) {
        // The order is compared too, since tests read the mission hall by index 1. A failed
        // assertion leaves only this helper, not the calling test.
        ASSERT_EQ(Types(sect),
                  (std::vector<SectFacilityType>{
                      SectFacilityType::SectHall, SectFacilityType::SectMissionHall,
                      SectFacilityType::SectTreasurePavilion, SectFacilityType::SectSecretArea}));
        for (const auto& f : sect.SectFacilities()) EXPECT_EQ(f->Player(), owner);
    }

    // The distribution's outcome for a sect level: all points spent, hall at min(lv + 1, 4), the others at
    // most the hall's level and holding the points the hall did not take.
    static void ExpectDistributed(SectLogic& sect, SectLv lv) {
        // The enum's number runs against its name: Four is 1 and One is 4, as the exact levels
        // expected elsewhere for those two show. A larger number means more points.
        const int n = static_cast<int>(lv);
        std::vector<int> levels = Levels(sect);
        // Stops here on a wrong size, before the indexing below.
        ASSERT_EQ(levels.size(), 4u);
        EXPECT_EQ(sect.SectBuildPoints(), 0);
        EXPECT_EQ(levels[0], std::min(n + 1, 4));
        for (int i = 1; i < 4; ++i) EXPECT_LE(levels[i], levels[0]);
        if (n > 0) {
            // The three start at level 1 and share 3 * n points less the hall's min(n, 3). For
            // Four, n is 1: 3 + 3 - 1 = 5. For One, n is 4: 3 + 12 - 3 = 12, four levels each.
            EXPECT_EQ(levels[1] + levels[2] + levels[3], 3 + 3 * n - std::min(n, 3));
        }
        EXPECT_EQ(sect.SectPositionCountDic().size(), 5u) << "member counts rolled for the hall";
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> current;
};

// ---------------------------------------------------------------- step 7

TEST_F(SectSaveRepairTest, Step7GivesASectWithoutFacilitiesItsFacilitiesPointsAndTimers) {
    auto player = Migrated(SectLv::Four);
    SectLogic& sect = *player->SectLogic();
    // One entry is put in so that an empty map afterwards proves the step cleared it.
    player->HomeAttrs()[Config::HomeBuffType{}] = {1.0f};
    // Taken before the step, so an id left at zero or set from an earlier time fails the check.
    int64_t before = engine::DateTime::Now().Ticks();

    RunStep(*player, 7);

    EXPECT_TRUE(player->HomeAttrs().empty());
    EXPECT_GE(sect.SectId(), before);
    EXPECT_TRUE(sect.IsFirstTriggerSPEvent());
    EXPECT_TRUE(sect.UpGradeStandPointChoosed());
    ExpectFourBoundTo(sect, player);
    ExpectDistributed(sect, SectLv::Four);
    std::vector<int> others = Levels(sect);
    others.erase(others.begin());
    // Sorted because the split among the three is not fixed. Five levels with none above the
    // hall's 2 can only be 1, 2 and 2.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<int>{1, 2, 2}));
    EXPECT_DOUBLE_EQ(sect.DonateConsume()[SectDonateType::Coin], 560);
    EXPECT_DOUBLE_EQ(sect.DonateConsume()[SectDonateType::Qi], 280);
    EXPECT_GE(sect.EventCd(), 40);
    EXPECT_LE(sect.EventCd(), 79);
    EXPECT_GE(sect.SectDetailsIncCd(), 40);
    EXPECT_LE(sect.SectDetailsIncCd(), 80);
    // The reserve follows the mission hall the distribution left.
    EXPECT_EQ(player->SectMissionReserve(),
              ConfigDataMgr::GetSectMissionCountByScretLv(sect.SectFacilities()[1]->Level()));
    EXPECT_EQ(current->SectMissionReserve(), 9) << "the current life is not the one migrated";
}

TEST_F(SectSaveRepairTest, Step7KeepsFacilitiesTheSaveAlreadyHasAndSpreadsThePointsAgain) {
    auto player = Migrated(SectLv::Three);
    SectLogic& sect = *player->SectLogic();
    GiveFacilities(sect, {1, 1, 1, 1});
    // Copies the list of pointers, not the facilities: the step may change their levels, but must
    // not replace the objects.
    auto kept = sect.SectFacilities();

    RunStep(*player, 7);

    EXPECT_EQ(sect.SectFacilities(), kept);
    ExpectDistributed(sect, SectLv::Three);
}

// Clearing the home attributes does not depend on having a sect; the reserve does, and stays at 5.
TEST_F(SectSaveRepairTest, Step7LeavesALifeOutsideASectWithItsReserve) {
    auto player = std::make_shared<PlayerLogic>();
    player->SetSectMissionReserve(5);
    player->HomeAttrs()[Config::HomeBuffType{}] = {1.0f};
    RunStep(*player, 7);
    EXPECT_TRUE(player->HomeAttrs().empty());
    EXPECT_EQ(player->SectMissionReserve(), 5);
}

// ---------------------------------------------------------------- step 9

TEST_F(SectSaveRepairTest, Step9RebuildsFacilitiesFromTheOldRecordsWithTheirLevels) {
    auto player = Migrated(SectLv::Two);
    SectLogic& sect = *player->SectLogic();
    // Each record is a facility type and a level. The third is at 4 while the hall is at 3, so old
    // levels are taken over without the distribution's cap at the hall's level.
    sect.SectFacilityList() = {OldRecord(0, 3), OldRecord(1, 3), OldRecord(2, 4), OldRecord(3, 1)};
    sect.SetSectBuildPoints(2);

    RunStep(*player, 9);

    ExpectFourBoundTo(sect, player);
    EXPECT_EQ(Levels(sect), (std::vector<int>{3, 3, 4, 1}));
    EXPECT_EQ(sect.SectBuildPoints(), 2) << "the old save's points stay unspent";
    EXPECT_EQ(player->SectMissionReserve(), ConfigDataMgr::GetSectMissionCountByScretLv(3));
    EXPECT_EQ(current->SectMissionReserve(), 9);
    for (const auto& f : sect.SectFacilities()) EXPECT_FALSE(f->Name().empty());
}

TEST_F(SectSaveRepairTest, Step9WithoutOldRecordsBuildsLevelOneFacilitiesForTheMigratedLife) {
    auto player = Migrated(SectLv::Two);
    // Starts at 7 so that the 2 expected below can only come from the step.
    player->SetSectMissionReserve(7);
    SectLogic& sect = *player->SectLogic();

    RunStep(*player, 9);

    ExpectFourBoundTo(sect, player);
    EXPECT_EQ(Levels(sect), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(player->SectMissionReserve(), 2);
    EXPECT_EQ(current->SectMissionReserve(), 9);
}

TEST_F(SectSaveRepairTest, Step9DropsAnOldRecordOfNoFacilityTypeWithALine) {
    auto player = Migrated(SectLv::Five);
    SectLogic& sect = *player->SectLogic();
    // The unknown type 7 sits between two valid records, so the one after it must still be built.
    // Types without a record are not filled in: two facilities come out, not four.
    sect.SectFacilityList() = {OldRecord(0, 2), OldRecord(7, 2), OldRecord(1, 1)};
    engine::LogCapture log;

    RunStep(*player, 9);

    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error,
                             "SectLogic: an old facility record has no facility type 7; dropped"));
    EXPECT_EQ(Types(sect),
              (std::vector<SectFacilityType>{SectFacilityType::SectHall, SectFacilityType::SectMissionHall}));
}

TEST_F(SectSaveRepairTest, Step9LeavesASectThatHasFacilities) {
    auto player = Migrated(SectLv::Two);
    SectLogic& sect = *player->SectLogic();
    GiveFacilities(sect, {2, 2, 1, 1});
    // Would lift the hall from 2 to 4 if the step read old records despite the existing
    // facilities.
    sect.SectFacilityList() = {OldRecord(0, 4)};
    RunStep(*player, 9);
    EXPECT_EQ(Levels(sect), (std::vector<int>{2, 2, 1, 1}));
}

// ---------------------------------------------------------------- steps 10 and 12

struct ResetCase {
    // Becomes the test's name suffix, so it must be unique and made of characters googletest
    // accepts there.
    const char* name;
    int step;
    SectLv lv;
    std::vector<int> before;  // empty: no facilities
    bool rebuilt;
};

class SectResetCases : public SectSaveRepairTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SectResetCases, RebuildsOnlyTheShapesTheStepMends) {
    const ResetCase& c = GetParam();
    auto player = Migrated(c.lv);
    SectLogic& sect = *player->SectLogic();
    GiveFacilities(sect, c.before);
    auto kept = sect.SectFacilities();

    RunStep(*player, c.step);

    // A rebuilt sect is checked by the distribution's rules, as its exact levels may vary; an
    // untouched one must keep the same objects and levels.
    if (c.rebuilt) {
        ExpectFourBoundTo(sect, player);
        ExpectDistributed(sect, c.lv);
    } else {
        EXPECT_EQ(sect.SectFacilities(), kept);
        EXPECT_EQ(Levels(sect), c.before);
    }
}

// Step 10 rebuilds a sect with five facilities, and a level One sect whatever it has; four
// facilities at level Two stay. Step 12 looks only for an empty list, so the same {2, 1, 1, 1} at
// level One that step 10 rebuilds is left alone by step 12.
INSTANTIATE_TEST_SUITE_P(
    Steps, SectResetCases,
    ::testing::Values(ResetCase{"Step10FiveFacilities", 10, SectLv::Three, {1, 1, 1, 1, 1}, true},
                      ResetCase{"Step10LevelOne", 10, SectLv::One, {2, 1, 1, 1}, true},
                      ResetCase{"Step10LevelOneWithoutFacilities", 10, SectLv::One, {}, true},
                      ResetCase{"Step10FourFacilitiesBelowOne", 10, SectLv::Two, {3, 1, 2, 1}, false},
                      ResetCase{"Step12NoFacilities", 12, SectLv::Two, {}, true},
                      ResetCase{"Step12NoFacilitiesLevelFive", 12, SectLv::Five, {}, true},
                      ResetCase{"Step12HasFacilities", 12, SectLv::One, {2, 1, 1, 1}, false}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return info.param.name; });

// No chance is involved here: the hall reaches its limit of 4 and the other three share 12 levels
// with none above 4, which leaves only 4 each.
TEST_F(SectSaveRepairTest, Step10AtLevelOneRaisesEveryFacilityToFour) {
    auto player = Migrated(SectLv::One);
    GiveFacilities(*player->SectLogic(), {1, 1, 1, 1});
    RunStep(*player, 10);
    EXPECT_EQ(Levels(*player->SectLogic()), (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(SectSaveRepairTest, EveryStepLeavesALifeOutsideASect) {
    auto player = std::make_shared<PlayerLogic>();
    player->SetSectMissionReserve(5);
    // Covers steps 7 to 12 in one run, none of which may create a sect or touch the reserve.
    SaveMigration::Run(*player, *account, 6, 12);
    EXPECT_FALSE(player->SectLogic());
    EXPECT_EQ(player->SectMissionReserve(), 5);
}

TEST_F(SectSaveRepairTest, ALifeOfSubVersionEightKeepsItsOldFacilityLevelsThroughTwelve) {
    auto player = Migrated(SectLv::Three);
    SectLogic& sect = *player->SectLogic();
    sect.SectFacilityList() = {OldRecord(0, 3), OldRecord(1, 2), OldRecord(2, 1), OldRecord(3, 3)};

    // Starts at step 9, so step 7 never spreads points here. Step 9 builds four facilities from
    // the records, and steps 10 and 12 must then find nothing to rebuild, since the sect is not
    // level One and its list is neither empty nor five long.
    SaveMigration::Run(*player, *account, 8, 12);

    ExpectFourBoundTo(sect, player);
    EXPECT_EQ(Levels(sect), (std::vector<int>{3, 2, 1, 3}));
}

}  // namespace
