// The rush job: its title from its row, the bag room its game may need, and taking it: the begin stamp
// (once, however often it is tapped), the clouds and the board told at once; a short bag asks first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RushJobConfig.h"
#include "config/tables/RushJobData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/missions/RushJobUI.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/missions/MissionTestFixture.h"

namespace mission_tests {
namespace {

using Halvoran::ConfigDataMgr;
using Halvoran::RushJobUI;
using Halvoran::Config::RushJobData;
using Halvoran::Config::RushJobReward;
using Halvoran::Config::RushJobType;

class RushJobUITest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        shipped = ConfigDataMgr::GetRushJobConfig()->BaseItemList;
    }
    void TearDown() override {
        ConfigDataMgr::GetRushJobConfig()->BaseItemList = shipped;
        MissionTest::TearDown();
    }
    // The table holds only a row of this type with these tiers.
    static void OnlyRow(RushJobType type, std::vector<std::vector<RewardData>> tiers) {
        auto row = std::make_shared<RushJobData>();
        row->Type = type;
        row->Name = "测试差事";
        for (auto& rewards : tiers) {
            RushJobReward tier;
            tier.Rewards = std::move(rewards);
            row->RJRewards.push_back(std::move(tier));
        }
        ConfigDataMgr::GetRushJobConfig()->BaseItemList = {row};
    }

    // The game manager the widgets pause through.
    static bool GamePaused() {
        return Halvoran::GameMgr::Instance()->GetTimeState() == Halvoran::TimeState::Pause;
    }

    std::vector<std::shared_ptr<RushJobData>> shipped;
};

TEST_F(RushJobUITest, TheBagRoomIsTheLargestTierAndTheDanceCountsItsRounds) {
    struct Case {
        RushJobType type;
        std::vector<std::vector<RewardData>> tiers;
        int need;
    };
    const std::vector<Case> cases = {
        // Two herbs and a box, or five herbs: the larger tier.
        {RushJobType::MonsterFight,
         {{Reward(RewardType::Herb, 2), Reward(RewardType::Box, 1)}, {Reward(RewardType::Herb, 5)}},
         5},
        // Money takes no slot; a material takes one whatever its amount.
        {RushJobType::Inspiration, {{Reward(RewardType::Money, 500), Reward(RewardType::Material, 9)}}, 1},
        // An elixir a round for four rounds, and the last tier's box.
        {RushJobType::Dance, {{Reward(RewardType::Elixir, 1), Reward(RewardType::Box, 1)}}, 5},
        {RushJobType::Dance,
         {{Reward(RewardType::Elixir, 3)}, {Reward(RewardType::Box, 1), Reward(RewardType::Material, 1)}},
         6},
    };
    for (const Case& c : cases) {
        OnlyRow(c.type, c.tiers);
        RushJobUI* job = RushJob(c.type);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->GetRushJobNeedFreeBagSlotCount(), c.need) << static_cast<int>(c.type);
        EXPECT_EQ(job->txtTitle->text(), "测试差事");
        EXPECT_FLOAT_EQ(job->Duration(), RushJobUI::kLifeTicks);
    }
}

TEST_F(RushJobUITest, AJobWithoutARowNeedsNoRoomAndSaysSo) {
    OnlyRow(RushJobType::Dance, {{Reward(RewardType::Box, 1)}});
    RushJobUI* job = RushJob(RushJobType::Archery);
    ASSERT_NE(job, nullptr);
    engine::LogCapture log;
    EXPECT_EQ(job->GetRushJobNeedFreeBagSlotCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no rush-job row"));
}

TEST_F(RushJobUITest, TakingAJobStampsItOnceThenOpensTheCloudsAndLeavesTheBoard) {
    OnlyRow(RushJobType::MonsterFight, {{Reward(RewardType::Box, 1)}});
    player->SetBagSlotCount(4);
    RushJobUI* job = RushJob(RushJobType::MonsterFight);
    ASSERT_NE(job, nullptr);
    ASSERT_NE(job->beginTip, nullptr);
    engine::LogCapture log;
    Tap(job->btnTitleBkg->gameObject());
    EXPECT_TRUE(job->IsBeginning());
    EXPECT_TRUE(GamePaused()) << "the stamp pauses game time";
    Tap(job->btnTitleBkg->gameObject());
    Seconds(1.0);
    EXPECT_EQ(Posted("MissionWndRemoveRushJob"), 1);
    EXPECT_NE(ui->Get<Halvoran::TransitionsPanel>(), nullptr);
    // Behind the clouds the game's form is asked for; not registered in this test, it is skipped and time
    // runs again.
    Seconds(2.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MonsterFightPanel"), 1);
    EXPECT_FALSE(GamePaused());
}

TEST_F(RushJobUITest, AShortBagAsksFirstAndConfirmingStartsTheJob) {
    OnlyRow(RushJobType::Archery, {{Reward(RewardType::Herb, 3)}});
    player->SetBagSlotCount(1);
    RushJobUI* job = RushJob(RushJobType::Archery);
    ASSERT_NE(job, nullptr);
    Tap(job->btnTitleBkg->gameObject());
    Frames(3);
    auto* dialog = ui->Get<Halvoran::ConfirmPanel>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->m_InfoText->text().find('3'), std::string::npos) << dialog->m_InfoText->text();
    EXPECT_FALSE(job->IsBeginning());
    dialog->m_ConfirmButton->Press();
    Frames(2);
    EXPECT_TRUE(job->IsBeginning());
    Seconds(1.0);
    EXPECT_EQ(Posted("MissionWndRemoveRushJob"), 1);
}

}  // namespace
}  // namespace mission_tests
