/*
 * Keeps a clock based on the answer of a time server. GetNetworkTime starts a detached worker that
 * asks one server after another; the first answer that passes ParseAnswer is stored by Publish,
 * paired with the device time at which the query began. GetCurrentTime adds the device time
 * elapsed since then and takes no lock. Workers take turns on m_GetTimeLock, so Publish has one
 * writer at a time. Queries are numbered so that GaveUp speaks for the latest one.
 */
#include "framework/core/time/NetworkTime.h"

#include <random>
#include <thread>

#include "engine/net/UdpClient.h"
#include "framework/core/build/BuildConfiguration.h"

namespace Halvoran {
namespace {

using CorvaneMarkets::Runtime::Market::MarketPlatform;

// 1900-01-01 00:00:00 in ticks from 0001-01-01.
constexpr int64_t kNtpEpochTicks = 599'266'080'000'000'000;

std::mutex gServersMutex;
// Callers must hold gServersMutex for as long as they use the returned reference, since SetServers
// replaces the whole object.
NetworkTime::Servers& ServerSettings() {
    static NetworkTime::Servers servers = NetworkTime::DefaultServers();
    return servers;
}

// Reads four bytes, highest first; at + 3 must lie within the buffer. The casts come before the
// shifts because a byte of 0x80 or more moved up by 24 does not fit a signed int.
uint32_t ReadBE(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// Zero is left out so that an answer with an unfilled origin field cannot match a request. Each
// thread has its own generator, so no lock is needed here.
uint64_t RandomTransmit() {
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    uint64_t v = 0;
    while (v == 0) v = gen();
    return v;
}

}  // namespace

NetworkTime::Servers NetworkTime::DefaultServers() {
    Servers s;
    s.domestic = {"cn.pool.ntp.org",   "0.cn.pool.ntp.org", "1.cn.pool.ntp.org", "2.cn.pool.ntp.org",
                  "3.cn.pool.ntp.org", "ntp.ntsc.ac.cn",    "cn.ntp.org.cn"};
    s.foreign = {"pool.ntp.org",         "0.pool.ntp.org",
                 "1.pool.ntp.org",       "2.pool.ntp.org",
                 "3.pool.ntp.org",       "europe.pool.ntp.org",
                 "asia.pool.ntp.org",    "north-america.pool.ntp.org",
                 "oceania.pool.ntp.org", "south-america.pool.ntp.org",
                 "africa.pool.ntp.org"};
    return s;
}

void NetworkTime::SetServers(Servers servers) {
    std::lock_guard<std::mutex> lock(gServersMutex);
    ServerSettings() = std::move(servers);
}

NetworkTime* NetworkTime::GetInstance() {
    if (!instance) {
        std::lock_guard<std::mutex> lock(locker);
        if (!instance) instance = new NetworkTime();
    }
    return instance;
}

// Reverses the byte order: 0x11223344 becomes 0x44332211.
uint32_t NetworkTime::swapEndian(uint32_t x) {
    return (x & 0xFF) << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | x >> 24;
}

// The fraction counts units of 1/2^32 second, so seconds 10 with fraction 0x80000000 gives 10000 +
// 500 = 10500. The 64-bit casts keep the products from overflowing, and the shift rounds down.
uint64_t NetworkTime::TimestampMilliseconds(uint32_t seconds, uint32_t fraction) {
    return static_cast<uint64_t>(seconds) * 1000 + ((static_cast<uint64_t>(fraction) * 1000) >> 32);
}

std::vector<uint8_t> NetworkTime::BuildRequest(uint64_t transmit) {
    std::vector<uint8_t> req(48, 0);
    // In bits this is 00 011 011: no leap warning, protocol version 3, client mode.
    req[0] = 0x1B;
    // A random transmit stamp, echoed by an honest server as the origin stamp, ties the answer to us.
    for (int i = 0; i < 8; ++i) req[40 + i] = static_cast<uint8_t>(transmit >> (56 - 8 * i));
    return req;
}

// Writes utc only after every check has passed, so a refused answer leaves it as it was.
bool NetworkTime::ParseAnswer(const std::vector<uint8_t>& a, uint64_t requestTransmit, engine::DateTime& utc,
                              std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // Comes first because the reads below reach up to byte 47.
    if (a.size() != 48) return fail("answer is not 48 bytes");
    if ((a[0] & 0x07) != 4) return fail("answer is not in server mode");
    // Stratum 0 marks a control message instead of a time, and 16 an unsynchronised server.
    if (a[1] < 1 || a[1] > 15) return fail("server stratum out of range");
    uint64_t origin = 0;
    for (int i = 0; i < 8; ++i) origin = origin << 8 | a[24 + i];
    if (origin != requestTransmit) return fail("origin stamp does not echo the request");
    uint32_t seconds = ReadBE(a, 40), fraction = ReadBE(a, 44);
    if (seconds == 0 && fraction == 0) return fail("transmit time is zero");
    uint64_t ms = TimestampMilliseconds(seconds, fraction);
    utc = engine::DateTime(kNtpEpochTicks + static_cast<int64_t>(ms) * engine::DateTime::kTicksPerMillisecond,
                           engine::DateTime::Kind::Utc);
    return true;
}

// Call with m_GetTimeLock held: with two writers at once the counter could be even while a store
// is still under way.
void NetworkTime::Publish(int64_t initTimeTicks, int64_t initLocalTicks) {
    seq_.fetch_add(1, std::memory_order_acq_rel);  // odd: writing
    initTime_.store(initTimeTicks, std::memory_order_relaxed);
    initLocalTime_.store(initLocalTicks, std::memory_order_relaxed);
    seq_.fetch_add(1, std::memory_order_acq_rel);  // even: done
}

// Before the first Publish both stored values are 0, so the result is the plain device time. With
// base 1000, local 400 and now 450 it is 1050.
engine::DateTime NetworkTime::GetCurrentTime() const {
    int64_t base, local;
    while (true) {
        uint32_t before = seq_.load(std::memory_order_acquire);
        if (before & 1) continue;
        base = initTime_.load(std::memory_order_relaxed);
        local = initLocalTime_.load(std::memory_order_relaxed);
        if (seq_.load(std::memory_order_acquire) == before) break;
    }
    int64_t now = engine::DateTime::Now().Ticks();
    return engine::DateTime(base + (now - local), engine::DateTime::Kind::Local);
}

void NetworkTime::RefreshTime() {
    hasInternet.store(false);
    GetNetworkTime();
}

void NetworkTime::GetNetworkTime() {
    int64_t queryStart = engine::DateTime::Now().Ticks();
    hasInternet.store(false);
    Servers settings;
    {
        std::lock_guard<std::mutex> lock(gServersMutex);
        settings = ServerSettings();
    }
    auto* build = CorvaneBuild::Runtime::BuildConfiguration::Instance();
    MarketPlatform platform = build ? build->MarketPlatform : MarketPlatform::None;
    bool domestic = platform == MarketPlatform::IOS || platform == MarketPlatform::AndroidDomestic;
    std::vector<std::string> list = domestic ? settings.domestic : settings.foreign;
    const int64_t query = queries_.fetch_add(1) + 1;
    // Counted before the thread starts, so WaitForQuery cannot find zero between the launch and
    // the worker's first step.
    running_.fetch_add(1);
    std::thread(&NetworkTime::Worker, this, std::move(list), settings.port, settings.timeoutMs, queryStart,
                query)
        .detach();
}

// Numbers start at 1, so 0 means no query yet. If query 1 fails after query 2 has started, gaveUp_
// is 1 and queries_ is 2, and the result is false.
bool NetworkTime::GaveUp() const {
    const int64_t last = queries_.load();
    return last > 0 && gaveUp_.load() == last;
}

void NetworkTime::Worker(std::vector<std::string> servers, uint16_t port, int timeoutMs,
                         int64_t queryStartTicks, int64_t query) {
    {
        std::lock_guard<std::mutex> lock(m_GetTimeLock);
        bool answered = false;
        for (const auto& host : servers) {
            // A new stamp for each host keeps a late reply to an earlier request from being
            // accepted for this one.
            uint64_t transmit = RandomTransmit();
            std::vector<uint8_t> answer;
            engine::DateTime utc;
            if (engine::UdpClient::Exchange(host, port, BuildRequest(transmit), answer, timeoutMs) &&
                ParseAnswer(answer, transmit, utc)) {
                Publish(utc.ToLocalTime().Ticks(), queryStartTicks);
                hasInternet.store(true);
                answered = true;
                break;
            }
            hasInternet.store(false);
            Publish(engine::DateTime::Now().Ticks(), queryStartTicks);
        }
        // Told by its number: once a later query has started, how this one ended no longer counts.
        if (!answered) gaveUp_.store(query);
    }
    running_.fetch_sub(1);
}

void NetworkTime::WaitForQuery() {
    while (running_.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> lock(m_GetTimeLock);
}

}  // namespace Halvoran
