/*
 * Checks the answers the running game gives the config tables through IConfigQueryContext and
 * IMissionQueryContext. Set-up installs the game's context on top of the base fixture's fresh
 * account record. The tests then change the record, the current player or the sect and ask again,
 * mostly through a reference fetched once at the start, so an answer remembered from an earlier
 * question would fail. Random draws are repeated and checked against a bound, not against a fixed
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/IConfigQueryContext.h"
#include "config/model/WeatherPowerPart.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/IMissionQueryContext.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/core/GeneralInfoTestFixture.h"

using namespace Halvoran;
using Config::IConfigQueryContext;

class GeneralInfoQueryContextTest : public GeneralInfoTest {
protected:
    void SetUp() override {
        // The base set-up puts the fresh record in place before the context is installed; `record`
        // is that same object, so the tests can write to it directly.
        GeneralInfoTest::SetUp();
        GameQueryContext::Install();
    }
};

TEST_F(GeneralInfoQueryContextTest, AccountListsAreReadFromTheCurrentRecord) {
    IConfigQueryContext& context = IConfigQueryContext::Require();
    // One method fills three lists, so each kind gets its own id and a mix-up between the lists
    // would show.
    record->UnlockItem(UnlockItemType::Talent, 3);
    record->UnlockItem(UnlockItemType::Equip, 4);
    record->UnlockItem(UnlockItemType::SuperEquip, 5);
    // The list comes back by reference, so the push changes the record itself.
    record->FinishAchieve().push_back(6);
    record->HasGotDBRewardId().push_back(7);
    record->SetRoleCount(40);
    EXPECT_EQ(context.UnlockTalent(), (std::vector<int32_t>{3}));
    EXPECT_EQ(context.UnlockEquip(), (std::vector<int32_t>{4}));
    EXPECT_EQ(context.UnlockSuperEquip(), (std::vector<int32_t>{5}));
    EXPECT_EQ(context.FinishAchieve(), (std::vector<int32_t>{6}));
    EXPECT_EQ(context.HasGotDBRewardId(), (std::vector<int32_t>{7}));
    EXPECT_EQ(context.RoleCount(), 40);

    // A record loaded later replaces the one answered from.
    auto loaded = std::make_shared<GeneralInfoLogic>();
    // From here on `record` is no longer the instance, though the fixture still holds it with its
    // old values.
    GeneralInfoLogic::SetInstance(loaded);
    EXPECT_TRUE(context.UnlockTalent().empty());
    // A newly made record starts with 33 roles; 40 would mean the old record still answers.
    EXPECT_EQ(context.RoleCount(), 33);
}

TEST_F(GeneralInfoQueryContextTest, PortraitDrawUsesTheAccountRoleCount) {
    record->SetRoleCount(1);
    // With one role, 0 is the only valid number.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ConfigDataMgr::GetRandRoleNum(), 0);
    record->SetRoleCount(28);
    // 28 roles allow 0 to 27, so the upper bound is exclusive. The repetition makes a slip past
    // the range likely to show, but does not prove that each number can come up.
    for (int i = 0; i < 200; ++i) {
        int32_t num = ConfigDataMgr::GetRandRoleNum();
        EXPECT_GE(num, 0);
        EXPECT_LT(num, 28);
    }
}

TEST_F(GeneralInfoQueryContextTest, PlayerSideAnswersFollowTheCurrentPlayer) {
    IConfigQueryContext& context = IConfigQueryContext::Require();
    // Asked before SetCurrent below; -1 stands for the missing player and must not be a real
    // environment's id.
    EXPECT_EQ(context.EnvironmentId(), -1) << "no player yet";
    auto player = std::make_shared<PlayerLogic>();
    player->SetEnvironmentId(3);
    PlayerLogic::SetCurrent(player);
    EXPECT_EQ(context.EnvironmentId(), 3);

    auto table = ConfigDataMgr::GetEnvironmentConfig();
    ASSERT_TRUE(table);
    const auto& powers = context.EnvPowerList();
    // Sizes have to match before the loop, which uses the index of one list in the other.
    ASSERT_EQ(powers.size(), table->WeatherPowerParts.size());
    for (std::size_t i = 0; i < powers.size(); ++i) {
        EXPECT_EQ(powers[i].WeatherType, table->WeatherPowerParts[i].WeatherType);
        EXPECT_EQ(powers[i].Power, table->WeatherPowerParts[i].Power);
    }
    // The weather draw runs on those weights and, asked for a change, avoids the player's weather.
    for (int i = 0; i < 50; ++i) {
        auto env = ConfigDataMgr::GetRandEnvironment(true);
        ASSERT_TRUE(env);
        EXPECT_NE(env->Id, 3);
    }

    EXPECT_TRUE(context.CurNormalMissionIds().empty());
    EXPECT_TRUE(context.DoingMissionIds().empty());
    EXPECT_FALSE(context.IsTrigerCompensation());
    EXPECT_TRUE(context.GotBowFragIDList().empty());

    // The mission draws leave out what the player has on offer and running.
    player->AddMission(7, true);
    // The flag picks the list: 7 with true appears among the normal missions, 8 with false among
    // the sect missions.
    player->AddMission(8, false);
    // Running missions are stored as id and time; the context hands out the ids alone.
    player->DoingMission()[9] = engine::DateTime::UtcNow();
    player->DoingSectMission()[10] = engine::DateTime::UtcNow();
    EXPECT_EQ(context.CurNormalMissionIds(), std::vector<int32_t>{7});
    EXPECT_EQ(context.CurSectMissionIds(), std::vector<int32_t>{8});
    EXPECT_EQ(context.DoingMissionIds(), std::vector<int32_t>{9});
    EXPECT_EQ(context.DoingSectMissionIds(), std::vector<int32_t>{10});
}

TEST_F(GeneralInfoQueryContextTest, TheSectRankIsTheHeldSectsOwnRank) {
    Config::IMissionQueryContext& context = Config::IMissionQueryContext::Require();
    auto player = std::make_shared<PlayerLogic>();
    PlayerLogic::SetCurrent(player);
    EXPECT_FALSE(context.HasSect());
    EXPECT_EQ(context.SectRank(), Config::SectLv::Five) << "no sect ranks lowest";

    auto sect = std::make_shared<SectLogic>();
    sect->SetSectLv(Config::SectLv::Two);
    // The player shares this sect object, so a later change through `sect` reaches the context
    // without another SetSectLogic.
    player->SetSectLogic(sect);
    EXPECT_TRUE(context.HasSect());
    EXPECT_EQ(context.SectRank(), Config::SectLv::Two);
    // A rise of the sect shows at the next draw.
    sect->SetSectLv(Config::SectLv::One);
    EXPECT_EQ(context.SectRank(), Config::SectLv::One);
}
