#pragma once
// Where the support function mails save files and the phrase that unlocks it, read from the settings
// store. Nothing secret ships with the game: the mailbox is empty until a support build provisions it.
#include <string>

namespace Halvoran {

class SupportMailSettings {
public:
    static constexpr const char* kServerKey = "SupportMailServer";
    static constexpr const char* kPortKey = "SupportMailPort";
    static constexpr const char* kAccountKey = "SupportMailAccount";
    static constexpr const char* kPasswordKey = "SupportMailPassword";
    static constexpr const char* kRecipientKey = "SupportMailRecipient";
    static constexpr const char* kPhraseKey = "SupportMailPhrase";
    static constexpr int kDefaultPort = 587;
    static constexpr const char* kDefaultPhrase = "@&PostLogs&@";

    std::string server;
    int port = kDefaultPort;
    std::string account;
    std::string password;
    std::string recipient;
    std::string phrase = kDefaultPhrase;

    // The current values; the defaults without a settings component.
    static SupportMailSettings Load();

    // A server, an account, a password and a recipient are all set.
    bool IsConfigured() const;
    // The phrase unlocks only when it is set and typed exactly.
    bool Unlocks(const std::string& typed) const;
};

}  // namespace Halvoran
