#pragma once
// One HTTP request as the client sends it: method, address, headers, body, and
// the limits that keep a slow or oversized answer from stalling a worker.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // GET, HEAD, POST or any other verb
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutMs = 15000;        // the whole transfer
    int connectTimeoutMs = 5000;  // capped by timeoutMs
    std::size_t maxResponseBytes = std::size_t{64} << 20;
    // Called on the worker thread as bytes arrive (total is -1 while unknown); false aborts.
    std::function<bool(int64_t received, int64_t total)> progress;
};

}  // namespace engine
