#pragma once
// Sends mail over SMTP through libcurl, always over TLS with the server's certificate and name verified.
// Send blocks: call it from a network worker (HttpClient::RunInBackground).
#include <string>

namespace engine {

struct SmtpRequest;

class SmtpClient {
public:
    // Empty on success, else why it failed; the text never carries the password.
    static std::string Send(const SmtpRequest& request);
};

}  // namespace engine
