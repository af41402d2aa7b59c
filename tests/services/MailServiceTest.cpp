// The mail client against a web service on loopback: the poll, bad and lost replies, the file, the cloud
// save and the phone verification.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Gzip.h"
#include "engine/io/Paths.h"
#include "services/mail/CorvaneMailRuntime.h"
#include "services/mail/ServiceSettings.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace CorvaneMail::Runtime;
using namespace CorvaneMail::Runtime::Data;
using nlohmann::json;

// A service on loopback whose answer per path a test sets; it keeps the bodies it was sent.
class MailServer {
public:
    // The port is bound before the thread starts, so Url() is valid as soon as the constructor
    // returns. The wait for the listener is bounded at 500 sleeps of 2 ms, about one second, so a
    // server that never starts cannot hang the test here.
    MailServer() {
        auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            // Requests are handled on the server's threads while the test calls Reply() and
            // Bodies() from its own, so both maps are touched only under this mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            // The body is recorded before the reply is looked up, so a request answered with 404
            // still shows in Bodies(). req.path carries no query: a request for /store/slot?sig=1
            // is kept, and answered, under /store/slot.
            bodies_[req.path].push_back(req.body);
            auto it = replies_.find(req.path);
            if (it == replies_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, "application/json");
        };
        server_.Post(".*", handle);
        server_.Put(".*", handle);
        server_.Get(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~MailServer() {
        // stop() makes listen_after_bind() return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Reply(const std::string& path, std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }
    std::vector<std::string> Bodies(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns a copy made under the lock, so the caller can read it while requests still
        // arrive. A path that was never asked gives an empty list.
        return bodies_[path];
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> replies_;
    std::map<std::string, std::vector<std::string>> bodies_;
};

struct Updates : API::IMailUpdate {
    std::vector<std::size_t> successes;  // mails in the record at each success
    std::vector<std::string> failures;
    void OnMailUpdateSuccess(ClientMailData* data) override {
        successes.push_back(data->ReceivedMails.size());
    }
    void OnMailUpdateFailed(ClientMailData*, const std::string& msg) override { failures.push_back(msg); }
};

// extraInfo is a string that itself holds JSON, not a nested object. The default expiry lies far
// past the fixture's clock, so a mail made without the third argument has not expired.
std::string Mail(int64_t id, const std::string& title, int64_t invalid = 4102444800) {
    return json{{"id", id},
                {"title", title},
                {"createTime", 1700000000},
                {"invalidTime", invalid},
                {"extraInfo", R"({"Type":"Money","Num":"50"})"},
                {"version", "1.0"}}
        .dump();
}

class MailServiceTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Paths::SetDataDir(dir.path());
        CorvaneMailRuntime::ResetForTests();
        // The fixed clock sits between the times the tests use: a mail with invalid time
        // 1700000000 has expired, one with 1900000000 has not. The app version 1.5 likewise lies
        // between mail versions 1.0 and 2.0.
        ClientMailData::nowForTests = 1800000000;
        ClientMailData::appVersionForTests = "1.5";
        mail().serverURL = server.Url();
    }
    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so the runtime is reset while
        // the server and the updates listener, which CheckMails was given by address, still exist.
        CorvaneMailRuntime::ResetForTests();
        ClientMailData::nowForTests.reset();
        ClientMailData::appVersionForTests.reset();
        WorldTest::TearDown();
    }
    static CorvaneMailRuntime& mail() { return CorvaneMailRuntime::Instance(); }
    std::string FileText() {
        std::string text;
        engine::File::ReadText(mail().MailDataPath(), text);
        return text;
    }

    testing_support::TempDir dir;
    MailServer server;
    Updates updates;
};

// Runs two starts of the client. The first fills the record from the service and writes the file;
// the second has no server address, so what it delivers can only come from that file.
TEST_F(MailServiceTest, ThePollTakesInNewMailsSavesThemAndAsksAfterTheHighestId) {
    server.Reply("/mails",
                 json{{"mails", json::array({json::parse(Mail(7, "a")), json::parse(Mail(9, "b"))})}}.dump());
    mail().CheckMails("Zed", "web", &updates, {});
    ASSERT_TRUE(net_test::PumpUntil([&] { return !updates.successes.empty(); }));
    EXPECT_EQ(updates.successes, std::vector<std::size_t>{2})
        << "a new client hears nothing before the reply";
    ClientMailData* record = mail().Record("Zed");
    ASSERT_TRUE(record);
    // The mails carry ids 7 and 9, and the higher one is remembered.
    EXPECT_EQ(record->LastReceivedId, 9);
    EXPECT_EQ(record->StateOf(7), EnumMailReadState::Received);

    const json sent = json::parse(server.Bodies("/mails").at(0));
    EXPECT_FALSE(sent.contains("recievedId")) << "0 is left out";
    EXPECT_EQ(sent["clientId"], "Zed");
    EXPECT_EQ(sent["channel"], "web");

    // The client id keeps its capital as the file's key, so a second start finds the record.
    const json file = json::parse(FileText());
    ASSERT_TRUE(file.contains("Zed"));
    // A state is saved as a number under the mail's id as text; 0 here is a mail received and not
    // yet read.
    EXPECT_EQ(file["Zed"]["mailStates"]["9"], 0);

    // Drops the state held in memory but leaves the file in the data directory, as a restart
    // would. The server address has to be set again after each reset.
    CorvaneMailRuntime::ResetForTests();
    mail().serverURL = "";
    Updates second;
    // The last argument lists mails whose reward was already taken. The file still says 0 for mail
    // 9, so GotReward below comes from this list and not from the stored state.
    mail().CheckMails("Zed", "web", &second, {9});
    EXPECT_EQ(second.successes, std::vector<std::size_t>{2}) << "a stored record is delivered at once";
    EXPECT_EQ(mail().Record("Zed")->StateOf(9), EnumMailReadState::GotReward) << "taken rewards are restored";
}

TEST_F(MailServiceTest, ABadReplyEndsThatPollOnlyAndErrorCodesReportAsTheServiceSays) {
    struct Case {
        const char* body;
        int status;
        const char* failure;  // empty: no report
        const char* log;
    };
    // Error code 1 is reported to the listener and code 2 is passed over in silence. Broken JSON
    // and a wrong type for mails are logged without a report, while HTTP 500 is both logged and
    // reported. An empty mail list is no success either.
    const Case cases[] = {
        {"not json", 200, "", "not the expected JSON"},
        {R"({"mails": 5})", 200, "", "not the expected JSON"},
        {R"({"errorCode": 1})", 200, "服务器响应失败", ""},
        {R"({"errorCode": 2})", 200, "", ""},
        {R"({"mails": []})", 200, "", ""},
        {"{}", 500, "网络异常", "请求失败: HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CorvaneMailRuntime::ResetForTests();
        mail().serverURL = server.Url();
        Updates seen;
        server.Reply("/mails", c.body, c.status);
        // The server keeps the bodies of earlier cases, so a new request shows only as growth over
        // this count.
        const std::size_t before = server.Bodies("/mails").size();
        engine::LogCapture log;
        mail().CheckMails("c", "", &seen, {});
        ASSERT_TRUE(net_test::PumpUntil([&] { return server.Bodies("/mails").size() > before; }));
        // The server sees the request before the client has handled the answer. The condition is
        // never true, so this pumps for the full time and lets the reply be processed; without it
        // the checks for no report would pass too early.
        net_test::PumpUntil([] { return false; }, 0.3);
        EXPECT_TRUE(mail().IsPolling()) << "the loop goes on";
        if (*c.failure) {
            EXPECT_EQ(seen.failures, std::vector<std::string>{c.failure});
        } else {
            EXPECT_TRUE(seen.failures.empty());
        }
        EXPECT_TRUE(seen.successes.empty());
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << log.Dump();
        }
    }
}

TEST_F(MailServiceTest, ALostConnectionIsRetriedABoundedNumberOfTimesThenGivenUp) {
    // Nothing listens on this port, so each connection attempt fails without an HTTP status.
    mail().serverURL = "http://127.0.0.1:" + std::to_string(net_test::UnusedPort());
    engine::LogCapture log;
    mail().CheckMails("c", "", &updates, {});
    // The longer limit leaves room for all the tries. They end in a single report, not one per
    // try, and the polling stays on afterwards.
    ASSERT_TRUE(net_test::PumpUntil([&] { return !updates.failures.empty(); }, 15));
    EXPECT_EQ(updates.failures, std::vector<std::string>{"网络异常"});
    EXPECT_TRUE(log.Contains("gave up after 3 tries")) << log.Dump();
    EXPECT_TRUE(mail().IsPolling());
}

TEST_F(MailServiceTest, OnlyHttpsAddressesAreAskedButLoopbackHttp) {
    EXPECT_TRUE(ServiceSettings::IsAllowedUrl("https://mail.example.org/api"));
    EXPECT_TRUE(ServiceSettings::IsAllowedUrl("http://127.0.0.1:8080"));
    EXPECT_TRUE(ServiceSettings::IsAllowedUrl("http://localhost/x"));
    EXPECT_FALSE(ServiceSettings::IsAllowedUrl("http://mail.example.org"));
    // The host has to match as a whole: this one merely begins with the loopback address. The next
    // two show that loopback does not excuse another scheme and that https needs a host.
    EXPECT_FALSE(ServiceSettings::IsAllowedUrl("http://127.0.0.1.example.org/"));
    EXPECT_FALSE(ServiceSettings::IsAllowedUrl("ftp://127.0.0.1/"));
    EXPECT_FALSE(ServiceSettings::IsAllowedUrl("https://"));
    // The form for the log drops the user and password and the whole query, since a signed address
    // carries its signature there. Host, port and path stay.
    EXPECT_EQ(ServiceSettings::ForLog("https://u:p@host:1/put?sig=secret"), "https://host:1/put");
}

TEST_F(MailServiceTest, NoServerSetMeansNoRequest) {
    mail().serverURL = "";
    mail().CheckMails("c", "", &updates, {});
    // Pumping first gives a stray request time to reach the server, so the empty list below means
    // that none was sent.
    net_test::PumpUntil([] { return false; }, 0.2);
    EXPECT_FALSE(mail().IsPolling());
    EXPECT_TRUE(server.Bodies("/mails").empty());
}

TEST_F(MailServiceTest, AMailFileThatDoesNotParseIsSetAsideAndNeverOverwritten) {
    ASSERT_TRUE(engine::File::WriteTextAtomic(mail().MailDataPath(), "{broken"));
    // With no server address, CheckMails only loads the file, so the log entry and the copy come
    // from loading alone.
    mail().serverURL = "";
    engine::LogCapture log;
    mail().CheckMails("c", "", &updates, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not parse")) << log.Dump();
    std::string kept;
    ASSERT_TRUE(engine::File::ReadText(mail().MailDataPath() + ".unreadable", kept));
    EXPECT_EQ(kept, "{broken");
    EXPECT_TRUE(mail().Record("c")->ReceivedMails.empty());
}

TEST_F(MailServiceTest, StatesFollowReadingRewardsExpiryAndTheAppVersion) {
    ClientMailData record;
    auto mailOf = [](int64_t id, std::string version, int64_t invalid) {
        MailInfo m;
        m.Id = id;
        m.Version = std::move(version);
        m.InvalidTime = invalid;
        return m;
    };
    // The value is 1099511627781. Cut to 32 bits it would become 5, and reading mail 5 below would
    // then change this mail's state too.
    const int64_t big = (int64_t{1} << 40) + 5;  // shares its low 32 bits with 5
    record.ReceivedMails = {mailOf(5, "1.0", 1900000000), mailOf(big, "2.0", 1900000000),
                            mailOf(6, "1.0", 1700000000), mailOf(8, "nonsense", 1900000000)};
    // Checked at time 1800000000 with app version 1.5: mail 6 ended at 1700000000 and is removed,
    // the big id needs 2.0 and is marked as a mismatch, and mails 5 and 8 stay received.
    EXPECT_TRUE(record.CheckMailState());
    EXPECT_EQ(record.ReceivedMails.size(), 3u) << "the expired mail went";
    EXPECT_EQ(record.StateOf(big), EnumMailReadState::VersionMismatch);
    EXPECT_EQ(record.StateOf(5), EnumMailReadState::Received);
    EXPECT_EQ(record.StateOf(8), EnumMailReadState::Received) << "an unreadable version counts as 0.0.1";

    record.ReadMail(5);
    EXPECT_EQ(record.StateOf(5), EnumMailReadState::Read);
    EXPECT_EQ(record.StateOf(big), EnumMailReadState::VersionMismatch) << "ids are kept whole";
    record.GotReward(5);
    // Reading again must not lower the state from GotReward to Read, or the reward could be taken
    // twice.
    record.ReadMail(5);
    EXPECT_EQ(record.StateOf(5), EnumMailReadState::GotReward);

    // A version mismatch is not final: once the app reaches 2.0, the next check turns the mail
    // back to Received.
    ClientMailData::appVersionForTests = "2.0";
    EXPECT_TRUE(record.CheckMailState());
    EXPECT_EQ(record.StateOf(big), EnumMailReadState::Received);

    // A part that is absent sorts below a part that is zero, so 1.2 comes before 1.2.0. One part
    // is too few for a version and five are too many.
    EXPECT_LT(*MailVersion::Parse("1.2"), *MailVersion::Parse("1.2.0"));
    EXPECT_FALSE(MailVersion::Parse("1"));
    EXPECT_FALSE(MailVersion::Parse("1.2.3.4.5"));
}

// ------------------------------------------------------------------ cloud save

struct CloudCalls : API::ICloudSave, API::ICloudLoad {
    // Upload and download calls go into one list, so comparing it checks their order and also that
    // no other callback came.
    std::vector<std::string> calls;
    std::vector<uint8_t> data;
    void OnUploadStart() override { calls.push_back("start"); }
    void OnUploadSuccess() override { calls.push_back("uploaded"); }
    void OnUploadFailed(int64_t code) override { calls.push_back("upload " + std::to_string(code)); }
    void OnDownloadSuccess(const std::vector<uint8_t>& bytes) override {
        calls.push_back("downloaded");
        data = bytes;
    }
    void OnDownloadFailed(int64_t code) override { calls.push_back("download " + std::to_string(code)); }
};

// Builds a small save file: four 32-bit words, 16 bytes in all, then the gzip payload. The last
// word is the payload's length, so it must be written after compressing.
std::vector<uint8_t> SaveFileBytes() {
    const std::string graph = "saved life";
    std::vector<uint8_t> payload = engine::Gzip::Compress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(graph.data()), graph.size()));
    std::vector<uint8_t> bytes;
    auto put = [&bytes](uint32_t v) {
        // Writes the low byte first whatever the machine's byte order: 21 becomes 15 00 00 00 in
        // hex.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(0x2C30560F);
    put(1);
    put(21);
    put(static_cast<uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// Pumps until the task is done, then hands out its result. A timeout is recorded with EXPECT
// because ASSERT cannot be used in a function that returns a value.
template <typename T>
T Await(engine::Task<T> task) {
    EXPECT_TRUE(net_test::PumpUntil([&] { return task.IsCompleted(); }, 15));
    return task.Result();
}

// Each direction takes two requests: the first asks /save or /load for a signed address, the
// second moves the bytes to or from that address. Both addresses point back at this server, so the
// test sees both steps.
TEST_F(MailServiceTest, ACloudSaveGoesUpAndComesBackThroughSignedAddresses) {
    const std::string file = dir.path() + "/Player_0";
    const std::vector<uint8_t> bytes = SaveFileBytes();
    ASSERT_TRUE(engine::File::WriteAtomic(file, bytes));
    server.Reply("/save", json{{"signUrl", server.Url() + "/store/slot?sig=1"}}.dump());
    server.Reply("/store/slot", "");
    CloudCalls calls;
    EXPECT_TRUE(Await(mail().CloudSaveUpload("Zed", "game", file, &calls, "dev")));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"start", "uploaded"}));
    EXPECT_EQ(server.Bodies("/store/slot").at(0), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(json::parse(server.Bodies("/save").at(0))["clientId"], "Zed");

    server.Reply("/load", json{{"signUrl", server.Url() + "/store/slot"}}.dump());
    // The server answers by path and not by method, so the empty reply that served the upload has
    // to be replaced with the stored bytes before the download.
    server.Reply("/store/slot", std::string(bytes.begin(), bytes.end()));
    calls.calls.clear();
    EXPECT_TRUE(Await(mail().CloudSaveDownload("Zed", "game", &calls, "dev")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"downloaded"});
    EXPECT_EQ(calls.data, bytes);
}

TEST_F(MailServiceTest, CloudSaveFailuresReportTheirCodes) {
    const std::string file = dir.path() + "/Player_0";
    ASSERT_TRUE(engine::File::WriteAtomic(file, SaveFileBytes()));
    CloudCalls calls;
    EXPECT_FALSE(Await(mail().CloudSaveUpload("c", "g", dir.path() + "/none", &calls, "d")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"upload 9"});
    // This must be checked before the uploads below, which do post to /save.
    EXPECT_TRUE(server.Bodies("/save").empty()) << "nothing is sent for a missing file";

    calls.calls.clear();
    // The service's own error code is passed through unchanged, so 12 here comes back as "upload
    // 12".
    server.Reply("/save", R"({"errorCode": 12})");
    EXPECT_FALSE(Await(mail().CloudSaveUpload("c", "g", file, &calls, "d")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"upload 12"}) << "no start before the address is signed";

    calls.calls.clear();
    server.Reply("/save", json{{"signUrl", "http://storage.example.org/x"}}.dump());
    EXPECT_FALSE(Await(mail().CloudSaveUpload("c", "g", file, &calls, "d")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"upload 7"}) << "a plain http address is refused";

    // A download that is no save file never reaches the caller.
    calls.calls.clear();
    // The address is fine and the transfer succeeds, but the content is no save file: that gives
    // 8. An empty answer to /load, further down, fails one step earlier with 6.
    server.Reply("/load", json{{"signUrl", server.Url() + "/store/bad"}}.dump());
    server.Reply("/store/bad", "not a save");
    EXPECT_FALSE(Await(mail().CloudSaveDownload("c", "g", &calls, "d")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"download 8"});

    calls.calls.clear();
    server.Reply("/load", "");
    EXPECT_FALSE(Await(mail().CloudSaveDownload("c", "g", &calls, "d")));
    EXPECT_EQ(calls.calls, std::vector<std::string>{"download 6"});
}

// ------------------------------------------------------------------ phone verification

struct SmsCalls : API::ISMSCheck {
    // Each callback becomes one line of text: kind, success as 1 or 0, code and message. A refused
    // request with code 6 starts with "request 0 6".
    std::vector<std::string> calls;
    void OnSmsRequestDone(bool ok, int64_t code, const std::string& msg) override {
        calls.push_back("request " + std::to_string(ok) + " " + std::to_string(code) + " " + msg);
    }
    void OnSmsCheckDone(bool ok, int64_t code, const std::string& msg) override {
        calls.push_back("check " + std::to_string(ok) + " " + std::to_string(code) + " " + msg);
    }
};

TEST_F(MailServiceTest, PhoneVerificationWithoutSigningKeysIsRefusedAtOnce) {
    SmsCalls sms;
    engine::LogCapture log;
    mail().SendVerificationPhoneMessage("13800000000", &sms);
    mail().VerificationPhone("13800000000", "1234", &sms);
    // Compared before any pumping, so both refusals must be reported from within the calls
    // themselves.
    EXPECT_EQ(sms.calls, (std::vector<std::string>{"request 0 6 未知错误", "check 0 6 未知错误"}));
    net_test::PumpUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.Bodies("/sms").empty());
    EXPECT_FALSE(log.Contains("13800000000")) << "phone numbers are never logged";
}

TEST_F(MailServiceTest, PhoneVerificationSignsWithTheKeysAndPassesTheServiceAnswerOn) {
    mail().smsRequestKey = "requestkeyab";
    mail().smsCheckKey = "checkkeyabc";
    server.Reply("/sms", R"({"code": 0})");
    server.Reply("/checksms", R"({"code": 3, "msg": "验证码错误"})");
    SmsCalls sms;
    engine::LogCapture log;
    mail().SendVerificationPhoneMessage("13800000000", &sms);
    mail().VerificationPhone("13800000000", "1234", &sms);
    ASSERT_TRUE(net_test::PumpUntil([&] { return sms.calls.size() == 2; }));
    // The two requests run side by side: their answers come in either order.
    std::sort(sms.calls.begin(), sms.calls.end());
    // Code 0 counts as success, and as that reply has no msg the line ends in a space. Code 3
    // arrives as a failure with the service's own text.
    EXPECT_EQ(sms.calls, (std::vector<std::string>{"check 0 3 验证码错误", "request 1 0 "}));
    const json sent = json::parse(server.Bodies("/sms").at(0));
    // The expected value comes from the same Sign(), so this proves which text and key are signed;
    // the lines below check the form separately, 32 characters without lower-case hex letters.
    EXPECT_EQ(sent["sign"], CorvaneMailRuntime::Sign("phone=13800000000&key=", "requestkeyab"));
    const std::string sign = sent["sign"];
    EXPECT_EQ(sign.size(), 32u);
    EXPECT_EQ(sign.find_first_of("abcdef"), std::string::npos) << "upper case";
    EXPECT_EQ(server.Bodies("/sms").at(0).find("requestkeyab"), std::string::npos) << "the key is never sent";
    EXPECT_FALSE(log.Contains("13800000000"));
    EXPECT_FALSE(log.Contains("1234"));
}

}  // namespace
