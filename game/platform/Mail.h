#pragma once
// The mail sender: one mail with files attached to its recipients, through the sender's SMTP server and
// account, over TLS. The mail goes through the installed transport (SMTP unless tests put another).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct SmtpRequest;
}

namespace Halvoran {

class IMailTransport;

class Mail {
public:
    // Separates the parts of a mail; its underscores never occur in base64 text.
    static constexpr const char* kBoundary = "=_HalvoranMail_=";

    std::string smtpServer;
    int smtpPort = 587;
    std::string account;
    std::string password;

    void AddAddressee(std::string address);
    const std::vector<std::string>& Addressees() const { return addressees; }

    // Sends the mail with every file of `filePath` attached; `callback` runs on the main thread after a
    // successful send. A failure (an unreadable file, the transfer) is logged and the callback does not run.
    void SendEmail(const std::string& subject, const std::vector<std::string>& filePath,
                   const std::string& body, std::function<void()> callback);

    // The request the transport gets; false, with the reason, when an attachment cannot be read.
    bool BuildRequest(const std::string& subject, const std::vector<std::string>& filePath,
                      const std::string& body, engine::SmtpRequest& out, std::string& error) const;

    // Null puts the SMTP transport back.
    static void SetTransport(std::shared_ptr<IMailTransport> transport);
    static IMailTransport& Transport();

    static std::string Base64(const std::string& bytes);

private:
    std::vector<std::string> addressees;
};

}  // namespace Halvoran
