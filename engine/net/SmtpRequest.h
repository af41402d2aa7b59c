#pragma once
// One mail as the SMTP client hands it to the server: where to connect, who signs in, the envelope and the
// finished message text. TLS is always required and the server's certificate always checked.
#include <string>
#include <vector>

namespace engine {

struct SmtpRequest {
    // "smtp://host:port" upgrades with STARTTLS; "smtps://host:port" speaks TLS from the start.
    std::string url;
    std::string username;
    std::string password;
    std::string mailFrom;
    std::vector<std::string> recipients;
    // The whole message: headers, a blank line, the body (CRLF line ends).
    std::string message;
    int timeoutMs = 60000;
    int connectTimeoutMs = 10000;  // capped by timeoutMs
};

}  // namespace engine
