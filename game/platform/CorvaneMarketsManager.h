#pragma once
// The game's side of the store and account kit: each operation calls one static method of the kit through
// the platform's bridge (the desktop one unless another was installed), and the kit's answers come back as
// JSON messages to CorvaneGameSDKCallbackHost, which hands them to the latest caller's handlers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/build/MarketPlatform.h"

namespace CorvaneMarkets::Runtime::Market {

class IStoreBridge;

// The init's answer.
class CorvaneGameInit {
public:
    virtual ~CorvaneGameInit() = default;
    std::function<void(bool)> InitResult;
    virtual void OnInitResult(bool result) {
        if (InitResult) InitResult(result);
    }
};

// The answers of one call.
class CorvaneGameCallBackPara {
public:
    virtual ~CorvaneGameCallBackPara() = default;
    std::function<void(bool)> LoginResult;
    std::function<void(bool, const std::vector<std::string>&)> LoginResultWithInfo;
    std::function<void(bool)> SetCachedDataResult;
    std::function<void(bool, const std::string&)> GetCachedDataResult;

    virtual void OnLoginResult(bool success) {
        if (LoginResult) LoginResult(success);
    }
    virtual void OnLoginResultWithInfo(bool success, const std::vector<std::string>& info) {
        if (LoginResultWithInfo) LoginResultWithInfo(success, info);
    }
    virtual void OnSetCachedDataResult(bool success) {
        if (SetCachedDataResult) SetCachedDataResult(success);
    }
    virtual void OnGetCachedDataResult(bool success, const std::string& data) {
        if (GetCachedDataResult) GetCachedDataResult(success, data);
    }
};

// One handler a kind, replaced by each call that sets it: only the latest caller is answered.
struct CorvaneGameCallbacks {
    static inline std::function<void(bool)> InitResult;
    static inline std::function<void(bool)> LoginResult;
    static inline std::function<void(bool, const std::vector<std::string>&)> LoginResultWithInfo;
    static inline std::function<void(bool)> SetCachedDataResult;
    static inline std::function<void(bool, const std::string&)> GetCachedDataResult;
    static void Reset();
};

// Where the kit's answers arrive: {"methodName": ..., "paramList": [...]}. Answers that are not JSON, name
// no method or carry too few parameters are dropped after logging. The login info is never logged.
class CorvaneGameSDKCallbackHost {
public:
    static void OnJavaCallback(const std::string& message);
};

class CorvaneMarketsManager {
public:
    static CorvaneMarketsManager& Instance();

    // Null goes back to the desktop bridge.
    void SetBridge(std::unique_ptr<IStoreBridge> bridge);
    IStoreBridge& Bridge();

    void Init(MarketPlatform platform, const std::string& appId, const std::string& appKey,
              std::shared_ptr<CorvaneGameInit> initPara);
    void LoginWithCallBack(std::shared_ptr<CorvaneGameCallBackPara> para, MarketPlatform platform);
    void YYBaoLogin_WxOrQQ(std::shared_ptr<CorvaneGameCallBackPara> para, int type);
    void UpdateUserInfo(MarketPlatform platform, const std::string& sId, const std::string& sName,
                        const std::string& role);
    void EventLog(const std::string& eventName, int count);
    void CorvaneCustomEvent(const std::string& eventName);
    void OpenFeedBack();
    void CallRequestPermission(MarketPlatform platform);
    void Exit();
    void Jump();
    void CorvaneShareUrl(const std::string& url);
    void CorvaneShareImage();
    void CorvaneShareTalk(const std::string& url, const std::string& tag, const std::string& context);
    void CorvaneSetCachedDataByWithCacheId(std::shared_ptr<CorvaneGameCallBackPara> para,
                                           const std::string& cachedId, const std::string& data);
    void CorvaneGetCacheDataWithQuery(std::shared_ptr<CorvaneGameCallBackPara> para,
                                      const std::string& query);

private:
    CorvaneMarketsManager();
    void Call(const std::string& method, const std::vector<std::string>& args);
    std::unique_ptr<IStoreBridge> bridge_;
};

}  // namespace CorvaneMarkets::Runtime::Market
