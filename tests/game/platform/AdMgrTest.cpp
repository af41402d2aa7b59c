// The ad manager and its platform: a watched video runs the success once, a failed or early-closed one
// reaches the caller's failure; the desktop platform fails at once; the cool-down map and the timers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsComponent.h"
#include "framework/ads/AdsPlatform.h"
#include "game/ads/SpeedUpPanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdConfig.h"
#include "tests/game/support/GameGlobals.h"

namespace {

using AdsPlatform::Runtime::IAdsPlatform;
using AdsPlatform::Runtime::InitEvent;
using AdsPlatform::Runtime::Param;
using AdsPlatform::Runtime::RewardVideoLoadEvent;
using AdsPlatform::Runtime::RewardVideoPlayEvent;
using CorvaneMarkets::Runtime::Market::MarketPlatform;
using Halvoran::ADMgr;
using Halvoran::ADType;

// A platform that keeps the last video's event so a test can answer as the network would.
struct ScriptedPlatform : IAdsPlatform {
    // The answer IsRewardVideoReady gives. It starts true so that a show needs no load first; the
    // component test turns it off to force the loading path.
    bool ready = true;
    // One entry per Init call, in call order, written as id/key/platform.
    std::vector<std::string> inits;
    // Event of the latest show, null while nothing has been shown. The tests use that null to
    // prove that no video was opened.
    std::shared_ptr<RewardVideoPlayEvent> shown;
    std::shared_ptr<RewardVideoLoadEvent> loading;
    void Init(const std::string& id, const std::string& key, const InitEvent&, const Param* param) override {
        // A null param is written as -1, so it can't be mistaken for a market whose number is 0.
        // An empty key leaves two slashes together: id "app", no key and platform 0 give "app//0".
        inits.push_back(id + "/" + key + "/" + std::to_string(param ? param->GetPara<int>("platform") : -1));
    }
    void LoadRewardedVideoAd(const std::string&, std::shared_ptr<RewardVideoLoadEvent> e,
                             const Param*) override {
        loading = std::move(e);
    }
    void ShowRewardedVideoAd(const std::string&, std::shared_ptr<RewardVideoPlayEvent> e,
                             const Param*) override {
        shown = std::move(e);
    }
    bool IsRewardVideoReady(const std::string&) override { return ready; }
};

// Installs a fresh scripted platform for each test. The fixture and ADMgr hold the same object, so
// a test can change its answers and fire its events while the manager uses it.
class AdMgrTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform = std::make_shared<ScriptedPlatform>();
        ADMgr::SetPlatform(platform);
    }
    void TearDown() override {
        // The platform is set through a static call and would otherwise outlast this test, so it
        // is removed before the base fixture is torn down.
        ADMgr::SetPlatform(nullptr);
        GameTest::TearDown();
    }
    std::shared_ptr<ScriptedPlatform> platform;
};

TEST_F(AdMgrTest, OneAnswerPerVideoAndAFailureOrEarlyCloseReachesTheCaller) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        int success;
        int fail;
    };
    // In the first row the close arrives after the reward and must not count as an early close. In
    // the last row the second failure must be ignored, so the count stays at 1.
    const Case cases[] = {
        {"watched, then closed", {"reward", "close"}, 1, 0},
        {"failed", {"fail"}, 0, 1},
        {"closed early", {"close"}, 0, 1},
        {"failed twice", {"fail", "fail"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int success = 0, fail = 0;
        // The counters belong to this pass of the loop and are captured by reference, so a handler
        // that ran twice would show as 2 and fail the exact comparison below.
        ADMgr::Instance()->ShowRewardVedio([&] { ++success; }, [&] { ++fail; });
        ASSERT_TRUE(platform->shown);
        for (const std::string& a : c.answers) {
            if (a == "reward") platform->shown->OnReward("id");
            if (a == "fail") platform->shown->OnPlayFail("id");
            if (a == "close") platform->shown->OnClose("id");
        }
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(fail, c.fail);
        // Dropping the event makes the check at the top of the next pass meaningful: it can
        // succeed only if a new video was really shown.
        platform->shown.reset();
    }
}

TEST_F(AdMgrTest, TheDesktopPlatformFailsAtOnceAndOpensNoTimedOffer) {
    // Replaces the scripted platform from SetUp; TearDown removes this one in the same way.
    ADMgr::SetPlatform(std::make_shared<AdsPlatform::Runtime::DesktopAdsPlatform>());
    EXPECT_FALSE(ADMgr::CanPlayVideos());
    int fail = 0;
    // The failure count is read straight after the call, so the failure has to arrive before
    // ShowRewardVideo returns. The success handler fails the test if it ever runs.
    ADMgr::ShowRewardVideo(
        ADType::Luck, [] { FAIL() << "nothing is watched"; }, [&] { ++fail; });
    EXPECT_EQ(fail, 1);
}

// Drives the component directly, without ADMgr. A show while no video is ready must turn into a
// load request, and the answer to that load decides whether the video opens.
TEST_F(AdMgrTest, TheComponentLoadsFirstWhenNotReadyAndAFailedLoadShowsNothing) {
    auto* host = engine::GameObject::Create("Ads");
    auto* ads = host->AddComponent<Corvane::Framework::Runtime::Ads::AdsComponent>();
    ads->Init(platform);
    platform->ready = false;
    auto event = std::make_shared<RewardVideoPlayEvent>();
    ads->ShowRewardVideo("place", event);
    EXPECT_FALSE(platform->shown);
    ASSERT_TRUE(platform->loading);
    platform->loading->OnLoadResult("place", false);
    EXPECT_FALSE(platform->shown) << "a failed load shows nothing";
    // The platform reports ready before the good answer arrives, so the show goes through whether
    // or not the component asks again.
    platform->ready = true;
    platform->loading->OnLoadResult("place", true);
    // Compares pointers: the platform must receive the caller's own event, not a copy or a wrapper
    // around it.
    EXPECT_EQ(platform->shown, event);
}

TEST_F(AdMgrTest, InitTellsTheNetworkOfTheMarketAndMeizuTakesTheKeyAsItsFirstId) {
    Halvoran::AdConfig config;
    config.AppId = "app";
    config.AppKey = "key";
    struct Case {
        MarketPlatform market;
        std::vector<std::string> inits;
    };
    // Two Init calls are expected per market, in this order: one without a key, then one with both
    // id and key. For MEIZU the first call carries the key in the id's place, hence "key//5"
    // followed by "app/key/5".
    const Case cases[] = {
        {MarketPlatform::C233, {"app//0", "app/key/0"}},
        {MarketPlatform::MEIZU, {"key//5", "app/key/5"}},
        {MarketPlatform::Tolvek, {"app//10", "app/key/10"}},
    };
    for (const Case& c : cases) {
        // The platform is shared by the cases, so calls left from the previous market would break
        // the exact comparison.
        platform->inits.clear();
        // A new Param per case, so the platform number read back was put there by this call and
        // not by an earlier one.
        Param param;
        ADMgr::Instance()->InitAdsHelp(c.market, config, param);
        EXPECT_EQ(platform->inits, c.inits);
    }
}

TEST_F(AdMgrTest, APlatformWithoutAdSettingsGetsNoneWithAnError) {
    // Settings cached earlier could hide the failed lookup, so the cache is emptied first, and
    // again at the end so nothing from here reaches later tests.
    Halvoran::AdConfig::ResetCacheForTests();
    for (MarketPlatform p : {MarketPlatform::BaMen, MarketPlatform::Extension, MarketPlatform::GooglePlay,
                             MarketPlatform::None}) {
        // A capture per platform, so the error has to be logged for each of them and not just for
        // the first.
        engine::LogCapture log;
        EXPECT_EQ(Halvoran::AdConfig::Instance(p), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没找到广告配置"));
    }
    EXPECT_EQ(Halvoran::AdConfig::PathOf(MarketPlatform::HUAWEI), "Config/Ad/ATSDK_Android");
    Halvoran::AdConfig::ResetCacheForTests();
}

TEST_F(AdMgrTest, TheCoolDownMapAndTheBagTimerKeepTheirRules) {
    auto& cds = ADMgr::AdCdDic();
    // The size together with the four lookups below shows that the map holds exactly these keys.
    // Their values must be 0, so no cool-down may be running when the test starts.
    EXPECT_EQ(cds.size(), 4u);
    for (ADType t : {ADType::RefreshMission, ADType::Luck, ADType::ResetBuildPoint, ADType::HangDouble})
        EXPECT_EQ(cds.at(t), 0);
    ADMgr* mgr = ADMgr::Instance();
    // Half a unit reads back as exactly 0, while 30 comes back unchanged.
    mgr->SetShowAdBagTime(0.5f);
    EXPECT_EQ(mgr->ShowAdBagTime(), 0);
    mgr->SetShowAdBagTime(30);
    EXPECT_EQ(mgr->ShowAdBagTime(), 30);
}

TEST_F(AdMgrTest, TheBannerCountsRedFromFiveAndTheElixirGivesAtLeastOne) {
    // 6 and 5 sit on either side of the limit: 6 is plain text, 5 already gets the colour tag.
    EXPECT_EQ(Halvoran::SpeedUpPanel::CountText(6), "6");
    EXPECT_EQ(Halvoran::SpeedUpPanel::CountText(5), "<color=#FF6161>5</color>");
    // 2.5 gives 500, a factor of 200, and the flag doubles it to 1000. A rate of 0 would give 0,
    // but the result is raised to 1.
    EXPECT_DOUBLE_EQ(Halvoran::SpeedUpPanel::ExpElixirReward(2.5, false), 500);
    EXPECT_DOUBLE_EQ(Halvoran::SpeedUpPanel::ExpElixirReward(2.5, true), 1000);
    EXPECT_DOUBLE_EQ(Halvoran::SpeedUpPanel::ExpElixirReward(0, false), 1);
}

}  // namespace
