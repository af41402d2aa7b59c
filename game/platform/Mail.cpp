/*
 * Builds a multipart mail in memory and hands it to a transport. The setters fill one shared
 * account and recipient list, so both have to be set before a send. SendEmail loads the server
 * settings, rejects a send with no server, port or recipient, and lets BuildRequest turn files,
 * text and account into one request. The transport reports back with an error text, and that text
 * decides which of the caller's two functions runs.
 */
#include "game/platform/Mail.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/net/SmtpRequest.h"
#include "game/platform/SmtpMailTransport.h"
#include "game/platform/SupportMailSettings.h"

namespace Halvoran {
namespace {

// The slot stays null until SetTransport or Transport fills it. As a static inside a function it
// is made on first use, whatever order the files' statics start in.
std::shared_ptr<IMailTransport>& Installed() {
    static std::shared_ptr<IMailTransport> transport;
    return transport;
}

struct Account {
    std::string userName;
    std::string password;
    std::vector<std::string> addressees;
};

Account& Shared() {
    static Account account;
    return account;
}

// Base64 in lines of 76 characters, as mail requires.
std::string WrappedBase64(const std::string& bytes) {
    const std::string flat = Mail::Base64(bytes);
    std::string out;
    // Every line ends in CRLF, the short last one too, so the boundary that follows starts on a
    // line of its own. 100 base64 characters become lines of 76 and 24; empty input gives no line
    // at all.
    for (std::size_t i = 0; i < flat.size(); i += 76) out += flat.substr(i, 76) + "\r\n";
    return out;
}

// Non-ASCII header text as an encoded word.
std::string HeaderText(const std::string& text) {
    // One byte outside this range encodes the whole text. Control characters count as well, so a
    // line break in a subject cannot begin a new header line.
    for (unsigned char c : text)
        if (c >= 0x80 || c < 0x20) return "=?UTF-8?B?" + Mail::Base64(text) + "?=";
    return text;
}

}  // namespace

void Mail::SetUserName(std::string userName) {
    Shared().userName = std::move(userName);
}

void Mail::SetPassword(std::string password) {
    Shared().password = std::move(password);
}

void Mail::AddAddressee(std::string address) {
    Shared().addressees.push_back(std::move(address));
}

void Mail::ClearAddAddressee() {
    Shared().addressees.clear();
}

// This is the live list, not a copy: later adds and clears show through the reference.
const std::vector<std::string>& Mail::Addressees() {
    return Shared().addressees;
}

const std::string& Mail::UserName() {
    return Shared().userName;
}

bool Mail::HasPassword() {
    return !Shared().password.empty();
}

// Turns each three bytes into four characters of 6 bits: "Man" is 0x4D616E, split into 19, 22, 5
// and 46, which gives "TWFu".
std::string Mail::Base64(const std::string& bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, padding
    // included.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round to a huge number for inputs
    // shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts matter where char is signed: a byte such as 0xFF would otherwise widen
        // to all ones and spoil its neighbours' bits.
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over. One gives two characters and "==" ("M" becomes "TQ=="), two
    // give three and "=" ("Ma" becomes "TWE=").
    if (i < bytes.size()) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Attachments are read first and `out` is assigned last, so a file that fails leaves `out`
// untouched and only sets `error`.
bool Mail::BuildRequest(const std::string& server, int port, const std::string& subject,
                        const std::vector<std::string>& filePath, const std::string& body,
                        engine::SmtpRequest& out, std::string& error) {
    const Account& shared = Shared();
    const std::vector<std::string>& addressees = shared.addressees;
    const std::string& account = shared.userName;
    std::string attachments;
    for (const std::string& path : filePath) {
        std::vector<uint8_t> bytes;
        if (!engine::File::ReadAll(path, bytes)) {
            error = "cannot read the attachment " + path;
            return false;
        }
        // Only the file name goes into the mail, not the folder it came from.
        const std::string name = std::filesystem::path(path).filename().string();
        attachments += std::string("--") + kBoundary + "\r\n";
        attachments += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        attachments += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        attachments += "Content-Transfer-Encoding: base64\r\n\r\n";
        attachments += WrappedBase64(std::string(bytes.begin(), bytes.end()));
    }
    std::string to;
    for (const std::string& a : addressees) to += (to.empty() ? "" : ", ") + a;

    engine::SmtpRequest r;
    // Port 465 speaks TLS at once; any other port upgrades the connection before signing in.
    r.url = std::string(port == 465 ? "smtps://" : "smtp://") + server + ":" + std::to_string(port);
    r.username = account;
    r.password = shared.password;
    r.mailFrom = account;
    r.recipients = addressees;
    std::string& m = r.message;
    m += "From: " + account + "\r\n";
    m += "To: " + to + "\r\n";
    m += "Subject: " + HeaderText(subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
    m += std::string("--") + kBoundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += WrappedBase64(body);
    m += attachments;
    // The two extra dashes after the boundary mark the end of the last part.
    m += std::string("--") + kBoundary + "--\r\n";
    out = std::move(r);
    return true;
}

void Mail::SendEmail(const std::string& subject, const std::vector<std::string>& filePath,
                     const std::string& body, std::function<void()> callback, std::function<void()> failed) {
    const SupportMailSettings settings = SupportMailSettings::Load();
    const std::string server = settings.server;
    // Holds `failed` by reference, so it may only be used before `failed` is moved into the
    // transport's callback below. These early failures run it before SendEmail returns.
    auto notSent = [&failed](const std::string& why) {
        engine::Log::Error("Mail: not sent: " + why);
        if (failed) failed();
    };
    if (Addressees().empty() || server.empty() || settings.port <= 0) {
        notSent("no server or no recipient");
        return;
    }
    engine::SmtpRequest request;
    std::string error;
    if (!BuildRequest(server, settings.port, subject, filePath, body, request, error)) {
        notSent(error);
        return;
    }
    // The outcome can arrive after this call has returned, so the callback owns its server name
    // and both functions.
    Transport().Send(request, [server, callback = std::move(callback),
                               failed = std::move(failed)](const std::string& failure) {
        // An empty text means success.
        if (!failure.empty()) {
            engine::Log::Error("Mail: sending through " + server + " failed: " + failure);
            if (failed) failed();
            return;
        }
        engine::Log::Debug("Mail: sent through " + server);
        if (callback) callback();
    });
}

// Passes no `failed`, so a failure of this form shows only in the log.
void Mail::SendEmail(const std::string& subject, const std::string& body, std::function<void()> callback) {
    SendEmail(subject, std::vector<std::string>{}, body, std::move(callback));
}

void Mail::SetTransport(std::shared_ptr<IMailTransport> transport) {
    Installed() = std::move(transport);
}

// The default is made on first use, and again after SetTransport was given null. The reference is
// good only while that transport stays alive, so don't keep it across SetTransport.
IMailTransport& Mail::Transport() {
    std::shared_ptr<IMailTransport>& t = Installed();
    if (!t) t = std::make_shared<SmtpMailTransport>();
    return *t;
}

}  // namespace Halvoran
