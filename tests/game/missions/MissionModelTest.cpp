// The mission model: rolling its rewards, its time, its reward texts and claim, the player's accounting of
// running missions, a saved id whose row is gone, and the mission state through a save.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "engine/time/DateTime.h"
#include "game/common/GameText.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/MissionLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/missions/MissionTestFixture.h"

namespace mission_tests {
namespace {

using Halvoran::ConfigDataMgr;
using Halvoran::GameText;
using Halvoran::MissionLogic;
using Halvoran::PlayerLogic;
using Halvoran::Config::MissionType;
using Halvoran::Config::RewardBoxLv;

constexpr const char* kGotLeadKey = "[MissionLogic.02574cf1bf7233a660821549d649fdf4]";
// Stands in for the card's reward text both when a mission has no main rewards and when the
// further lines are asked for but there are none.
constexpr const char* kNoMainRewardKey = "[MissionLogic.d81bb206a889656035b929cd8bb1ef10]";

using MissionModelTest = MissionTest;

TEST_F(MissionModelTest, RewardsPayByTheirRateAndTakeTheMissionsStandPoint) {
    // The last argument is the rate. At 0 a reward must never be paid, and at 1 or more, as with
    // 1.5 and 3, it must always be paid.
    auto row = Row(9101, 60, {Reward(RewardType::Money, 5, 0), Reward(RewardType::Exp, 7, 1.5f)},
                   {Reward(RewardType::Money, 9, 0), Reward(RewardType::Material, 2, 3)});
    row->MissionStandPoint = Halvoran::Config::StandPoint::Evil;
    // The rewards are rolled anew on each Init, so one pass could succeed by luck. Twenty make a
    // wrong comparison at either end of the range likely to show.
    for (int i = 0; i < 20; ++i) {
        MissionLogic mission;
        mission.Init(*row, MissionType::Normal);
        ASSERT_EQ(mission.MainRewards().size(), 1u);
        EXPECT_EQ(mission.MainRewards()[0]->RewardType(), RewardType::Exp);
        EXPECT_EQ(mission.MainRewards()[0]->StandPoint(), Halvoran::Config::StandPoint::Evil);
        ASSERT_EQ(mission.NormalRewards().size(), 1u);
        EXPECT_EQ(mission.NormalRewards()[0]->RewardType(), RewardType::Material);
    }
}

TEST_F(MissionModelTest, TimeRunsDownByTicksAndFinishesBelowOneSecond) {
    MissionLogic mission;
    mission.Init(*Row(9102, 3.5f, {}), MissionType::Normal);
    EXPECT_FLOAT_EQ(mission.DurationLimit(), 3.5f);
    EXPECT_FALSE(mission.IsFinished());
    std::vector<float> heard;
    int finished = 0;
    // The listeners are added after Init, so they hear only the changes made by the ticks below.
    mission.OnCurDuration.AddListener([&](float d) { heard.push_back(d); });
    mission.OnFinished.AddListener([&](bool v) { finished += v ? 1 : 0; });
    mission.SetIsDoing(true);
    // Would set the time anew, but is ignored while the mission is running. That is why IsDoing is
    // set first.
    mission.RefreshCurDuration(2);
    EXPECT_FLOAT_EQ(mission.DurationLimit(), 3.5f) << "a running mission keeps its time";
    // From 3.5 the ticks give 2.5, 1.5 and 0.5. The last is below one second and finishes the
    // mission, so the fourth call changes nothing and tells no listener.
    for (int i = 0; i < 4; ++i) mission.RefreshTime(1);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 1.5f, 0.5f}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(mission.IsFinished());
    EXPECT_FALSE(mission.IsDoing());

    MissionLogic quick;
    quick.Init(*Row(9103, 0.5f, {}), MissionType::Normal);
    EXPECT_TRUE(quick.IsFinished()) << "under a second it is finished as it is made";
}

TEST_F(MissionModelTest, TheCardsRewardLinesFollowTheMainRewards) {
    MissionLogic none;
    none.Init(*Row(9104, 60, {}), MissionType::Normal);
    EXPECT_EQ(none.GetMainRewardDesc(true), GameText::GS(kNoMainRewardKey));
    EXPECT_EQ(none.GetMainRewardDesc(false), GameText::GS(kNoMainRewardKey));

    // An amount of 1.2 is shown as ×2, so box counts are rounded up in the text.
    auto boxRow = Reward(RewardType::Box, 1.2f);
    boxRow.BoxLv = RewardBoxLv::Middle;
    MissionLogic one;
    one.Init(*Row(9105, 60, {boxRow}), MissionType::Normal);
    EXPECT_EQ(one.GetMainRewardDesc(true), ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv::Middle) + "×2");
    EXPECT_EQ(one.GetMainRewardDesc(false), GameText::GS(kNoMainRewardKey))
        << "one main reward has no further lines";

    MissionLogic three;
    three.Init(
        *Row(9106, 60,
             {Reward(RewardType::Money, 30), Reward(RewardType::Money, 0), Reward(RewardType::Exp, 8)}),
        MissionType::Normal);
    const std::string money = three.MainRewards()[0]->GetRewardDesc(true, 0);
    // With true the first main reward alone is described, and with false the ones after it. A
    // joined empty line would leave a stray separator in front.
    EXPECT_EQ(three.GetMainRewardDesc(true), money);
    EXPECT_EQ(three.GetMainRewardDesc(false), three.MainRewards()[2]->GetRewardDesc(true, 0))
        << "an empty line is left out of the join";
}

TEST_F(MissionModelTest, AClaimGrantsEveryRewardAndStartsItsTextAtTheFirstThatSaysSomething) {
    MissionLogic mission;
    // Half a second makes the mission finished from the start, so it can be claimed without
    // running its clock.
    mission.Init(*Row(9107, 0.5f, {Reward(RewardType::Money, 0), Reward(RewardType::Money, 50)},
                      {Reward(RewardType::Money, 25)}),
                 MissionType::Normal);
    const double before = player->Money();
    mission.GetReward();
    Frames(1);
    // 0 + 50 + 25 = 75: both the main and the normal rewards are paid.
    EXPECT_DOUBLE_EQ(player->Money(), before + 75);
    ASSERT_EQ(toasts.size(), 1u);
    // The first main reward is worth 0 and has no text, so the list starts with the second one,
    // directly after the lead and without a comma before it.
    EXPECT_EQ(toasts[0].info, GameText::GS(kGotLeadKey) + mission.MainRewards()[1]->GetRewardDesc(true, 0) +
                                  "，" + mission.NormalRewards()[0]->GetRewardDesc(true, 0));
    EXPECT_TRUE(toasts[0].needNote);
    EXPECT_FLOAT_EQ(toasts[0].dura, 1.2f);
}

TEST_F(MissionModelTest, ASavedMissionWhoseRowIsGoneMakesNothingAndKeepsItsId) {
    // Called for its effect: it makes a row that Recreate can find by id. No row is made for
    // 424242.
    Row(9108, 60, {Reward(RewardType::Money, 5)});
    const auto start = engine::DateTime(2026, 1, 1);
    Halvoran::GameMgrHooks::networkNow = [start] { return start.AddSeconds(20); };
    player->CurNormalMissionIds() = {9108, 424242};
    player->DoingMission()[9108] = start;
    player->DoingMission()[424242] = start;
    engine::LogCapture log;
    auto kept = MissionLogic::Recreate(9108, MissionType::Normal, *player);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsDoing());
    // Twenty seconds have passed since the stored start, so 60 - 20 = 40 are left.
    EXPECT_FLOAT_EQ(kept->CurDuration(), 40) << "the time since its start is gone at once";
    EXPECT_EQ(MissionLogic::Recreate(424242, MissionType::Normal, *player), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "424242"));
    // Recreate gives null and a warning but does not tidy up: the unknown id stays in the list and
    // its start time in the map.
    EXPECT_EQ(player->CurNormalMissionIds(), (std::vector<int32_t>{9108, 424242}));
    EXPECT_TRUE(player->DoingMission().contains(424242));
    // Counts again from the running missions. The known one takes 1 and the unknown one adds
    // nothing, as there is no row to read a cost from.
    player->RefreshCurDoingMissionCount();
    EXPECT_EQ(player->CurDoingMissionCount(), 1) << "an id without a row takes no harmonics";
}

TEST_F(MissionModelTest, TheStartIsStampedByTheNetworkClockAndARemovalTakesTheFirstPlace) {
    const auto network = engine::DateTime(2026, 3, 4, 5, 6, 7);
    Halvoran::GameMgrHooks::networkNow = [network] { return network; };
    // The id 7 is there twice on purpose, to show that a removal takes a single entry and not all
    // equal ones.
    player->CurNormalMissionIds() = {7, 8, 7};
    player->DoMission(7, true, 2);
    // Starting the same id again adds its cost once more, 2 + 2 = 4, but the map still has one
    // start time for it.
    player->DoMission(7, true, 2);
    EXPECT_EQ(player->DoingMission()[7], network);
    EXPECT_EQ(player->CurDoingMissionCount(), 4);
    // Takes the first 7 out of the list, gives 2 of the 4 harmonics back and erases the start
    // time, although a second 7 is still listed.
    player->RemoveMission(7, true, 2);
    EXPECT_EQ(player->CurNormalMissionIds(), (std::vector<int32_t>{8, 7}));
    EXPECT_FALSE(player->DoingMission().contains(7));
    EXPECT_EQ(player->CurDoingMissionCount(), 2);
    player->CurSectMissionIds() = {3, 3};
    // The false flag picks the sect's list and start times in place of the normal ones.
    player->DoMission(3, false, 1);
    EXPECT_EQ(player->DoingSectMission()[3], network);
    player->RemoveMission(3, false, 1);
    EXPECT_EQ(player->CurSectMissionIds(), (std::vector<int32_t>{3}));
}

TEST_F(MissionModelTest, ThePlayersMissionStateSurvivesASave) {
    // The values differ from field to field, so two fields swapped by the save or the load would
    // show up below.
    player->CurNormalMissionIds() = {1, 5, 9};
    player->CurSectMissionIds() = {1003};
    player->DoingMission()[5] = engine::DateTime(2026, 2, 3, 4, 5, 6);
    player->DoingSectMission()[1003] = engine::DateTime(2026, 7, 8, 9, 10, 11);
    player->SetFinishMisCount(6);
    player->SetMissionCanDo(3);
    player->SetSectMissionReserve(4);
    player->SetCurRefreshMissionTime(321);
    player->SetNeedRefreshMission(true);

    std::string error;
    // An empty result means the write failed, and the reason is then in error.
    std::vector<std::uint8_t> bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    std::shared_ptr<PlayerLogic> back = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->CurNormalMissionIds(), (std::vector<int32_t>{1, 5, 9}));
    EXPECT_EQ(back->CurSectMissionIds(), (std::vector<int32_t>{1003}));
    // The size is checked before the lookup, since operator[] on a map adds a missing key and
    // would make the count meaningless afterwards.
    ASSERT_EQ(back->DoingMission().size(), 1u);
    EXPECT_EQ(back->DoingMission()[5], engine::DateTime(2026, 2, 3, 4, 5, 6));
    EXPECT_EQ(back->DoingSectMission()[1003], engine::DateTime(2026, 7, 8, 9, 10, 11));
    EXPECT_EQ(back->FinishMisCount(), 6);
    EXPECT_EQ(back->MissionCanDo(), 3);
    EXPECT_EQ(back->SectMissionReserve(), 4);
    EXPECT_FLOAT_EQ(back->CurRefreshMissionTime(), 321);
    EXPECT_TRUE(back->NeedRefreshMission());
}

}  // namespace
}  // namespace mission_tests
