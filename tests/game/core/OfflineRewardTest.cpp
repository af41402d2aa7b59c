/*
 * Checks how time away from the game becomes years of life, what paying those years does, and what
 * text announces them. GetOfflineTime turns the seconds since leaving into years, GetOfflineReward
 * passes the stored years, and OnApplicationFocus pays for a short absence. The network clock is
 * fixed at `now`, so the expected years are exact. Most tests compare the total life time before
 * and after, not absolute values.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"

namespace Halvoran {
namespace {

using ::LifeTest;

namespace HotFix = Corvane::Framework::Runtime::HotFix;

class OfflineRewardTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        GameMgrHooks::Reset();
        // Captures the fixture and reads `now` at each call, so the hook is valid only as long as
        // the fixture lives.
        GameMgrHooks::networkNow = [this] { return now; };
        mgr = GameMgr::Instance();
        player = MakeCurrentPlayer();
        messages.Listen({"MissionWndDealMissionPassed", "MissionWndRefreshMission"});
        // Both values lie far above the years used here, so the cap and death play no part unless
        // a test sets its own.
        player->SetLifeTimeLimit(1e9);
        player->SetLifeTime(1e6);
    }

    GameMgr* mgr = nullptr;
    std::shared_ptr<PlayerLogic> player;
    engine::DateTime now{2024, 3, 15, 12};
};

TEST_F(OfflineRewardTest, OfflineYearsAreHalfTheSecondsAwayRoundedUpAndCapped) {
    struct Case {
        const char* name;
        double secondsAway;
        float rate;
        float years;
    };
    // A year costs two seconds, and half a year counts as a whole one. The cap is 12 hours, or
    // 43,200 seconds and 21,600 years, and applies before the rate: a day away at rate 2 gives 2 x
    // 21,600 = 43,200.
    const std::vector<Case> cases = {
        {"10 minutes", 600, 1, 300},
        {"one second rounds up", 1, 1, 1},
        {"12 hours hit the cap", 12 * 3600, 1, 21600},
        {"a day is still the cap", 24 * 3600, 1, 21600},
        {"a stamp in the future counts the same", -600, 1, 300},
        {"the ad doubles the years", 600, 2, 600},
        {"the ad doubles the cap's years, not the cap", 24 * 3600, 2, 43200},
        {"no time away", 0, 1, 0},
    };
    for (const Case& c : cases) {
        // A negative absence puts the leave time after `now`; the distance still counts, so -600
        // gives 300 years.
        player->SetLeftTime(now.AddSeconds(-c.secondsAway));
        EXPECT_FLOAT_EQ(player->GetOfflineTime(c.rate), c.years) << c.name;
    }
}

TEST_F(OfflineRewardTest, TheRewardPassesTheYearsAndTheShortTimersAndAllowsSaving) {
    player->SetCanGetOfflineTime(400);
    const double lived = player->TotalLifeTime();
    // Starts at false so that the reward itself has to set it.
    mgr->SetGotOfflineOver(false);
    player->GetOfflineReward(1);
    EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived + 400);
    // 800 seconds of short timers renew the mission offer once.
    EXPECT_EQ(Posted("MissionWndRefreshMission"), 1);
    EXPECT_TRUE(player->NeedRefreshMission());
    EXPECT_FLOAT_EQ(player->CurRefreshMissionTime(), 600);
    EXPECT_TRUE(mgr->GotOfflineOver());
    EXPECT_EQ(mgr->LoadMissionHelpDate().Ticks(), now.Ticks());
    EXPECT_EQ(Posted("MissionWndDealMissionPassed"), 1);
}

TEST_F(OfflineRewardTest, TheAdDoublesTheStoredYears) {
    player->SetCanGetOfflineTime(300);
    const double lived = player->TotalLifeTime();
    player->GetOfflineReward(2);
    EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived + 600);
}

TEST_F(OfflineRewardTest, OfflineYearsNeverEndTheLife) {
    // At -10 a year, 1000 years would take 10,000 from a life of 50. The reward must leave the
    // player alive, with 100.
    player->SetLifeTimeIncSpeed(-10);
    player->SetLifeTime(50);
    player->SetCanGetOfflineTime(1000);
    player->GetOfflineReward(1);
    EXPECT_FALSE(player->IsDead());
    EXPECT_DOUBLE_EQ(player->LifeTime(), 100) << "more than 60 years passed";
}

TEST_F(OfflineRewardTest, ReturningToTheGamePaysTheTimeAwayNotTheStartsYearsAgain) {
    // The return asks for a connection and a fresh network time; both are replaced so that no real
    // network is needed.
    GameMgrHooks::hasInternet = [] { return true; };
    GameMgrHooks::refreshNetworkTime = [] {};
    GameMgr::Inited = true;
    mgr->SetGotOfflineOver(true);
    // Years left over from the start. Only the 20 seconds away may count, giving 10 years; paying
    // these again would add 5000.
    player->SetCanGetOfflineTime(5000);
    player->SetLeftTime(now.AddSeconds(-20));
    const double lived = player->TotalLifeTime();
    mgr->OnApplicationFocus(true);
    // Static, so it is put back before the checks and does not carry over to later tests.
    GameMgr::Inited = false;
    EXPECT_DOUBLE_EQ(player->TotalLifeTime(), lived + 10);
    EXPECT_TRUE(mgr->GotOfflineOver());
}

// Builds the expected text from the same text ids as the game, so the comparison does not depend
// on the wording.
std::string Info(const std::string& exp, const std::string& money, const std::string& change,
                 const std::string& life) {
    return GameText::GS("[PlayerLogic.122e92e70fdb2eb3a544f8f30e5871d3]") + exp + "</b>\n" +
           GameText::GS("[PlayerLogic.56d76b650db93c21f6d44508dc1c9ff4]") + money + "</b>\n" +
           GameText::GS("[PlayerLogic.a82e0820ca5271476f9c67181443023b]") + change +
           GameText::GS("[PlayerLogic.465260fe80b0c3338d06194bb7a94446]") + "</b>\n" +
           GameText::GS("[PlayerLogic.4f8b48610053854e94ad5dff8bfb3fef]") + life +
           GameText::GS("[PlayerLogic.c2852498b4e50e83ecd021f92d0a51c5]");
}

TEST_F(OfflineRewardTest, TheInfoShowsTheLifeChangeAndTheNewLife) {
    struct Case {
        const char* name;
        double life;
        double limit;
        double speed;
        float years;
        const char* change;
        const char* newLife;
        float expYears;
    };
    // The change is the life really gained or lost, shown without a sign: 100 + 2 x 300 would be
    // 700, but a limit of 500 leaves a gain of 400. The last column is the years that earn
    // experience and money; a life of 50 losing 1 a year lasts for 50 of the 300.
    const std::vector<Case> cases = {
        {"a growing life", 100, 10000, 2, 300, "600", "700", 300},
        {"capped at the limit", 100, 500, 2, 300, "400", "500", 300},
        {"a life that would end shows 0 and loses all it has", 50, 1000, -1, 300, "50", "0", 50},
        {"a spent life that does not move", 0, 1000, 0, 300, "0", "0", 0},
    };
    for (const Case& c : cases) {
        player->SetLifeTimeLimit(c.limit);
        player->SetLifeTime(c.life);
        player->SetLifeTimeIncSpeed(c.speed);
        // Experience is rounded up before it is formatted, money is not.
        const std::string exp =
            GameMgr::GetValueChineseString(std::ceil(player->GetTotalExp(c.expYears)), true, 2);
        const std::string money =
            GameMgr::GetValueChineseString(player->GetCurMoneyIncSpeed() * c.expYears, true, 2);
        EXPECT_EQ(player->GetOfflineInfo(c.years), Info(exp, money, c.change, c.newLife)) << c.name;
    }
}

}  // namespace
}  // namespace Halvoran
