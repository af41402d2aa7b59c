// The store kit's calls and answers: the desktop bridge fails the init and the login at once, answers go to
// the latest caller's handlers, and the account's login info is never logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/platform/CorvaneMarketsManager.h"
#include "game/platform/IStoreBridge.h"

namespace {

using namespace CorvaneMarkets::Runtime::Market;

// A kit that keeps every call and answers nothing by itself.
struct RecordingKit : IStoreBridge {
    // Points to the fixture's list, because the manager owns the kit. It must be set before the
    // first call, as both methods write through it unchecked.
    std::vector<std::string>* calls = nullptr;
    void EventLog(const std::string& name, int count) override {
        calls->push_back("EventLog " + name + " " + std::to_string(count));
    }
    bool CallStatic(const std::string& method, const std::vector<std::string>& args) override {
        std::string line = method;
        // Brackets keep an empty argument visible and show where one ends and the next begins.
        for (const auto& a : args) line += " [" + a + "]";
        calls->push_back(line);
        // The kit sends no answer itself; the tests play that part by calling OnJavaCallback.
        return true;
    }
};

class StoreBridgeTest : public ::testing::Test {
protected:
    // The handlers are static and outlive a test, so they are cleared on both sides: here against
    // leftovers from other tests, and in TearDown because the lambdas refer to local variables
    // that are gone by then.
    void SetUp() override { CorvaneGameCallbacks::Reset(); }
    void TearDown() override {
        // Removes the kit before the list it writes to is destroyed.
        CorvaneMarketsManager::Instance().SetBridge(nullptr);
        CorvaneGameCallbacks::Reset();
    }
    void UseRecordingKit() {
        auto kit = std::make_unique<RecordingKit>();
        // Must come before the move, after which this pointer is null.
        kit->calls = &calls;
        CorvaneMarketsManager::Instance().SetBridge(std::move(kit));
    }
    std::vector<std::string> calls;
};

TEST_F(StoreBridgeTest, OnDesktopTheInitAndTheLoginFailAtOnce) {
    std::vector<std::string> seen;
    auto login = std::make_shared<CorvaneGameCallBackPara>();
    login->LoginResult = [&seen](bool ok) { seen.push_back(ok ? "login ok" : "login failed"); };
    auto init = std::make_shared<CorvaneGameInit>();
    // The login starts inside the answer to Init, so the manager has to accept a new call while a
    // handler is still running. Capturing the login object by value keeps it alive until then.
    init->InitResult = [&seen, login](bool ok) {
        seen.push_back(ok ? "init ok" : "init failed");
        CorvaneMarketsManager::Instance().LoginWithCallBack(login, MarketPlatform::None);
    };
    engine::LogCapture log;
    CorvaneMarketsManager::Instance().Init(MarketPlatform::Tolvek, "", "", init);
    // Both answers are already there when Init returns, in the order the calls were made.
    EXPECT_EQ(seen, (std::vector<std::string>{"init failed", "login failed"}));
    CorvaneMarketsManager::Instance().EventLog("ad_click", 1);
    EXPECT_TRUE(log.Contains("EventLog ad_click 1"));
    // The log names the call that has no store kit behind it but leaves out its argument, which
    // the last check confirms.
    CorvaneMarketsManager::Instance().CorvaneShareUrl("https://example.org/me");
    EXPECT_TRUE(log.Contains("store kit: none on this platform for CorvaneShareUrl"));
    EXPECT_FALSE(log.Contains("example.org"));
}

// Init passes the market as its name, "Tolvek", ahead of id and key, while UpdateUserInfo drops
// the market and sends three arguments. Jump goes out under the longer name the kit expects. The
// null callback must not stop Init from being passed on.
TEST_F(StoreBridgeTest, CallsPassTheirArgumentsInOrderAndUserInfoLeavesThePlatformOut) {
    UseRecordingKit();
    auto& kit = CorvaneMarketsManager::Instance();
    kit.UpdateUserInfo(MarketPlatform::Vivo, "s1", "server", "role");
    kit.Init(MarketPlatform::Tolvek, "id", "key", nullptr);
    kit.Jump();
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateUserInfo [s1] [server] [role]",
                                               "Init [Tolvek] [id] [key]", "JumpToLeisureSubject"}));
}

TEST_F(StoreBridgeTest, AnswersReachTheLatestCallersHandlersOnly) {
    UseRecordingKit();
    std::vector<std::string> seen;
    auto first = std::make_shared<CorvaneGameCallBackPara>();
    first->LoginResult = [&seen](bool) { seen.push_back("first"); };
    auto second = std::make_shared<CorvaneGameCallBackPara>();
    second->LoginResult = [&seen](bool ok) { seen.push_back(std::string("second ") + (ok ? "ok" : "no")); };
    second->LoginResultWithInfo = [&seen](bool, const std::vector<std::string>& info) {
        std::string line = "info";
        for (const auto& i : info) line += " " + i;
        seen.push_back(line);
    };
    // Both logins are left unanswered by the kit. The second replaces the first one's handlers, so
    // "first" must never appear below.
    CorvaneMarketsManager::Instance().LoginWithCallBack(first, MarketPlatform::None);
    CorvaneMarketsManager::Instance().LoginWithCallBack(second, MarketPlatform::None);
    engine::LogCapture log;
    // The first parameter is the result and the rest are passed on as strings, in order. The
    // second is JSON inside a string: its escapes are undone once and the text is handed over as
    // it is, not parsed again.
    CorvaneGameSDKCallbackHost::OnJavaCallback(
        R"({"methodName":"LoginWithCallBack","paramList":[true,"{\"username\":\"secret-user\"}","b"]})");
    // LoginResult runs before LoginResultWithInfo, and one answer reaches both.
    EXPECT_EQ(seen, (std::vector<std::string>{"second ok", R"(info {"username":"secret-user"} b)"}));
    EXPECT_FALSE(log.Contains("secret-user")) << "the login info is never logged";
    EXPECT_TRUE(log.Contains("LoginWithCallBack"));

    seen.clear();
    // A result with nothing after it is still valid: the info handler runs with an empty list,
    // which leaves the bare word "info".
    CorvaneGameSDKCallbackHost::OnJavaCallback(R"({"methodName":"LoginWithCallBack","paramList":[true]})");
    EXPECT_EQ(seen, (std::vector<std::string>{"second ok", "info"}));

    struct Case {
        const char* message;
    };
    // Each message breaks one rule: parameters that are no array, a result given as a string, an
    // empty list, no method name, text that isn't JSON, and an unknown method. The second caller
    // is still registered, so the silence comes from the message and not from missing handlers.
    for (const Case& c :
         {Case{R"({"methodName":"LoginWithCallBack","paramList":{"a":true}})"},
          Case{R"({"methodName":"LoginWithCallBack","paramList":["true"]})"},
          Case{R"({"methodName":"LoginWithCallBack","paramList":[]})"}, Case{R"({"paramList":[true]})"},
          Case{"not json"}, Case{R"({"methodName":"Other","paramList":[true]})"}}) {
        SCOPED_TRACE(c.message);
        seen.clear();
        CorvaneGameSDKCallbackHost::OnJavaCallback(c.message);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(StoreBridgeTest, TheCacheAnswersNeedTheirParameters) {
    UseRecordingKit();
    std::vector<std::string> seen;
    auto para = std::make_shared<CorvaneGameCallBackPara>();
    para->GetCachedDataResult = [&seen](bool ok, const std::string& data) {
        seen.push_back(std::to_string(ok) + " " + data);
    };
    // Registers the handler; the answers below arrive under the method name exactly as it is
    // spelled there.
    CorvaneMarketsManager::Instance().CorvaneGetCacheDataWithQuery(para, "q");
    CorvaneGameSDKCallbackHost::OnJavaCallback(
        R"({"methodName":"GetGetCacheDataWithQuery","paramList":[true]})");
    // The short answer is dropped without using up the handler, which still receives the full
    // answer that follows.
    EXPECT_TRUE(seen.empty()) << "two parameters are needed";
    CorvaneGameSDKCallbackHost::OnJavaCallback(
        R"({"methodName":"GetGetCacheDataWithQuery","paramList":[true,"saved"]})");
    // The flag is written as a number, so true and "saved" give "1 saved".
    EXPECT_EQ(seen, std::vector<std::string>{"1 saved"});
}

}  // namespace
