/*
 * Reads stored texts by key, decides whether an address may be used, and trims an address for
 * logs. The check works on a lower-case copy and compares the host alone, so the scheme's case, a
 * port or user info does not change the verdict. Get returns its text unchecked, so the address
 * test is a separate call.
 */
#include "services/mail/ServiceSettings.h"

#include <algorithm>
#include <cctype>

#include "framework/core/CoreMain.h"
#include "framework/setting/SettingComponent.h"

namespace CorvaneMail::Runtime {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an address after its scheme, without user info or port.
std::string HostOf(const std::string& rest) {
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // The brackets stay, so "[::1]:8080" gives "[::1]"; without a closing bracket, npos + 1 wraps
    // to 0 and the host is empty.
    if (!authority.empty() && authority[0] == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::string ServiceSettings::Get(const char* key) {
    const auto* setting = Corvane::Framework::Runtime::CoreMain::Setting;
    return setting ? setting->GetString(key) : std::string();
}

bool ServiceSettings::IsAllowedUrl(const std::string& url) {
    const std::string lower = Lower(url);
    if (lower.rfind("https://", 0) == 0) return !HostOf(lower.substr(8)).empty();
    if (lower.rfind("http://", 0) == 0) {
        const std::string host = HostOf(lower.substr(7));
        return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    }
    return false;
}

std::string ServiceSettings::ForLog(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return "(no address)";
    auto end = url.find_first_of("?#", scheme + 3);
    std::string origin = url.substr(0, end);
    auto slash = origin.find('/', scheme + 3);
    auto at = origin.rfind('@', slash);
    if (at != std::string::npos && at > scheme) origin.erase(scheme + 3, at - scheme - 2);
    return origin;
}

}  // namespace CorvaneMail::Runtime
