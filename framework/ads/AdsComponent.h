#pragma once
// The advertising component of the main layer. It registers when it wakes and its launch completes at
// once. It fronts whatever ads platform is installed and adds one rule: show at once when the platform
// says a video is ready, else load first and show when the load succeeds.
#include <memory>
#include <string>

#include "framework/ads/AdsPlatform.h"
#include "framework/core/CorvaneFrameworkComponent.h"

namespace Corvane::Framework::Runtime::Ads {

class AdsComponent : public CorvaneFrameworkComponent {
public:
    using IAdsPlatform = ::AdsPlatform::Runtime::IAdsPlatform;

    IAdsPlatform* AdsPlatform() const { return m_AdsPlatform.get(); }
    void Init(std::shared_ptr<IAdsPlatform> adsPlatform) { m_AdsPlatform = std::move(adsPlatform); }

    void ShowRewardVideo(const std::string& placeId,
                         std::shared_ptr<::AdsPlatform::Runtime::RewardVideoPlayEvent> playEvent);
    void LoadRewardVideo(const std::string& placeId,
                         std::shared_ptr<::AdsPlatform::Runtime::RewardVideoLoadEvent> loadEvent);
    bool IsRewardVideoReady(const std::string& placeId);

private:
    std::shared_ptr<IAdsPlatform> m_AdsPlatform;
};

}  // namespace Corvane::Framework::Runtime::Ads
