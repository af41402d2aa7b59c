#pragma once
// The advertising manager: installs the build's ads platform, shows every rewarded video, keeps the
// per-type cool-downs and runs the one-second offer loop that opens the timed offers on its own.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/tasks/Routine.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/build/MarketPlatform.h"
#include "game/platform/ADType.h"

namespace AdsPlatform::Runtime {
class IAdsPlatform;
class Param;
}  // namespace AdsPlatform::Runtime

namespace Halvoran {

class AdConfig;
class AdPara;

class ADMgr : public MonoSingleton<ADMgr> {
public:
    using Action = std::function<void()>;
    using MarketPlatform = CorvaneMarkets::Runtime::Market::MarketPlatform;
    static constexpr const char* kCoolDownKey = "AdMgrBeginAimAdCD";
    static constexpr const char* kOfferLoopKey = "AdMgrOfferLoop";
    static constexpr int kVideoCoolDown = 60;
    static constexpr float kExpElixirCdIdle = 300;
    static constexpr float kExpElixirEvery = 120;

    // Asks for a video through the confirmation form.
    static void OfferAd(const AdPara& para);

    // Installs the ads platform (the desktop one unless another was given), initialises it for the
    // build's market and resets the offer timers. However often it is called, one offer loop runs.
    void InitAds();
    // The two platform inits: the ad network of the market goes in as "platform".
    void InitAdsHelp(MarketPlatform marketPlatform, const AdConfig& adConfig,
                     AdsPlatform::Runtime::Param& param);
    void InitSpeedUp();
    // Shows a rewarded video: success once the network confirms the reward; fail when the video
    // fails, is closed early or cannot be shown at all.
    void ShowRewardVedio(Action success, Action fail);
    void LoadRewardVideo() {}

    // Every rewarded-video offer a feature plays directly goes through here; a failure runs `failed`,
    // else the common toast.
    static void ShowRewardVideo(ADType type, const Action& watched);
    static void ShowRewardVideo(ADType type, const Action& watched, const Action& failed);
    static void ToastVideoFailed();

    // The timed banners.
    void ShowAdBag();
    void ShowADBaitCount();
    void ShowADRoamPoints();
    void ShowAdEquip();
    void ShowExpLixirAd(bool unused = false);

    // Stops the cool-down routine and starts it again (a game starts).
    void RestartAimAdCD();
    engine::Routine BeginAimAdCD();
    // One pass of the offer loop (a second has passed).
    void OfferLoopStep();

    // Cool-down seconds per type; a map of three entries or fewer is made anew.
    static std::map<ADType, int>& AdCdDic();

    // The installed platform; tests put their own.
    static void SetPlatform(std::shared_ptr<AdsPlatform::Runtime::IAdsPlatform> platform);
    static AdsPlatform::Runtime::IAdsPlatform* Platform();
    // Whether the installed platform can play a video at all.
    static bool CanPlayVideos();

    bool IsShowSpeedUpAd() const { return isShowSpeedUpAd; }
    void SetIsShowSpeedUpAd(bool v) { isShowSpeedUpAd = v; }
    // Stores 1 for every value: the automatic speed-up offer never opens, as the game has always had it.
    float ShowSpeedUpAdTime() const { return showSpeedUpAdTime; }
    void SetShowSpeedUpAdTime(float) { showSpeedUpAdTime = 1; }
    float ShowExpLixirCD() const { return showExpLixirCD; }
    void SetShowExpLixirCD(float v) { showExpLixirCD = v; }
    bool IsShowAdBag() const { return isShowAdBag; }
    float ShowAdBagTime() const { return showAdBagTime; }
    void SetShowAdBagTime(float v) { showAdBagTime = v < 1 ? 0 : v; }
    ADType CurAd() const { return curAd; }
    void SetCurAd(ADType v) { curAd = v; }
    float FixShowExpLixirCd() const { return fixShowExpLixirCd; }
    float ShowExpLixirAdCd() const { return showExpLixirAdCd; }
    void SetShowExpLixirAdCd(float v) { showExpLixirAdCd = v; }
    bool OfferLoopRuns() const { return offerLoopRuns; }

private:
    void OpenBanner(ADType type);
    void StartOfferLoop();

    bool isShowSpeedUpAd = false;
    float showSpeedUpAdTime = 60;
    float showExpLixirCD = 300;
    bool isShowAdBag = false;
    float showAdBagTime = 30;
    ADType curAd = ADType::None;
    float fixShowExpLixirCd = kExpElixirEvery;
    float showExpLixirAdCd = kExpElixirCdIdle;
    bool offerLoopRuns = false;
};

}  // namespace Halvoran
