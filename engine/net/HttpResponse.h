#pragma once
// What came back for one request: the status and body of an answer, or the
// reason there was none (status 0).
#include <cstdint>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;
    std::string body;
    // Transport failure (no answer, time-out, refused, too large); empty when an answer arrived.
    std::string error;
    // From the answer's headers; -1 when it did not say.
    int64_t contentLength = -1;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    // "HTTP 404" for an answer that is not a success, else the transport error; empty when Ok.
    std::string Problem() const {
        if (!error.empty()) return error;
        if (Ok()) return {};
        return "HTTP " + std::to_string(status);
    }
};

}  // namespace engine
