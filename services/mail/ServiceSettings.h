#pragma once
// Where the web services are and the keys they expect, read from the settings store. Nothing ships with
// the game: each service is off until its address is set. An address must be https; plain http is taken
// only for a loopback test server.
#include <cstddef>
#include <string>

namespace CorvaneMail::Runtime {

struct ServiceSettings {
    static constexpr const char* kMailServerKey = "MailServerUrl";
    static constexpr const char* kSmsRequestKeyKey = "MailSmsRequestKey";
    static constexpr const char* kSmsCheckKeyKey = "MailSmsCheckKey";
    static constexpr const char* kRecommendUrlKey = "RecommendUrl";
    static constexpr const char* kRecommendGameKey = "RecommendGame";
    static constexpr const char* kRecommendChannelKey = "RecommendChannel";

    // The largest reply of each kind that is read.
    static constexpr std::size_t kMaxJsonReplyBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxSaveBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxIconBytes = std::size_t{2} << 20;
    static constexpr int kJsonTimeoutMs = 15000;
    static constexpr int kTransferTimeoutMs = 120000;

    // The stored text of a key; empty without a settings component.
    static std::string Get(const char* key);

    // https, or http to 127.0.0.1, ::1 or localhost.
    static bool IsAllowedUrl(const std::string& url);
    // The address without its query and user info, for logs (a signed address carries its signature in the
    // query).
    static std::string ForLog(const std::string& url);
};

}  // namespace CorvaneMail::Runtime
