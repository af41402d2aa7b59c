#pragma once
// The client of the mail web service: it polls for one client id's new mails, keeps every client's mails
// with a read state per mail in "mail.json", and offers the cloud save and the phone verification on the
// same service. Nothing in the game starts it; its callers give the client id and channel.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "services/mail/MailApi.h"
#include "services/mail/MailData.h"

namespace CorvaneMail::Runtime {

class CorvaneMailRuntime {
public:
    static constexpr double kDefaultCheckSeconds = 300;
    static constexpr double kMinCheckSeconds = 60;
    static constexpr double kMaxCheckSeconds = 1000;
    // Tries of a request that got no HTTP status at all, and the real seconds between them.
    static constexpr int kMaxAttempts = 3;
    static constexpr double kRetryPauseSeconds = 1;

    static CorvaneMailRuntime& Instance();
    // A fresh client (tests): the loop stops, the table is dropped, the settings are read again.
    static void ResetForTests();

    // Base address of the service; read from the settings store at first use, empty means off.
    std::string serverURL;
    // Poll period in seconds, kept within 60 and 1000.
    double CheckDuration() const { return checkDuration; }
    void SetCheckDuration(double seconds);
    // The two signing keys of the phone verification; settings, never sent nor logged.
    std::string smsRequestKey;
    std::string smsCheckKey;

    // Returns at once and starts (or restarts) polling for the client.
    void CheckMails(const std::string& clientId, const std::string& channel, API::IMailUpdate* update,
                    const std::vector<int64_t>& gotRewardIds);
    void DisableMailCheck() { isEnabled = false; }
    void DeleteMail(const std::string& clientId, int64_t mailId);
    // Writes every record to "mail.json"; nothing when the file could not be read nor set aside.
    void SaveData();
    // Loads the file once; the poll does it itself.
    engine::Task<> Init();

    // Nothing when the address is refused, the server answered with an error status, or no answer came
    // after the bounded retries.
    engine::Task<std::optional<engine::HttpResponse>> SendHttpJsonData(const std::string& method,
                                                                       const std::string& url,
                                                                       const std::string& jsonStr);
    static std::string Encrypt(const std::string& content);

    engine::Task<bool> CloudSaveUpload(const std::string& clientID, const std::string& gameID,
                                       const std::string& fileName, API::ICloudSave* saveCb,
                                       const std::string& deviceId);
    engine::Task<bool> CloudSaveDownload(const std::string& clientID, const std::string& gameID,
                                         API::ICloudLoad* loadCb, const std::string& deviceId);
    void SendVerificationPhoneMessage(const std::string& phoneNumber, API::ISMSCheck* smsCheck);
    void VerificationPhone(const std::string& phoneNumber, const std::string& verificationCode,
                           API::ISMSCheck* smsCheck);
    // The sign of a phone request: the upper-case digest of the text with the key appended.
    static std::string Sign(const std::string& text, const std::string& key);
    // Whether downloaded bytes are a whole save file of this game (signature, version, length, payload).
    static bool IsSaveFile(const std::vector<uint8_t>& bytes, std::string& why);

    // Every client's record; the table the forms read and change.
    std::map<std::string, Data::ClientMailData>& SavedMailData() { return savedMailData; }
    Data::ClientMailData* Record(const std::string& clientId);
    const std::string& CurrentClientId() const { return currentClientId; }
    bool IsPolling() const { return polling; }
    std::string MailDataPath() const;

private:
    CorvaneMailRuntime();
    engine::Task<> PollLoop(std::string clientId, engine::CancellationToken token, int generation);
    engine::Task<> CheckNewMails(std::string clientId);
    void ReportFailed(const std::string& clientId, const std::string& message);
    engine::Task<bool> OssPutObject(std::string uri, std::string fileName, API::ICloudSave* cb);
    engine::Task<bool> OssGetObject(std::string uri, API::ICloudLoad* cb);
    engine::Task<> SmsRequest(std::string path, std::string body, API::ISMSCheck* cb, bool isCheck);
    // The service's signed address for the client's file; reports its failure codes through `fail`.
    template <typename Fail>
    engine::Task<std::optional<std::string>> SignedAddress(const char* path, std::string body, Fail fail);

    API::IMailUpdate* mailUpdate = nullptr;
    std::map<std::string, Data::ClientMailData> savedMailData;
    bool hasTable = false;
    std::string currentClientId;
    std::string currentChannel;
    std::unique_ptr<engine::CancellationTokenSource> cancellation;
    bool isEnabled = true;
    bool inited = false;
    bool polling = false;
    int loopGeneration = 0;
    // Set when "mail.json" could not be read nor moved aside: it is then never written over.
    bool fileBlocked = false;
    double checkDuration = kDefaultCheckSeconds;
};

}  // namespace CorvaneMail::Runtime
