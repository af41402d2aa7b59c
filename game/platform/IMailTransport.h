#pragma once
// Carries a finished mail to its server. The game sends through SMTP; tests put a recorder in its place.
#include <functional>
#include <string>

namespace engine {
struct SmtpRequest;
}

namespace Halvoran {

class IMailTransport {
public:
    // Receives the failure text, empty on success; always called on the main thread.
    using Done = std::function<void(const std::string& error)>;

    virtual ~IMailTransport() = default;
    virtual void Send(const engine::SmtpRequest& request, Done done) = 0;
};

}  // namespace Halvoran
