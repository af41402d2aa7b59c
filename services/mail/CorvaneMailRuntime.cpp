/*
 * Talks to the mail server: polls for new mails, moves cloud saves, and requests and checks phone
 * codes. CheckMails loads the local mail table on its first call, answers from it, and starts a
 * coroutine loop that posts to /mails and merges the replies into the client's record. The JSON
 * requests go through SendHttpJsonData, while save files travel directly to or from a signed
 * address that SignedAddress has to obtain first. The table, the current client and the callback
 * are shared by the loop and the callers, so they are consulted again after a wait.
 */
#include "services/mail/CorvaneMailRuntime.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Gzip.h"
#include "engine/io/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/OperationCanceledException.h"
#include "framework/save/SaveComponent.h"
#include "framework/utilities/RuntimeUtilities/Path.h"
#include "services/mail/ServiceSettings.h"

namespace CorvaneMail::Runtime {

using Data::ClientMailData;
namespace MailJson = Data::MailJson;

namespace {

constexpr const char* kMailFileName = "/mail.json";
constexpr const char* kSetAsideSuffix = ".unreadable";

std::unique_ptr<CorvaneMailRuntime>& Slot() {
    static std::unique_ptr<CorvaneMailRuntime> instance;
    return instance;
}

}  // namespace

// The settings are read once, here. A setting changed later reaches the client only when a new
// instance is built.
CorvaneMailRuntime::CorvaneMailRuntime()
    : serverURL(ServiceSettings::Get(ServiceSettings::kMailServerKey)),
      smsRequestKey(ServiceSettings::Get(ServiceSettings::kSmsRequestKeyKey)),
      smsCheckKey(ServiceSettings::Get(ServiceSettings::kSmsCheckKeyKey)) {}

CorvaneMailRuntime& CorvaneMailRuntime::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new CorvaneMailRuntime());
    return *slot;
}

void CorvaneMailRuntime::ResetForTests() {
    // A loop of the old client may still wait; it is stopped and the client kept until the program ends.
    static std::vector<std::unique_ptr<CorvaneMailRuntime>> retired;
    auto& slot = Slot();
    if (!slot) return;
    // Two stops are set because the loop may be anywhere: the token ends a wait or is noticed
    // after a request, and the flag is tested after each wait.
    if (slot->cancellation) slot->cancellation->Cancel();
    slot->isEnabled = false;
    // The coroutine still uses its object, so destroying it here would leave the loop with a
    // dangling this. The move also empties the slot, and the next Instance() builds a new client.
    retired.push_back(std::move(slot));
}

void CorvaneMailRuntime::SetCheckDuration(double seconds) {
    // The loop reads this value at the start of each wait, so a change applies from the next wait
    // on.
    checkDuration = std::clamp(seconds, kMinCheckSeconds, kMaxCheckSeconds);
}

std::string CorvaneMailRuntime::MailDataPath() const {
    return CorvaneUtility::Runtime::RuntimeUtilities::Path::GetProtectPath() + kMailFileName;
}

// Returns null for an unknown client. The pointer leads into savedMailData, so it must not be kept
// across anything that may replace the table or remove the entry.
ClientMailData* CorvaneMailRuntime::Record(const std::string& clientId) {
    auto it = savedMailData.find(clientId);
    return it == savedMailData.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------------ the file

engine::Task<> CorvaneMailRuntime::Init() {
    if (hasTable) co_return;
    savedMailData.clear();
    // Set before the file is read, so a failed load is not tried again and the table stays empty.
    hasTable = true;
    const std::string path = MailDataPath();
    std::string text;
    // A file that cannot be read is expected on a first start, hence only a debug line.
    // fileBlocked stays false, and a later SaveData may create the file.
    if (!engine::File::ReadText(path, text)) {
        engine::Log::Debug("读取本地邮件数据失败：" + path + " -- the file cannot be read (none yet?)");
        co_return;
    }
    if (text.empty()) co_return;
    try {
        savedMailData = MailJson::ReadTable(text);
    } catch (const std::exception& e) {
        // A broken file is kept aside for a look, never written over; mail starts empty.
        savedMailData.clear();
        std::string target = path + kSetAsideSuffix;
        // Looks for the first free name, so earlier copies are not replaced: mail.json.unreadable,
        // then mail.json.unreadable2, then mail.json.unreadable3.
        for (int n = 2; engine::File::Exists(target); ++n)
            target = path + kSetAsideSuffix + std::to_string(n);
        std::error_code error;
        std::filesystem::rename(path, target, error);
        if (error) {
            // The broken file is still in its place, and this flag makes SaveData refuse to write,
            // which would otherwise replace it with the empty table.
            fileBlocked = true;
            engine::Log::Error("mail: " + path + " does not parse (" + e.what() +
                               ") and could not be moved aside (" + error.message() +
                               "); it is left as it is and not written over");
        } else {
            engine::Log::Error("mail: " + path + " does not parse (" + e.what() + "); it is kept as " +
                               target + " and mail starts empty");
        }
    }
}

void CorvaneMailRuntime::SaveData() {
    if (fileBlocked) {
        engine::Log::Error("mail: " + MailDataPath() + " is not written over: it could not be read");
        return;
    }
    const std::string path = MailDataPath();
    // The whole table is written each time, with the records of all clients and not only the
    // current one.
    if (!engine::File::WriteTextAtomic(path, MailJson::WriteTable(savedMailData)))
        engine::Log::Error("mail: " + path + " could not be written");
}

void CorvaneMailRuntime::DeleteMail(const std::string& clientId, int64_t mailId) {
    ClientMailData* record = Record(clientId);
    if (!record) return;
    auto it = record->MailStates.find(mailId);
    if (it == record->MailStates.end()) return;
    // A mail already deleted returns here and spares a rewrite of the file. Deleting only changes
    // the state, so the id stays known in the record.
    if (it->second == Data::EnumMailReadState::Deleted) return;
    it->second = Data::EnumMailReadState::Deleted;
    SaveData();
}

// ------------------------------------------------------------------ the poll

void CorvaneMailRuntime::CheckMails(const std::string& clientId, const std::string& channel,
                                    API::IMailUpdate* update, const std::vector<int64_t>& gotRewardIds) {
    // The new client is set before the old loop is stopped, so a late reply for another client
    // fails the id comparison and is not reported. The callback is kept as a raw pointer for later
    // polls: it must stay alive until another call replaces it, and it may be null.
    mailUpdate = update;
    currentClientId = clientId;
    currentChannel = channel;
    if (!inited) {
        // The load does not wait on anything.
        Init().Result();
        inited = true;
    }
    // A known client is answered at once from the local table, before the server is asked. A new
    // client only gets a record, which CheckNewMails needs to do anything, and hears back after
    // the first reply.
    if (ClientMailData* record = Record(clientId)) {
        record->RestoreRewardMailState(gotRewardIds);
        if (clientId == currentClientId && mailUpdate) mailUpdate->OnMailUpdateSuccess(record);
    } else {
        ClientMailData fresh;
        auto& added = savedMailData.emplace(clientId, std::move(fresh)).first->second;
        added.RestoreRewardMailState(gotRewardIds);
    }
    // The earlier loop is cancelled before the server address is tested, so it also ends when no
    // new loop will start.
    if (cancellation) {
        if (!cancellation->IsCancellationRequested()) cancellation->Cancel();
        cancellation.reset();
    }
    if (serverURL.empty()) {
        engine::Log::Debug("mail: no mail server set (setting MailServerUrl); no mails are asked for");
        return;
    }
    cancellation = std::make_unique<engine::CancellationTokenSource>();
    // The id is copied into the coroutine, since the reference passed to CheckMails may end long
    // before the loop does. The raised generation marks this loop as the newest.
    PollLoop(clientId, cancellation->Token(), ++loopGeneration).Forget();
}

engine::Task<> CorvaneMailRuntime::PollLoop(std::string clientId, engine::CancellationToken token,
                                            int generation) {
    polling = true;
    while (true) {
        // The first request goes out at once; the wait comes after it.
        co_await CheckNewMails(clientId);
        // The token is not handed to the request, so a cancellation during it is noticed only
        // here.
        if (token.IsCancellationRequested()) break;
        try {
            co_await engine::Delay(checkDuration, token);
        } catch (const engine::OperationCanceledException&) {
            break;
        }
        // Tested after the wait, so switching the flag off lets the current wait run out and then
        // ends the loop without another request.
        if (!isEnabled) break;
    }
    // Only the newest loop says whether one runs.
    if (generation == loopGeneration) polling = false;
}

void CorvaneMailRuntime::ReportFailed(const std::string& clientId, const std::string& message) {
    // A failure for a client that is no longer current is dropped, so the present callback does
    // not hear of another account.
    if (clientId != currentClientId || !mailUpdate) return;
    mailUpdate->OnMailUpdateFailed(Record(clientId), message);
}

engine::Task<> CorvaneMailRuntime::CheckNewMails(std::string clientId) {
    ClientMailData* record = Record(clientId);
    if (!record) co_return;
    Data::ValidMailRequest request{record->LastReceivedId, clientId, currentChannel};
    auto result = co_await SendHttpJsonData("POST", serverURL + "/mails", MailJson::Write(request));
    if (!result) {
        ReportFailed(clientId, "网络异常");
        co_return;
    }
    if (!result->error.empty()) {
        ReportFailed(clientId, "网络错误：" + result->error);
        co_return;
    }
    // An empty reply ends this poll quietly, without success or failure reported.
    if (result->body.empty()) co_return;
    Data::ValidMailResponse reply;
    try {
        reply = MailJson::ReadValidMailResponse(result->body);
    } catch (const std::exception& e) {
        // A reply of another form ends this poll only; the loop asks again next period.
        engine::Log::Error(std::string("mail: the reply of /mails is not the expected JSON: ") + e.what());
        co_return;
    }
    // Other code may have run during the request, so the pointer from before the wait is not used
    // again.
    record = Record(clientId);
    if (!record) co_return;
    // A code of 0 without mails means nothing new and calls nothing. Only code 1 is reported as a
    // failure; other codes pass silently.
    if (reply.ErrorCode == 0 && !reply.Mails.empty()) {
        // The record is updated even if the client has changed meanwhile; only the callback is
        // held back.
        record->UpdateReceiveMails(reply.Mails);
        if (clientId == currentClientId && mailUpdate) mailUpdate->OnMailUpdateSuccess(record);
    } else if (reply.ErrorCode == 1) {
        ReportFailed(clientId, "服务器响应失败");
    }
}

// ------------------------------------------------------------------ requests

engine::Task<std::optional<engine::HttpResponse>> CorvaneMailRuntime::SendHttpJsonData(
    const std::string& method, const std::string& url, const std::string& jsonStr) {
    // The three parameters are references that are used across waits. Callers must await this call
    // in the same expression that builds the strings; a task stored and awaited later would read
    // strings that are gone.
    if (!ServiceSettings::IsAllowedUrl(url)) {
        engine::Log::Error("http " + method + " -- " + ServiceSettings::ForLog(url) +
                           " refused: only https addresses are asked");
        co_return std::nullopt;
    }
    for (int attempt = 1;; ++attempt) {
        // Built anew for each attempt because sending moves the request away.
        engine::HttpRequest request;
        request.method = method;
        request.url = url;
        // The body holds client ids and phone numbers: it is sent, never logged.
        request.body = jsonStr;
        request.headers.emplace_back("Content-Type", "application/json");
        request.timeoutMs = ServiceSettings::kJsonTimeoutMs;
        request.maxResponseBytes = ServiceSettings::kMaxJsonReplyBytes;
        engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
        if (response.Ok()) co_return response;
        // A status other than 0 means the server did answer, so asking again is left out. Only a
        // request that got no answer is retried.
        if (response.status != 0) {
            engine::Log::Error("http " + method + " -- " + ServiceSettings::ForLog(url) +
                               "请求失败: " + response.Problem());
            co_return std::nullopt;
        }
        // With a limit of 3, the first and second failures pause and retry, and the third gives up
        // without a further pause.
        if (attempt >= kMaxAttempts) {
            engine::Log::Error("http " + method + " -- " + ServiceSettings::ForLog(url) + " gave up after " +
                               std::to_string(attempt) + " tries: " + response.error);
            co_return std::nullopt;
        }
        engine::Log::Warning("http " + method + " -- " + ServiceSettings::ForLog(url) +
                             "请求失败,重新请求: 0 " + response.error);
        co_await engine::DelayRealtime(kRetryPauseSeconds);
    }
}

std::string CorvaneMailRuntime::Encrypt(const std::string& content) {
    // Despite the method's name the result is an MD5 digest in hex, from which the content is not
    // read back.
    return engine::Md5::Hex(content);
}

// The key is appended directly to the text, so callers end the text with "&key=". The text
// "phone=1&key=" with key "k" is hashed as "phone=1&key=k", and the digest is put in upper case.
std::string CorvaneMailRuntime::Sign(const std::string& text, const std::string& key) {
    std::string sign = Encrypt(text + key);
    // The character is taken as unsigned char because toupper is undefined for negative values.
    std::transform(sign.begin(), sign.end(), sign.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return sign;
}

// ------------------------------------------------------------------ cloud save

bool CorvaneMailRuntime::IsSaveFile(const std::vector<uint8_t>& bytes, std::string& why) {
    using Corvane::Framework::Runtime::Save::SaveComponent;
    // Reads four bytes with the lowest first, whatever the machine's own order: 10 02 00 00 in hex
    // gives 0x210, or 528. The caller must have made sure that at + 3 is inside the buffer.
    auto read32 = [&bytes](std::size_t at) {
        return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
               static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    };
    // Has to come first: the reads below reach byte 15, and the subtraction of 16 would wrap
    // around for a shorter file.
    if (bytes.size() < 16) {
        why = "shorter than a save file's header";
        return false;
    }
    if (static_cast<int32_t>(read32(0)) != SaveComponent::kSignature) {
        why = "not signed as a save file";
        return false;
    }
    // The length stands at offset 12 and the payload starts at 16, so a file of 116 bytes must
    // state 100. Bytes 4 to 11 are not examined.
    const uint32_t length = read32(12);
    if (length > SaveComponent::kMaxPayloadBytes || length != bytes.size() - 16) {
        why = "its length does not match its payload";
        return false;
    }
    // The unpacked data is thrown away; unpacking only proves that the payload is whole, and the
    // limit keeps a small file from growing without bound.
    std::vector<uint8_t> graph;
    if (!engine::Gzip::Decompress(std::span<const uint8_t>(bytes).subspan(16), graph,
                                  SaveComponent::kMaxGraphBytes)) {
        why = "its payload does not unpack";
        return false;
    }
    return true;
}

// Asks the server for the address a save file is sent to or fetched from. Each path that returns
// nullopt has called fail once with a code, so callers need not report again. 6 stands for no
// server or no usable answer, and a non-zero code of the server is passed on unchanged.
template <typename Fail>
engine::Task<std::optional<std::string>> CorvaneMailRuntime::SignedAddress(const char* path, std::string body,
                                                                           Fail fail) {
    if (serverURL.empty()) {
        engine::Log::Error(std::string("mail: no mail server set (setting MailServerUrl); ") + path +
                           " not asked");
        fail(6);
        co_return std::nullopt;
    }
    auto result = co_await SendHttpJsonData("POST", serverURL + path, body);
    if (!result) {
        fail(6);
        co_return std::nullopt;
    }
    if (result->body.empty()) {
        fail(6);
        co_return std::nullopt;
    }
    // A reply of another form throws to the awaiting caller.
    Data::CloudSaveLoadResponse reply = MailJson::ReadCloudSaveLoadResponse(result->body);
    if (reply.ErrorCode != 0) {
        fail(reply.ErrorCode);
        co_return std::nullopt;
    }
    if (!ServiceSettings::IsAllowedUrl(reply.SignUrl)) {
        engine::Log::Error("mail: the signed storage address " + ServiceSettings::ForLog(reply.SignUrl) +
                           " is refused: only https addresses are used");
        // Comparing through std::string compares the text and not the two pointers. The codes
        // match those of a failed transfer: 7 for an upload, 8 for a download.
        fail(path == std::string("/save") ? 7 : 8);
        co_return std::nullopt;
    }
    co_return reply.SignUrl;
}

engine::Task<bool> CorvaneMailRuntime::CloudSaveUpload(const std::string& clientID, const std::string& gameID,
                                                       const std::string& fileName, API::ICloudSave* saveCb,
                                                       const std::string& deviceId) {
    // A missing file is reported with code 9 before the server is asked. fileName is read again
    // after the address has arrived, so the caller's string must last until the task is done.
    if (!engine::File::Exists(fileName)) {
        if (saveCb) saveCb->OnUploadFailed(9);
        co_return false;
    }
    // Captured by value, since the copy of this lambda inside SignedAddress runs after waits.
    auto fail = [saveCb](int64_t code) {
        if (saveCb) saveCb->OnUploadFailed(code);
    };
    // This task is stored and awaited in a later statement. That works because SignedAddress takes
    // the body and the lambda by value and the path is a literal.
    auto ask =
        SignedAddress("/save", MailJson::Write(Data::CloudSaveLoadRequest{clientID, gameID, deviceId}), fail);
    auto address = co_await ask;
    if (!address) co_return false;
    co_return co_await OssPutObject(*address, fileName, saveCb);
}

engine::Task<bool> CorvaneMailRuntime::OssPutObject(std::string uri, std::string fileName,
                                                    API::ICloudSave* cb) {
    // Announced before the file is read, so a failure in this method follows a start, while a
    // failure to get the address comes without one.
    if (cb) cb->OnUploadStart();
    std::vector<uint8_t> bytes;
    if (!engine::File::ReadAll(fileName, bytes)) {
        engine::Log::Error("OSS上传失败: the file cannot be read");
        if (cb) cb->OnUploadFailed(7);
        co_return false;
    }
    engine::HttpRequest request;
    request.method = "PUT";
    request.url = uri;
    request.body.assign(bytes.begin(), bytes.end());
    request.headers.emplace_back("Content-Type", "");
    request.timeoutMs = ServiceSettings::kTransferTimeoutMs;
    request.maxResponseBytes = ServiceSettings::kMaxJsonReplyBytes;
    // The transfer is sent once; the retries of SendHttpJsonData do not apply here.
    engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    if (response.Ok()) {
        if (cb) cb->OnUploadSuccess();
        co_return true;
    }
    engine::Log::Error("OSS上传失败: " + response.Problem());
    if (cb) cb->OnUploadFailed(7);
    co_return false;
}

engine::Task<bool> CorvaneMailRuntime::CloudSaveDownload(const std::string& clientID,
                                                         const std::string& gameID, API::ICloudLoad* loadCb,
                                                         const std::string& deviceId) {
    auto fail = [loadCb](int64_t code) {
        if (loadCb) loadCb->OnDownloadFailed(code);
    };
    auto ask =
        SignedAddress("/load", MailJson::Write(Data::CloudSaveLoadRequest{clientID, gameID, deviceId}), fail);
    auto address = co_await ask;
    if (!address) co_return false;
    co_return co_await OssGetObject(*address, loadCb);
}

engine::Task<bool> CorvaneMailRuntime::OssGetObject(std::string uri, API::ICloudLoad* cb) {
    // No method is set, so the default of HttpRequest applies.
    engine::HttpRequest request;
    request.url = uri;
    request.timeoutMs = ServiceSettings::kTransferTimeoutMs;
    // The reply is the save file itself, so the limit for saves replaces the one for JSON replies.
    request.maxResponseBytes = ServiceSettings::kMaxSaveBytes;
    engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    if (!response.Ok()) {
        engine::Log::Error("OSS下载失败: " + response.Problem());
        if (cb) cb->OnDownloadFailed(8);
        co_return false;
    }
    std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
    // Only a whole save file is handed on; what the caller then does with it is its own check.
    std::string why;
    if (!IsSaveFile(bytes, why)) {
        engine::Log::Error("OSS下载失败: the downloaded file is no save file: " + why);
        if (cb) cb->OnDownloadFailed(8);
        co_return false;
    }
    if (cb) cb->OnDownloadSuccess(bytes);
    co_return true;
}

// ------------------------------------------------------------------ phone verification

void CorvaneMailRuntime::SendVerificationPhoneMessage(const std::string& phoneNumber,
                                                      API::ISMSCheck* smsCheck) {
    // Without the key the signature would be made over a text that ends in "&key=". The refusal
    // calls back before this method returns, so the caller must be ready for that.
    if (smsRequestKey.empty() || serverURL.empty()) {
        engine::Log::Error(
            "mail: the phone code request is refused: the mail server or the request signing key "
            "(settings MailServerUrl, MailSmsRequestKey) is not set");
        if (smsCheck) smsCheck->OnSmsRequestDone(false, 6, "未知错误");
        return;
    }
    // The signature covers the number and the key, but only the number and the digest are put in
    // the request.
    Data::SMSRequest request{phoneNumber, Sign("phone=" + phoneNumber + "&key=", smsRequestKey)};
    // Nobody awaits the task, so smsCheck has to stay alive until the reply has been handled. The
    // last argument picks which of its two methods is called.
    SmsRequest("/sms", MailJson::Write(request), smsCheck, false).Forget();
}

void CorvaneMailRuntime::VerificationPhone(const std::string& phoneNumber,
                                           const std::string& verificationCode, API::ISMSCheck* smsCheck) {
    if (smsCheckKey.empty() || serverURL.empty()) {
        engine::Log::Error(
            "mail: the phone code check is refused: the mail server or the check signing key "
            "(settings MailServerUrl, MailSmsCheckKey) is not set");
        if (smsCheck) smsCheck->OnSmsCheckDone(false, 6, "未知错误");
        return;
    }
    // The number comes before the code in the signed text, and this step has a key of its own. The
    // fields are filled by position: number, signature, code.
    Data::SMSCheckRequest request{
        phoneNumber, Sign("phone=" + phoneNumber + "&code=" + verificationCode + "&key=", smsCheckKey),
        verificationCode};
    SmsRequest("/checksms", MailJson::Write(request), smsCheck, true).Forget();
}

engine::Task<> CorvaneMailRuntime::SmsRequest(std::string path, std::string body, API::ISMSCheck* cb,
                                              bool isCheck) {
    // One coroutine serves both steps, and this lambda is the one place that picks the matching
    // callback and allows for a null one.
    auto report = [cb, isCheck](bool ok, int64_t code, const std::string& msg) {
        if (!cb) return;
        if (isCheck)
            cb->OnSmsCheckDone(ok, code, msg);
        else
            cb->OnSmsRequestDone(ok, code, msg);
    };
    auto result = co_await SendHttpJsonData("POST", serverURL + path, body);
    // No answer and an empty answer are reported alike, with code 6.
    if (!result || result->body.empty()) {
        report(false, 6, "未知错误");
        co_return;
    }
    Data::ServerCommonMailResponse reply;
    try {
        reply = MailJson::ReadServerCommonMailResponse(result->body);
    } catch (const std::exception& e) {
        engine::Log::Error("mail: the reply of " + path + " is not the expected JSON: " + e.what());
        co_return;
    }
    // A non-zero code goes to the callback with the server's own message; success carries code 0
    // and no text.
    if (reply.Code != 0)
        report(false, reply.Code, reply.Msg);
    else
        report(true, 0, "");
}

}  // namespace CorvaneMail::Runtime
