/*
 * Routes requests for rewarded videos to the installed platform, loading first when none is ready.
 * ShowRewardVideo passes playEvent straight to the platform, or keeps it in a load callback that
 * calls ShowRewardVideo again once the load succeeds. The desktop platform answers within the call
 * itself: loads report false and shows report a play failure.
 */
#include "framework/ads/AdsComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Corvane::Framework::Runtime::Ads {

using ::AdsPlatform::Runtime::RewardVideoLoadEvent;
using ::AdsPlatform::Runtime::RewardVideoPlayEvent;

void AdsComponent::ShowRewardVideo(const std::string& placeId,
                                   std::shared_ptr<RewardVideoPlayEvent> playEvent) {
    if (!m_AdsPlatform) {
        engine::Log::Error("AdsComponent: no ads platform installed; the video is not shown");
        if (playEvent) playEvent->OnPlayFail(placeId);
        return;
    }
    if (IsRewardVideoReady(placeId)) {
        m_AdsPlatform->ShowRewardedVideoAd(placeId, std::move(playEvent), nullptr);
        return;
    }
    engine::Log::Debug("广告没有准备好，开始加载");
    auto loadEvent = std::make_shared<RewardVideoLoadEvent>();
    // The load may end after this component is gone, so the callback keeps a Ref and tests it
    // instead of holding a bare this.
    engine::Ref<AdsComponent> self(this);
    // A failed load shows nothing and calls nothing back.
    loadEvent->LoadResult = [self, playEvent](const std::string& loadedId, bool result) {
        if (AdsComponent* ads = self.Get(); ads && result) ads->ShowRewardVideo(loadedId, playEvent);
    };
    LoadRewardVideo(placeId, std::move(loadEvent));
}

void AdsComponent::LoadRewardVideo(const std::string& placeId,
                                   std::shared_ptr<RewardVideoLoadEvent> loadEvent) {
    // With no platform installed the request is dropped and loadEvent hears nothing.
    if (m_AdsPlatform) m_AdsPlatform->LoadRewardedVideoAd(placeId, std::move(loadEvent), nullptr);
}

bool AdsComponent::IsRewardVideoReady(const std::string& placeId) {
    return m_AdsPlatform && m_AdsPlatform->IsRewardVideoReady(placeId);
}

}  // namespace Corvane::Framework::Runtime::Ads

namespace AdsPlatform::Runtime {

void DesktopAdsPlatform::Init(const std::string&, const std::string&, const InitEvent&, const Param*) {
    engine::Log::Debug("DesktopAdsPlatform: no advertising kit on this platform");
}

void DesktopAdsPlatform::LoadRewardedVideoAd(const std::string& placeId,
                                             std::shared_ptr<RewardVideoLoadEvent> loadEvent, const Param*) {
    if (loadEvent) loadEvent->OnLoadResult(placeId, false);
}

void DesktopAdsPlatform::ShowRewardedVideoAd(const std::string& placeId,
                                             std::shared_ptr<RewardVideoPlayEvent> playEvent, const Param*) {
    engine::Log::Debug("DesktopAdsPlatform: no rewarded video on this platform");
    if (playEvent) playEvent->OnPlayFail(placeId);
}

bool DesktopAdsPlatform::IsRewardVideoReady(const std::string&) {
    // Answering true sends ShowRewardVideo straight to ShowRewardedVideoAd, which calls
    // OnPlayFail. With false it would try a load, whose failure never reaches the playEvent.
    return true;
}

}  // namespace AdsPlatform::Runtime
