// The members' challenge and the facility upgrade: a challenge is judged against the post right above
// the player's, and one that cannot begin its battle spends nothing; only the leader upgrades a facility,
// none rises above the hall, each upgrade spends the one build point the grade asks for, and a reset
// returns the points of every promotion so far.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FacilityGradeConfig.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleMgr.h"
#include "game/common/TipPara.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectChallengePanel.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPanel.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"
#include "tests/game/sect/SectTestFixture.h"

using namespace Halvoran;
using Config::SectFacilityType;
using Config::SectLv;
using Config::SectPosition;

namespace {

// Builds a holder of a post who asks for 100 times the post's number. NeiMen therefore asks for
// 100, which is why 150 passes and 99 fails in the cases below.
std::shared_ptr<SectPositionLogic> Holder(SectPosition post) {
    auto h = std::make_shared<SectPositionLogic>();
    h->SetSectPosition(post);
    h->SetChallengeNeed(100.0 * static_cast<int>(post));
    h->SetCurHighLv(3);
    h->SetFirstName("远");
    h->SetLastName("林");
    return h;
}

// Looks for a part of the text, so a toast may carry more around it. An empty list gives false.
bool AnyToastHas(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

class SectChallengeTest : public SectTest {
protected:
    // The battle flag sits on a shared manager and would make later tests see a running fight. A
    // test that never touched the battle may have no manager, hence the question first.
    void TearDown() override {
        if (BattleMgr::HasInstance()) BattleMgr::Instance()->SetIsInBattle(false);
        SectTest::TearDown();
    }
};

TEST_F(SectChallengeTest, OnlyThePostRightAboveWithEnoughContributionMayBeChallenged) {
    struct Case {
        SectPosition mine;
        double contribution;
        SectPosition target;
        ChallengeRefusal expected;
    };
    // The contribution in the refused post cases is ample, so the refusal can come from the post
    // alone: 250 covers the 200 QinChuan asks for, yet that post is two above Waimen. The last row
    // has exactly the 400 the leader's post asks for, which shows that meeting the need is enough.
    const Case cases[] = {
        {SectPosition::Waimen, 150, SectPosition::NeiMen, ChallengeRefusal::None},
        {SectPosition::Waimen, 250, SectPosition::QinChuan, ChallengeRefusal::TooHigh},
        {SectPosition::Elder, 500, SectPosition::NeiMen, ChallengeRefusal::BelowPost},
        {SectPosition::Elder, 500, SectPosition::Elder, ChallengeRefusal::SamePost},
        {SectPosition::Waimen, 99, SectPosition::NeiMen, ChallengeRefusal::Contribution},
        {SectPosition::Elder, 400, SectPosition::SectLeader, ChallengeRefusal::None},
    };
    auto player = PlayerInSect(SectLv::Five);
    // One player serves all the cases; post and contribution are both overwritten each round, so
    // nothing carries over.
    for (const Case& c : cases) {
        player->SetSectPosition(c.mine);
        player->SetSectContribution(c.contribution);
        EXPECT_EQ(JudgeChallenge(*Holder(c.target)), c.expected)
            << static_cast<int>(c.mine) << " -> " << static_cast<int>(c.target);
    }
}

TEST_F(SectChallengeTest, AChallengeWhileAFightRunsTellsThePlayerAndSpendsNothing) {
    auto player = PlayerInSect(SectLv::Five);
    player->SetSectPosition(SectPosition::Waimen);
    // Post and contribution would allow this challenge, as the first case above shows, so the
    // running fight is what refuses it.
    player->SetSectContribution(150);
    BattleMgr::Instance()->SetIsInBattle(true);
    ASSERT_EQ(JudgeChallenge(*Holder(SectPosition::NeiMen)), ChallengeRefusal::BattleBusy);

    // The row is built by hand without the panel, and its logic is assigned directly before the
    // click.
    engine::GameObject* go = engine::GameObject::Create("Row");
    auto* row = go->AddComponent<SectPositionUI>();
    row->logic = Holder(SectPosition::NeiMen);
    // Cleared so that a toast found afterwards comes from the click and not from the set-up.
    toasts.clear();
    row->ChallengeClick();
    EXPECT_DOUBLE_EQ(player->SectContribution(), 150);
    EXPECT_EQ(player->SectPosition(), SectPosition::Waimen);
    EXPECT_TRUE(AnyToastHas(ToastTexts(), "3d1c0b9e7a5f42c8b6e1d2a4f9c07b15"));
    engine::GameObject::Destroy(go);
}

// Fixture for upgrades through the panel's own checks, with the sect at grade Three.
class SectFacilityUpgradeTest : public SectTest {
protected:
    // Four facilities bound to the current player, so an upgrade spends from his sect.
    std::shared_ptr<PlayerLogic> Sect(SectPosition post, int points, const std::vector<int>& levels) {
        auto player = PlayerInSect(SectLv::Three);
        player->SetSectPosition(post);
        SectLogic& sect = *player->SectLogic();
        sect.SectFacilities().clear();
        for (size_t i = 0; i < levels.size(); ++i) {
            auto f = std::make_shared<SectFacilityLogic>();
            // The index is the facility type, so levels[0] is the hall and levels[1] the mission
            // hall.
            f->Init(static_cast<SectFacilityType>(i), levels[i], false, player);
            sect.SectFacilities().push_back(f);
        }
        // Set after the facilities are bound, so the pool holds exactly this many points whatever
        // binding did to it.
        sect.SetSectBuildPoints(points);
        return player;
    }
};

TEST_F(SectFacilityUpgradeTest, EveryGradeAsksForTheOnePointAnUpgradeSpends) {
    for (int type = 0; type < 4; ++type)
        for (int level = 1; level <= 4; ++level) {
            // An upgrade takes one point from the pool, while the table names the price of a
            // grade. Were a row to ask for another amount, the two would no longer agree.
            const auto* row =
                ConfigDataMgr::GetLevelConfigByIdAndAimLevel(static_cast<SectFacilityType>(type), level);
            ASSERT_NE(row, nullptr) << type << " " << level;
            EXPECT_EQ(row->Consume, 1) << type << " " << level;
        }
}

TEST_F(SectFacilityUpgradeTest, TheLeaderRaisesTheHallThenAFacilityUpToIt) {
    auto player = Sect(SectPosition::SectLeader, 3, {2, 2, 1, 1});
    SectLogic& sect = *player->SectLogic();
    SectFacilityLogic& hall = *sect.SectFacilities()[0];
    SectFacilityLogic& missions = *sect.SectFacilities()[1];

    // Both stand at 2, so raising the mission hall to 3 would put it above the hall. The refusal
    // leaves the three points alone.
    EXPECT_EQ(SectFacilityUI::TryUpgrade(missions), FacilityUpgrade::AboveHall);
    EXPECT_EQ(sect.SectBuildPoints(), 3);
    EXPECT_EQ(SectFacilityUI::TryUpgrade(hall), FacilityUpgrade::Upgraded);
    // Allowed now that the hall is at 3. The two upgrades have taken the pool from 3 to 1.
    EXPECT_EQ(SectFacilityUI::TryUpgrade(missions), FacilityUpgrade::Upgraded);
    EXPECT_EQ(Levels(sect), (std::vector<int>{3, 3, 1, 1}));
    EXPECT_EQ(sect.SectBuildPoints(), 1);
    // TopReached is a success, not a refusal: the hall does go from 3 to 4 and the last point is
    // spent.
    EXPECT_EQ(SectFacilityUI::TryUpgrade(hall), FacilityUpgrade::TopReached);
    EXPECT_EQ(hall.Level(), 4);
    EXPECT_EQ(sect.SectBuildPoints(), 0);
    // The hall at 4 leaves room for the mission hall to rise from 3, so the empty pool is the
    // reason here.
    EXPECT_EQ(SectFacilityUI::TryUpgrade(missions), FacilityUpgrade::NotEnoughPoints);
}

TEST_F(SectFacilityUpgradeTest, AMemberBelowTheLeaderIsRefusedAndNothingIsSpent) {
    for (int points : {0, 2}) {
        auto player = Sect(SectPosition::NeiMen, points, {1, 1, 1, 1});
        // With no points a member hears about the points and not about his post, so the points are
        // judged first. With two points the post is what refuses him.
        EXPECT_EQ(SectFacilityUI::TryUpgrade(*player->SectLogic()->SectFacilities()[0]),
                  points ? FacilityUpgrade::LeaderOnly : FacilityUpgrade::NotEnoughPoints);
        EXPECT_EQ(player->SectLogic()->SectBuildPoints(), points);
        EXPECT_EQ(Levels(*player->SectLogic()), (std::vector<int>{1, 1, 1, 1}));
    }
}

TEST_F(SectFacilityUpgradeTest, AResetGivesBackThePointsOfEveryPromotion) {
    auto player = Sect(SectPosition::SectLeader, 0, {3, 2, 2, 1});
    SectFacilityPanel::ResetFacilities(*player->SectLogic());
    // The refund follows the sect's grade, not the levels. From Five to Three are two promotions
    // at 3 points each, so 6 come back, although levels 3, 2, 2, 1 stand for just 2 + 1 + 1 = 4
    // upgrades.
    EXPECT_EQ(player->SectLogic()->SectBuildPoints(), 6);
    EXPECT_EQ(Levels(*player->SectLogic()), (std::vector<int>{1, 1, 1, 1}));
}
