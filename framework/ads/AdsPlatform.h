#pragma once
// What the advertising component asks of an ads platform, and the records passed through it.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace AdsPlatform::Runtime {

// Nothing is reported through it.
struct InitEvent {};

// Named settings for a call ("platform", "orientation").
class Param {
public:
    // A key is added once; adding it again is an error.
    void SetPara(const std::string& key, std::any value) {
        if (!Params.emplace(key, std::move(value)).second)
            throw std::invalid_argument("Param: the key \"" + key + "\" is already set");
    }
    // The value as T, or T's default when the key is absent; a value of another type throws.
    template <typename T>
    T GetPara(const std::string& key) const {
        auto it = Params.find(key);
        if (it == Params.end()) return T{};
        return std::any_cast<T>(it->second);
    }
    bool Has(const std::string& key) const { return Params.contains(key); }

    std::map<std::string, std::any> Params;
};

class RewardVideoLoadEvent {
public:
    virtual ~RewardVideoLoadEvent() = default;
    std::function<void(const std::string& placeId, bool result)> LoadResult;
    virtual void OnLoadResult(const std::string& placeId, bool result) {
        if (LoadResult) LoadResult(placeId, result);
    }
};

class RewardVideoPlayEvent {
public:
    virtual ~RewardVideoPlayEvent() = default;
    std::function<void(const std::string&)> PlayFail;
    std::function<void(const std::string&)> Close;
    std::function<void(const std::string&)> Reward;
    virtual void OnReward(const std::string& placementId) {
        if (Reward) Reward(placementId);
    }
    virtual void OnPlayFail(const std::string& placeId) {
        if (PlayFail) PlayFail(placeId);
    }
    virtual void OnClose(const std::string& placeId) {
        if (Close) Close(placeId);
    }
};

class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;
    virtual void Init(const std::string& id, const std::string& appKey, const InitEvent& initEvent,
                      const Param* param) = 0;
    virtual void LoadRewardedVideoAd(const std::string& placeId,
                                     std::shared_ptr<RewardVideoLoadEvent> loadEvent, const Param* param) = 0;
    virtual void ShowRewardedVideoAd(const std::string& placeId,
                                     std::shared_ptr<RewardVideoPlayEvent> playEvent, const Param* param) = 0;
    virtual bool IsRewardVideoReady(const std::string& placeId) = 0;
    // Whether this platform can play a video at all; offers nobody asked for are not opened without it.
    virtual bool CanPlayVideos() const { return true; }
};

// The desktop has no advertising kit: every video fails at once, a load never succeeds.
class DesktopAdsPlatform : public IAdsPlatform {
public:
    void Init(const std::string& id, const std::string& appKey, const InitEvent& initEvent,
              const Param* param) override;
    void LoadRewardedVideoAd(const std::string& placeId, std::shared_ptr<RewardVideoLoadEvent> loadEvent,
                             const Param* param) override;
    void ShowRewardedVideoAd(const std::string& placeId, std::shared_ptr<RewardVideoPlayEvent> playEvent,
                             const Param* param) override;
    bool IsRewardVideoReady(const std::string& placeId) override;
    bool CanPlayVideos() const override { return false; }
};

}  // namespace AdsPlatform::Runtime
