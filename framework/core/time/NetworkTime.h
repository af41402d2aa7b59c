#pragma once
// The game's trusted clock: the last answer of a public time server (SNTP) plus
// the local time elapsed since that query started. Each refresh asks the
// servers in turn on a worker thread; readers on the main thread never wait.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace Halvoran {

class NetworkTime {
public:
    struct Servers {
        std::vector<std::string> domestic;
        std::vector<std::string> foreign;
        uint16_t port = 123;
        int timeoutMs = 3000;
    };

    static NetworkTime* GetInstance();

    void RefreshTime();
    void GetNetworkTime();
    bool HasInternet() const { return hasInternet.load(); }
    void SetHasInternet(bool v) { hasInternet.store(v); }
    // The latest query asked every server and none answered: the clock is the device's until the next
    // query. False before the first query and while one runs.
    bool GaveUp() const;
    engine::DateTime GetCurrentTime() const;
    engine::DateTime GetDay(int days) const { return GetCurrentTime().Date().AddDays(days); }
    engine::DateTime GetCurUtcTime() const { return GetCurrentTime().ToUniversalTime().AddHours(8); }
    static uint32_t swapEndian(uint32_t x);

    // Whole-second and fraction parts of an SNTP timestamp to milliseconds since 1900.
    static uint64_t TimestampMilliseconds(uint32_t seconds, uint32_t fraction);
    // Checks an answer against the request it answers; on success gives the server time (UTC).
    static bool ParseAnswer(const std::vector<uint8_t>& answer, uint64_t requestTransmit,
                            engine::DateTime& utc, std::string* why = nullptr);
    static std::vector<uint8_t> BuildRequest(uint64_t transmit);

    // Server lists are settings; tests point them at loopback servers.
    static void SetServers(Servers servers);
    static Servers DefaultServers();
    // Blocks until the running query (if any) has finished; tests and shutdown.
    void WaitForQuery();

private:
    NetworkTime() = default;
    void Worker(std::vector<std::string> servers, uint16_t port, int timeoutMs, int64_t queryStartTicks,
                int64_t query);
    void Publish(int64_t initTimeTicks, int64_t initLocalTicks);

    static inline NetworkTime* instance = nullptr;
    static inline std::mutex locker;

    // The published pair, guarded by a sequence counter so readers take no lock.
    std::atomic<uint32_t> seq_{0};
    std::atomic<int64_t> initTime_{0};
    std::atomic<int64_t> initLocalTime_{0};
    std::atomic<bool> hasInternet{false};
    std::mutex m_GetTimeLock;
    std::atomic<int> running_{0};
    // Queries started (the main thread counts them) and the number of the last one that found no server.
    std::atomic<int64_t> queries_{0};
    std::atomic<int64_t> gaveUp_{0};
};

}  // namespace Halvoran
