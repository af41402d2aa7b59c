/*
 * Stands between the game and the advertising platform: it starts the platform, plays rewarded
 * videos and times the offers. InitAds hands over the platform and its ids, then starts a
 * once-a-second loop whose timers stand still while an offer is up. ShowRewardVideo leads to
 * ShowRewardVedio, which turns the platform's events into one success or failure call. The
 * cooldowns in AdCdDic are counted down by a separate routine that RestartAimAdCD starts.
 */
#include "game/platform/ADMgr.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/WaitForSeconds.h"
#include "framework/ads/AdsComponent.h"
#include "framework/ads/AdsPlatform.h"
#include "framework/core/CoreMain.h"
#include "framework/core/build/BuildConfiguration.h"
#include "framework/ui/FormsByName.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/platform/AdConfig.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using AdsPlatform::Runtime::IAdsPlatform;
using AdsPlatform::Runtime::Param;
using AdsPlatform::Runtime::RewardVideoPlayEvent;
using CorvaneMarkets::Runtime::Market::MarketPlatform;

constexpr const char* kWho = "ADMgr";
constexpr const char* kAdFailedKey = "[ADMgr.2d187cc642cff05f1ae2f018c6fa9554]";

// Returned by reference so that SetPlatform and Platform fill the same slot; being a local static,
// it is built on first use and does not depend on the start-up order of globals.
std::shared_ptr<IAdsPlatform>& InstalledPlatform() {
    static std::shared_ptr<IAdsPlatform> platform;
    return platform;
}

MarketPlatform BuildMarket() {
    auto* build = CorvaneBuild::Runtime::BuildConfiguration::Instance();
    return build ? build->MarketPlatform : MarketPlatform::None;
}

const char* TypeName(ADType type) {
    return EnumNamesOf(type).NameOf(static_cast<int>(type)).data();
}

}  // namespace

void ADMgr::SetPlatform(std::shared_ptr<IAdsPlatform> platform) {
    // Stored first, so a platform set before the main layer exists is still handed over later by
    // InitAds.
    InstalledPlatform() = std::move(platform);
    if (auto* ads = Corvane::Framework::Runtime::CoreMain::Ads) ads->Init(InstalledPlatform());
}

IAdsPlatform* ADMgr::Platform() {
    // An empty slot is filled with the desktop platform, so callers need no null test, even after
    // SetPlatform was given null.
    if (!InstalledPlatform())
        InstalledPlatform() = std::make_shared<AdsPlatform::Runtime::DesktopAdsPlatform>();
    return InstalledPlatform().get();
}

bool ADMgr::CanPlayVideos() {
    return Platform()->CanPlayVideos();
}

void ADMgr::OfferAd(const AdPara& para) {
    if (!FormsByName::Open(kWho, "ADPanel", std::any(para)))
        engine::Log::Error("ADMgr: the offer form cannot open; the offer of " +
                           std::string(TypeName(para.AdType())) + " is dropped");
}

void ADMgr::InitAds() {
    const MarketPlatform market = BuildMarket();
    std::shared_ptr<AdConfig> config = AdConfig::Instance(market);
    Param param;
    // Called for its effect: it fills the slot, which could otherwise be handed to the main layer
    // empty.
    Platform();
    if (auto* ads = Corvane::Framework::Runtime::CoreMain::Ads) ads->Init(InstalledPlatform());
    // Without settings the platform gets no ids from here, yet the offer timers below still start.
    if (config) InitAdsHelp(market, *config, param);
    InitSpeedUp();
}

void ADMgr::InitAdsHelp(MarketPlatform marketPlatform, const AdConfig& adConfig, Param& param) {
    // These values leave the game as the "platform" parameter, so renumbering them changes what
    // the platform is told.
    enum Network { Vivo = 1, Oppo = 2, QH360 = 4, MEIZU = 5, Sarpo = 6, VuskAd = 10 };
    int network = -1;
    switch (marketPlatform) {
        case MarketPlatform::Vivo:
            network = Vivo;
            break;
        case MarketPlatform::Oppo:
        case MarketPlatform::OppoSuperCasual:
            network = Oppo;
            break;
        case MarketPlatform::QH360:
            network = QH360;
            break;
        case MarketPlatform::MEIZU:
            network = MEIZU;
            break;
        case MarketPlatform::Sarpo:
            network = Sarpo;
            break;
        case MarketPlatform::Tolvek:
            network = VuskAd;
            break;
        default:
            break;
    }
    // A market outside the switch leaves -1 and writes no parameter; a value already in param wins
    // over the one chosen here.
    if (network >= 0 && !param.Has("platform")) param.SetPara("platform", network);
    IAdsPlatform* platform = Platform();
    const std::string firstId = marketPlatform == MarketPlatform::MEIZU ? adConfig.AppKey : adConfig.AppId;
    // Two calls in a fixed order: one id with an empty key, then id and key together. Both get the
    // same param object, so anything the first writes there is seen by the second.
    platform->Init(firstId, "", {}, &param);
    platform->Init(adConfig.AppId, adConfig.AppKey, {}, &param);
}

void ADMgr::InitSpeedUp() {
    isShowSpeedUpAd = false;
    isShowAdBag = false;
    // The idle mark means that no cooldown is running; ShowExpLixirAd opens only at exactly this
    // value.
    showExpLixirAdCd = kExpElixirCdIdle;
    fixShowExpLixirCd = kExpElixirEvery;
    SetShowSpeedUpAdTime(1);
    showExpLixirCD = 300;
    showAdBagTime = 30;
    StartOfferLoop();
}

void ADMgr::StartOfferLoop() {
    // One loop for the whole run: a second start of the title page must not make the timers run faster.
    if (offerLoopRuns) return;
    offerLoopRuns = true;
    engine::Ref<ADMgr> self(this);
    // The reference is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures die with this temporary lambda and would dangle after the first wait.
    CoroutineManager::Run(kOfferLoopKey, [](engine::Ref<ADMgr> mgr) -> engine::Routine {
        while (true) {
            co_yield engine::WaitForSeconds(1);
            ADMgr* live = mgr.Get();
            if (!live) co_return;
            live->OfferLoopStep();
        }
    }(self));
}

void ADMgr::OfferLoopStep() {
    const auto& player = PlayerLogic::Current();
    // Returning before any timer is touched makes paused or unstarted time not count; the next
    // test does the same while an offer is open or the player is in samsara.
    if (!GameMgr::Inited || !GameMgr::HasInstance() ||
        GameMgr::Instance()->GetTimeState() == TimeState::Pause)
        return;
    if (isShowSpeedUpAd || isShowAdBag || !player || player->IsInSamsara()) return;
    // The automatic speed-up step: its timer always reads 1 again, so it never opens.
    SetShowSpeedUpAdTime(ShowSpeedUpAdTime() - 1);
    SetShowAdBagTime(ShowAdBagTime() - 1);
    // A cooldown set to 3, below the idle mark, goes to 2, 1 and 0, and at 0 jumps back to the
    // mark.
    if (showExpLixirAdCd < kExpElixirCdIdle) {
        showExpLixirAdCd -= 1;
        if (showExpLixirAdCd < 1) showExpLixirAdCd = kExpElixirCdIdle;
    }
    fixShowExpLixirCd -= 1;
    if (fixShowExpLixirCd < 1) {
        // Rearmed before the platform is asked, so one that cannot play is tried again a full
        // period later, not every second.
        fixShowExpLixirCd = kExpElixirEvery;
        // Nobody asked for this one: without a platform that plays videos it would only fail.
        if (CanPlayVideos()) ShowExpLixirAd(false);
    }
}

void ADMgr::ShowRewardVedio(Action success, Action fail) {
    std::shared_ptr<AdConfig> config = AdConfig::Instance(BuildMarket());
    if (!config) {
        engine::Log::Error("ADMgr: no ad settings for this build; the video is not shown");
        if (fail) fail();
        return;
    }
    auto event = std::make_shared<RewardVideoPlayEvent>();
    // Exactly one of the two runs: a close after the reward is the normal end.
    auto done = std::make_shared<bool>(false);
    event->Reward = [done, success](const std::string&) {
        if (std::exchange(*done, true)) return;
        if (success) success();
    };
    // Serves both a failed play and a close, so closing without a reward counts as failure, and a
    // close that follows a failure is ignored.
    auto failed = [done, fail](const std::string&) {
        if (std::exchange(*done, true)) return;
        if (fail) fail();
    };
    event->PlayFail = failed;
    event->Close = failed;
    if (auto* ads = Corvane::Framework::Runtime::CoreMain::Ads) {
        Platform();
        // A main layer that has no platform yet, because InitAds has not run, is given one before
        // the video is requested.
        if (!ads->AdsPlatform()) ads->Init(InstalledPlatform());
        ads->ShowRewardVideo(config->RewardVideoId, event);
        return;
    }
    // No main layer (tests): straight to the platform.
    IAdsPlatform* platform = Platform();
    if (platform->IsRewardVideoReady(config->RewardVideoId))
        platform->ShowRewardedVideoAd(config->RewardVideoId, event, nullptr);
    else
        failed(config->RewardVideoId);
}

void ADMgr::ShowRewardVideo(ADType type, const Action& watched) {
    ShowRewardVideo(type, watched, ToastVideoFailed);
}

void ADMgr::ShowRewardVideo(ADType type, const Action& watched, const Action& failed) {
    // This only logs; the request still goes on, and a refusal reaches the caller through failed.
    if (!CanPlayVideos())
        engine::Log::Debug(std::string("ADMgr: no rewarded video on this platform (") + TypeName(type) + ")");
    if (ADMgr* mgr = Instance())
        mgr->ShowRewardVedio(watched, failed);
    else if (failed)
        failed();
}

void ADMgr::ToastVideoFailed() {
    BagCommon::Toast(GameText::GS(kAdFailedKey));
}

void ADMgr::OpenBanner(ADType type) {
    // Raised before opening and lowered at once if the form does not open; left up without a
    // panel, it would hold OfferLoopStep's timers still.
    isShowSpeedUpAd = true;
    if (!FormsByName::Open(kWho, "SpeedUpPanel", std::any(type))) isShowSpeedUpAd = false;
}

void ADMgr::ShowAdBag() {
    const auto& player = PlayerLogic::Current();
    if (!player || player->HasAdBag() || ShowAdBagTime() > 0) return;
    OpenBanner(ADType::AdBag);
}

void ADMgr::ShowADBaitCount() {
    OpenBanner(ADType::BaitCount);
}

void ADMgr::ShowADRoamPoints() {
    OpenBanner(ADType::RoamPoints);
}

void ADMgr::ShowAdEquip() {
    OpenBanner(ADType::ApoEquip);
}

void ADMgr::ShowExpLixirAd(bool) {
    const auto& player = PlayerLogic::Current();
    if (showExpLixirAdCd != kExpElixirCdIdle || !player || player->LeftWatchExpAdCountCurDay() < 1) return;
    OpenBanner(ADType::ExpElixir);
}

void ADMgr::RestartAimAdCD() {
    // The old routine is stopped first, since two running together would take two off each
    // cooldown every second.
    CoroutineManager::StopSpecificCoroutine(kCoolDownKey);
    CoroutineManager::Run(kCoolDownKey, BeginAimAdCD());
}

engine::Routine ADMgr::BeginAimAdCD() {
    engine::Log::Debug("开启部分广告CD协程");
    while (true) {
        // The types are copied out first, so that a receiver of the post below that changes the
        // map cannot break this loop.
        std::vector<ADType> keys;
        for (const auto& [type, left] : AdCdDic()) keys.push_back(type);
        for (ADType type : keys) {
            int& left = AdCdDic()[type];
            if (left <= 0) continue;
            // Lowered before the post, so the panel can read the new value. A cooldown of 2 posts
            // at 1 and at 0, then stays silent.
            --left;
            if (FormsByName::IsOpen("ADPanel")) Post("ADPanelSetAdCd");
        }
        co_yield engine::WaitForSeconds(1);
    }
}

std::map<ADType, int>& ADMgr::AdCdDic() {
    static std::map<ADType, int> cooldowns;
    // The first call finds the map empty and fills in four zeros. The assignment replaces the
    // whole map, so at least four entries must stay in it for running cooldowns to survive the
    // next call.
    if (cooldowns.size() <= 3)
        cooldowns = {{ADType::RefreshMission, 0},
                     {ADType::Luck, 0},
                     {ADType::ResetBuildPoint, 0},
                     {ADType::HangDouble, 0}};
    return cooldowns;
}

}  // namespace Halvoran
