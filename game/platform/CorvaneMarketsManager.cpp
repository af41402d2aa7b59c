/*
 * Carries requests out to a store kit and brings its answers back to the caller. A request that
 * expects an answer first puts its handler into a static slot of CorvaneGameCallbacks, then goes
 * through Call to the bridge; the answer enters OnJavaCallback, which checks it and picks the slot
 * by method name. That order matters, because a bridge may answer before Call returns. Slots are
 * not emptied after use, so a handler and the object it holds live until replaced or Reset.
 */
#include "game/platform/CorvaneMarketsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/platform/DesktopStoreBridge.h"

namespace CorvaneMarkets::Runtime::Market {

void CorvaneGameCallbacks::Reset() {
    InitResult = {};
    LoginResult = {};
    LoginResultWithInfo = {};
    SetCachedDataResult = {};
    GetCachedDataResult = {};
}

// ------------------------------------------------------------------ answers

void CorvaneGameSDKCallbackHost::OnJavaCallback(const std::string& message) {
    using nlohmann::json;
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing
    // into the caller.
    const json j = json::parse(message, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("onJavaCallback: the answer is not a JSON object; dropped");
        return;
    }
    auto name = j.find("methodName");
    if (name == j.end() || !name->is_string()) {
        engine::Log::Error("onJavaCallback: the answer names no method; dropped");
        return;
    }
    const std::string method = name->get<std::string>();
    // An answer without a paramList counts as empty and ends at the empty check below; a paramList
    // that is not an array ends sooner.
    json params = json::array();
    if (auto list = j.find("paramList"); list != j.end()) {
        if (!list->is_array()) {
            engine::Log::Debug("onJavaCallback " + method + ": 没有参数");
            return;
        }
        params = *list;
    }
    // The parameters may carry the account: only their count is logged.
    engine::Log::Debug("onJavaCallback " + method + " 参数数量 " + std::to_string(params.size()));
    if (params.empty()) return;
    if (!params[0].is_boolean()) {
        engine::Log::Error("onJavaCallback " + method +
                           ": the first parameter is not true or false; dropped");
        return;
    }
    const bool ok = params[0].get<bool>();
    // The texts after the flag: strings go as they are, other values as their JSON text, so
    // [true,"a",5] gives "a" and "5".
    auto rest = [&params] {
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < params.size(); ++i)
            texts.push_back(params[i].is_string() ? params[i].get<std::string>() : params[i].dump());
        return texts;
    };
    // Answers carry their own names, not those passed to Call: Init is answered by CorvaneInit.
    // Each slot is copied before it runs, so a handler may start another request, which replaces
    // the slot, without destroying itself midway.
    if (method == "CorvaneInit") {
        if (auto slot = CorvaneGameCallbacks::InitResult) slot(ok);
    } else if (method == "YYBaoLoginSuccess") {
        if (auto slot = CorvaneGameCallbacks::LoginResult) slot(ok);
    } else if (method == "LoginWithCallBack") {
        // Both are copied before either runs: if the first handler logs in again, the second still
        // belongs to the caller of this answer.
        auto login = CorvaneGameCallbacks::LoginResult;
        auto withInfo = CorvaneGameCallbacks::LoginResultWithInfo;
        if (login) login(ok);
        if (withInfo) withInfo(ok, rest());
    } else if (method == "SetCachedDataWithCachedId") {
        if (auto slot = CorvaneGameCallbacks::SetCachedDataResult) slot(ok);
    } else if (method == "GetGetCacheDataWithQuery") {
        auto slot = CorvaneGameCallbacks::GetCachedDataResult;
        // front() needs at least one text after the flag, so [true] alone reaches no handler.
        if (slot && params.size() >= 2) slot(ok, rest().front());
    }
}

// ------------------------------------------------------------------ calls

CorvaneMarketsManager::CorvaneMarketsManager() : bridge_(std::make_unique<DesktopStoreBridge>()) {}

CorvaneMarketsManager& CorvaneMarketsManager::Instance() {
    static CorvaneMarketsManager instance;
    return instance;
}

void CorvaneMarketsManager::SetBridge(std::unique_ptr<IStoreBridge> bridge) {
    // Keeps bridge_ non-null, which Call, EventLog and Bridge rely on. The old bridge is destroyed
    // here, so a reference taken earlier from Bridge() must not be used afterwards.
    bridge_ = bridge ? std::move(bridge) : std::make_unique<DesktopStoreBridge>();
}

IStoreBridge& CorvaneMarketsManager::Bridge() {
    return *bridge_;
}

void CorvaneMarketsManager::Call(const std::string& method, const std::vector<std::string>& args) {
    // False means only that there was no kit to call; a failed operation is reported through its
    // answer instead.
    if (!bridge_->CallStatic(method, args))
        engine::Log::Error("CorvaneMarketsManager: no store kit to call " + method + " on this platform");
}

void CorvaneMarketsManager::Init(MarketPlatform platform, const std::string& appId, const std::string& appKey,
                                 std::shared_ptr<CorvaneGameInit> initPara) {
    // A null initPara leaves the earlier handler in place, and that one then receives the answer.
    if (initPara) CorvaneGameCallbacks::InitResult = [initPara](bool ok) { initPara->OnInitResult(ok); };
    Call("Init", {MarketPlatformName(platform), appId, appKey});
}

void CorvaneMarketsManager::LoginWithCallBack(std::shared_ptr<CorvaneGameCallBackPara> para,
                                              MarketPlatform platform) {
    if (para) {
        CorvaneGameCallbacks::LoginResult = [para](bool ok) { para->OnLoginResult(ok); };
        CorvaneGameCallbacks::LoginResultWithInfo = [para](bool ok, const std::vector<std::string>& info) {
            para->OnLoginResultWithInfo(ok, info);
        };
    }
    Call("LoginWithCallBack", {MarketPlatformName(platform)});
}

void CorvaneMarketsManager::YYBaoLogin_WxOrQQ(std::shared_ptr<CorvaneGameCallBackPara> para, int type) {
    // Sets only the plain login slot: the YYBaoLoginSuccess answer does not touch a
    // LoginResultWithInfo left by an earlier LoginWithCallBack.
    if (para) CorvaneGameCallbacks::LoginResult = [para](bool ok) { para->OnLoginResult(ok); };
    Call("YYBaoLogin_WxOrQQ", {std::to_string(type)});
}

void CorvaneMarketsManager::UpdateUserInfo(MarketPlatform, const std::string& sId, const std::string& sName,
                                           const std::string& role) {
    Call("UpdateUserInfo", {sId, sName, role});
}

void CorvaneMarketsManager::EventLog(const std::string& eventName, int count) {
    // Goes straight to the bridge's own EventLog, not through Call, so the count stays a number.
    bridge_->EventLog(eventName, count);
}

void CorvaneMarketsManager::CorvaneCustomEvent(const std::string& eventName) {
    Call("CorvaneCustomEvent", {eventName});
}

void CorvaneMarketsManager::OpenFeedBack() {
    Call("OpenFeedBack", {});
}

void CorvaneMarketsManager::CallRequestPermission(MarketPlatform platform) {
    Call("CallRequestPermission", {MarketPlatformName(platform)});
}

void CorvaneMarketsManager::Exit() {
    Call("Exit", {});
}

void CorvaneMarketsManager::Jump() {
    Call("JumpToLeisureSubject", {});
}

void CorvaneMarketsManager::CorvaneShareUrl(const std::string& url) {
    Call("CorvaneShareUrl", {url});
}

void CorvaneMarketsManager::CorvaneShareImage() {
    Call("CorvaneShareImage", {});
}

void CorvaneMarketsManager::CorvaneShareTalk(const std::string& url, const std::string& tag,
                                             const std::string& context) {
    Call("CorvaneShareTalk", {url, tag, context});
}

void CorvaneMarketsManager::CorvaneSetCachedDataByWithCacheId(std::shared_ptr<CorvaneGameCallBackPara> para,
                                                              const std::string& cachedId,
                                                              const std::string& data) {
    // Unlike in the logins, a null para still replaces the slot: the answer is then ignored
    // instead of reaching an earlier caller.
    CorvaneGameCallbacks::SetCachedDataResult = [para](bool ok) {
        if (para) para->OnSetCachedDataResult(ok);
    };
    Call("CorvaneSetCachedDataWithCachedId", {cachedId, data});
}

void CorvaneMarketsManager::CorvaneGetCacheDataWithQuery(std::shared_ptr<CorvaneGameCallBackPara> para,
                                                         const std::string& query) {
    CorvaneGameCallbacks::GetCachedDataResult = [para](bool ok, const std::string& data) {
        if (para) para->OnGetCachedDataResult(ok, data);
    };
    Call("CorvaneGetCacheDataWithQuery", {query});
}

}  // namespace CorvaneMarkets::Runtime::Market
