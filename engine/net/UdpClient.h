#pragma once
// One request and one answer over UDP, blocking, for worker threads: resolve
// the host, take its first address, send, wait for the answer up to a timeout.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class UdpClient {
public:
    // True with the answer in `response`; false with a reason in `error`. Only IPv4 addresses are used:
    // a host whose first address is IPv6 fails.
    static bool Exchange(const std::string& host, uint16_t port, const std::vector<uint8_t>& request,
                         std::vector<uint8_t>& response, int timeoutMs, std::string* error = nullptr);
};

}  // namespace engine
