#pragma once
// The mail sender: one mail with files attached to its recipients, through the support SMTP server and
// account, over TLS. One set of account and recipients serves the whole app; each send takes them as they
// are when it starts. The mail goes through the installed transport (SMTP unless tests put another).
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

    // The account also sends: it is the sender address of every mail.
    static void SetUserName(std::string userName);
    static void SetPassword(std::string password);
    // Appends a recipient, even one already listed; only ClearAddAddressee empties the list.
    static void AddAddressee(std::string address);
    static void ClearAddAddressee();
    static const std::vector<std::string>& Addressees();
    static const std::string& UserName();
    static bool HasPassword();

    // Starts sending the mail with every file of `filePath` attached and returns at once; `callback` runs
    // on the main thread after a successful send. A failure (no server or recipient, an unreadable file,
    // the transfer) is logged, the callback does not run and `failed` does, so the caller can let go.
    // The server and port are the support mail's settings, read when the send starts.
    static void SendEmail(const std::string& subject, const std::vector<std::string>& filePath,
                          const std::string& body, std::function<void()> callback,
                          std::function<void()> failed = {});
    static void SendEmail(const std::string& subject, const std::string& body,
                          std::function<void()> callback);

    // The request the transport gets for that server; false, with the reason, when an attachment cannot
    // be read.
    static bool BuildRequest(const std::string& server, int port, const std::string& subject,
                             const std::vector<std::string>& filePath, const std::string& body,
                             engine::SmtpRequest& out, std::string& error);

    // Null puts the SMTP transport back.
    static void SetTransport(std::shared_ptr<IMailTransport> transport);
    static IMailTransport& Transport();

    static std::string Base64(const std::string& bytes);
};

}  // namespace Halvoran
