/*
 * Tests the network clock against small UDP time servers that run on loopback addresses inside the
 * test. Each fake server answers from its own thread, correctly or with one chosen defect, and
 * counts the requests it gets. The clock asks the configured hosts in turn until one gives a valid
 * answer, and otherwise falls back to the device clock. Queries run in the background, so tests
 * call RefreshTime and then WaitForQuery before they read the result. The clock is a single shared
 * instance, which is why teardown waits for it and restores its servers.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "framework/core/build/BuildConfiguration.h"
#include "framework/core/time/NetworkTime.h"

namespace {

using Halvoran::NetworkTime;

// A time server on a loopback address that answers in one of several ways.
class FakeSntpServer {
public:
    enum class Mode { Honest, WrongOrigin, ClientMode, Silent };

    FakeSntpServer(const char* address, uint16_t port, Mode mode, uint32_t seconds)
        : mode_(mode), seconds_(seconds) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        inet_pton(AF_INET, address, &addr.sin_addr);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
        socklen_t len = sizeof addr;
        // With port 0 the system picks a free port, and this call finds out which one, so that
        // tests can pass it on.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Receiving gives up after 100 ms. Without this the thread could block for good and never
        // see the stop flag.
        timeval tv{0, 100000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Started last, when the socket is bound and its timeout is set.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeSntpServer() {
        stop_ = true;
        // The thread must have ended before the socket is closed, because Serve still uses it
        // until then.
        thread_.join();
        close(fd_);
    }
    uint16_t port() const { return port_; }
    int requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            uint8_t buf[64];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) continue;
            // Counted before the mode is looked at, so a silent server can still show that it was
            // asked.
            ++requests_;
            if (mode_ == Mode::Silent) continue;
            uint8_t out[48] = {};
            // The low three bits hold the mode: 0x1C ends in 4, a server, while 0x1B ends in 3, a
            // client, which is not valid in an answer.
            out[0] = mode_ == Mode::ClientMode ? 0x1B : 0x1C;  // version 3, mode 4 = server
            out[1] = 2;
            std::memcpy(out + 24, buf + 40, 8);  // origin = the client's transmit stamp
            // Byte 31 is the last of the eight origin bytes, so the echoed stamp no longer matches
            // the one the client sent.
            if (mode_ == Mode::WrongOrigin) out[31] ^= 0xFF;
            // Time goes out as whole seconds and a 32-bit fraction, both in network byte order.
            // 0x80000000 is half of the fraction's range, so the server reports half a second past
            // the given second.
            uint32_t s = htonl(seconds_), f = htonl(0x80000000u);
            std::memcpy(out + 40, &s, 4);
            std::memcpy(out + 44, &f, 4);
            sendto(fd_, out, sizeof out, 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    int fd_ = -1;
    uint16_t port_ = 0;
    Mode mode_;
    uint32_t seconds_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// 2030-01-01 00:00:00 UTC in seconds since 1900.
constexpr uint32_t k2030 = 4102444800u;

class NetworkTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_unique<CorvaneBuild::Runtime::BuildConfiguration>();
        // The foreign market makes the clock use the foreign host list, which is where UseServers
        // puts the test's servers.
        config->MarketPlatform = CorvaneMarkets::Runtime::Market::MarketPlatform::AndroidForeign;
        CorvaneBuild::Runtime::BuildConfiguration::SetInstanceForTests(std::move(config));
    }
    void TearDown() override {
        // A query may still be running, so it is waited for before the server list and the
        // configuration are changed under it.
        NetworkTime::GetInstance()->WaitForQuery();
        NetworkTime::SetServers(NetworkTime::DefaultServers());
        CorvaneBuild::Runtime::BuildConfiguration::SetInstanceForTests(nullptr);
    }
    static void UseServers(std::vector<std::string> hosts, uint16_t port) {
        NetworkTime::Servers s;
        s.foreign = std::move(hosts);
        // No test server listens at this address, so a query that used the wrong list would fail.
        s.domestic = {"127.0.0.250"};
        s.port = port;
        // Kept short because each silent server costs a full timeout.
        s.timeoutMs = 200;
        NetworkTime::SetServers(s);
    }
    static double YearOf(engine::DateTime t) { return t.ToUniversalTime().Year(); }
};

TEST_F(NetworkTimeTest, MillisecondsFromTheTimestampFraction) {
    EXPECT_EQ(NetworkTime::TimestampMilliseconds(10, 0), 10000u);
    EXPECT_EQ(NetworkTime::TimestampMilliseconds(10, 0x80000000u), 10500u);
    // The largest fraction gives 999 and not 1000, so the value is cut off and not rounded up. The
    // sum needs 64 bits, since the seconds alone times 1000 exceed 32.
    EXPECT_EQ(NetworkTime::TimestampMilliseconds(0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFFull * 1000 + 999);
    EXPECT_EQ(NetworkTime::swapEndian(0x11223344u), 0x44332211u);
}

TEST_F(NetworkTimeTest, RequestCarriesTheClientStampAndAnswersAreChecked) {
    // All eight bytes of the stamp differ, so a wrong byte order would show: 01 must come first,
    // at byte 40, and 08 last, at byte 47.
    auto req = NetworkTime::BuildRequest(0x0102030405060708ull);
    ASSERT_EQ(req.size(), 48u);
    EXPECT_EQ(req[0], 0x1B);
    for (int i = 1; i < 40; ++i) EXPECT_EQ(req[i], 0) << i;
    EXPECT_EQ(req[40], 0x01);
    EXPECT_EQ(req[47], 0x08);

    std::vector<uint8_t> good(48, 0);
    good[0] = 0x1C;
    good[1] = 1;
    for (int i = 0; i < 8; ++i) good[24 + i] = req[40 + i];
    // The time must not be zero, because a zero time is refused, as the last case below shows.
    good[40] = 0xF4;  // some seconds
    engine::DateTime t;
    std::string why;
    EXPECT_TRUE(NetworkTime::ParseAnswer(good, 0x0102030405060708ull, t, &why)) << why;

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } cases[] = {
        {"short", [](auto& a) { a.resize(47); }},
        {"client mode", [](auto& a) { a[0] = 0x1B; }},
        {"stratum 0", [](auto& a) { a[1] = 0; }},
        {"stratum 16", [](auto& a) { a[1] = 16; }},
        {"origin", [](auto& a) { a[31] ^= 1; }},
        {"zero time", [](auto& a) { std::fill(a.begin() + 40, a.end(), 0); }},
    };
    for (auto& c : cases) {
        // Each case spoils a new copy of the valid answer, so a refusal can only come from that
        // one defect.
        auto bad = good;
        c.spoil(bad);
        EXPECT_FALSE(NetworkTime::ParseAnswer(bad, 0x0102030405060708ull, t)) << c.what;
    }
}

TEST_F(NetworkTimeTest, SkipsWrongAndSilentServersAndTakesTheHonestOne) {
    // This server takes any free port and the others bind the same number on their own addresses,
    // because the clock has one port for all hosts. The defective servers report second 1, so
    // accepting one of them would not give the year 2030.
    FakeSntpServer wrong("127.0.0.2", 0, FakeSntpServer::Mode::WrongOrigin, 1);
    FakeSntpServer silent("127.0.0.3", wrong.port(), FakeSntpServer::Mode::Silent, 1);
    FakeSntpServer client("127.0.0.4", wrong.port(), FakeSntpServer::Mode::ClientMode, 1);
    FakeSntpServer honest("127.0.0.5", wrong.port(), FakeSntpServer::Mode::Honest, k2030);
    UseServers({"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, wrong.port());
    auto* nt = NetworkTime::GetInstance();
    nt->RefreshTime();
    EXPECT_FALSE(nt->HasInternet()) << "a refresh clears the flag at once";
    nt->WaitForQuery();
    EXPECT_TRUE(nt->HasInternet());
    EXPECT_FALSE(nt->GaveUp());
    // The honest server is last in the list, so each of the others must be asked exactly once
    // before it.
    EXPECT_EQ(wrong.requests(), 1);
    EXPECT_EQ(silent.requests(), 1);
    EXPECT_EQ(client.requests(), 1);
    EXPECT_EQ(honest.requests(), 1);
    engine::DateTime now = nt->GetCurrentTime().ToUniversalTime();
    EXPECT_EQ(now.Year(), 2030);
    EXPECT_EQ(now.Month(), 1);
    EXPECT_EQ(now.Day(), 1);
}

TEST_F(NetworkTimeTest, AllServersFailingFallsBackToTheDeviceClock) {
    FakeSntpServer silent("127.0.0.6", 0, FakeSntpServer::Mode::Silent, 1);
    // The second name cannot be resolved, so the test covers a failed lookup as well as a timeout.
    UseServers({"127.0.0.6", "no-such-host.invalid"}, silent.port());
    auto* nt = NetworkTime::GetInstance();
    nt->RefreshTime();
    nt->WaitForQuery();
    EXPECT_FALSE(nt->HasInternet());
    EXPECT_TRUE(nt->GaveUp());
    double drift = nt->GetCurrentTime().SecondsSince(engine::DateTime::Now());
    EXPECT_GE(drift, 0.0);
    EXPECT_LT(drift, 5.0);
}

TEST_F(NetworkTimeTest, GivingUpLastsFromAQueryNoServerAnsweredUntilTheNextQueryStarts) {
    auto* nt = NetworkTime::GetInstance();
    {
        // The block limits the life of this server. It is gone before the honest one is set up
        // with its own port.
        FakeSntpServer silent("127.0.0.8", 0, FakeSntpServer::Mode::Silent, 1);
        UseServers({"127.0.0.8"}, silent.port());
        nt->RefreshTime();
        EXPECT_FALSE(nt->GaveUp()) << "still asking";
        nt->WaitForQuery();
        EXPECT_TRUE(nt->GaveUp());
    }
    FakeSntpServer honest("127.0.0.9", 0, FakeSntpServer::Mode::Honest, k2030);
    UseServers({"127.0.0.9"}, honest.port());
    nt->RefreshTime();
    EXPECT_FALSE(nt->GaveUp()) << "a new query asks again";
    nt->WaitForQuery();
    EXPECT_FALSE(nt->GaveUp());
    EXPECT_TRUE(nt->HasInternet());
}

TEST_F(NetworkTimeTest, QueriesNeverOverlap) {
    FakeSntpServer honest("127.0.0.7", 0, FakeSntpServer::Mode::Honest, k2030);
    UseServers({"127.0.0.7"}, honest.port());
    auto* nt = NetworkTime::GetInstance();
    nt->RefreshTime();
    // Called while the first query may still be running. Two requests after a single wait show
    // that the second call was not dropped and that the wait covers both.
    nt->RefreshTime();
    nt->WaitForQuery();
    EXPECT_EQ(honest.requests(), 2);
    EXPECT_TRUE(nt->HasInternet());
}

}  // namespace
