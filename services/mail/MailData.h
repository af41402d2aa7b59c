#pragma once
// The records of the mail service: one mail, everything kept for one client id, and the bodies of the
// requests and replies. Their JSON form is one rule for the file and every request: member names start
// in lower case, members holding 0 are left out (and read as 0), map keys are written as they are.
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneMail::Runtime::Data {

enum class EnumMailReadState : int {
    Received = 0,
    Read = 1,
    GotReward = 2,
    Deleted = 3,
    VersionMismatch = 4
};

// Two to four dot-separated whole numbers; a missing part ranks below 0, so 1.2 < 1.2.0.
class MailVersion {
public:
    MailVersion() = default;
    static std::optional<MailVersion> Parse(const std::string& text);
    static MailVersion Fallback() { return MailVersion({0, 0, 1}); }
    const std::vector<int64_t>& Parts() const { return parts_; }
    std::strong_ordering operator<=>(const MailVersion& other) const;
    bool operator==(const MailVersion& other) const = default;

private:
    explicit MailVersion(std::vector<int64_t> parts) : parts_(std::move(parts)) {}
    std::vector<int64_t> parts_;
};

class MailInfo {
public:
    int64_t Id = 0;
    std::string Title;
    int64_t CreateTime = 0;  // Unix seconds
    std::string Content;
    int64_t InvalidTime = 0;  // Unix seconds
    std::string ExtraInfo;    // the reward, a JSON object of strings
    std::string From;
    std::string To;
    std::string Version;
    std::string Channel;

    // CreateTime as local date and time, in the ticks of engine::DateTime.
    int64_t CreateDateTimeTicks() const;
    // Version parsed once; a text that is no version is logged once and counts as 0.0.1.
    const MailVersion& GetMailVersion() const;

private:
    mutable std::optional<MailVersion> version_;
};

// Unix seconds from 1970-01-01 UTC to local ticks of engine::DateTime.
int64_t ConvertTotalSecondsToDateTime(int64_t totalSeconds);

class ClientMailData {
public:
    int64_t LastReceivedId = 0;
    std::vector<MailInfo> ReceivedMails;
    std::map<int64_t, EnumMailReadState> MailStates;

    // The state of a mail id, if it has one.
    std::optional<EnumMailReadState> StateOf(int64_t id) const;
    const MailInfo* FindMail(int64_t id) const;

    void ReadMail(int64_t id);
    void GotReward(int64_t id);
    void RestoreRewardMailState(const std::vector<int64_t>& gotRewardIds);
    void UpdateReceiveMails(const std::vector<MailInfo>& serverInfos);
    // Drops expired mails and follows the app version; true when anything changed.
    bool CheckMailState();
    void SaveData();

    // What the state check compares with (tests set them); unset, the clock's UTC seconds and the app's
    // version.
    static inline std::optional<int64_t> nowForTests;
    static inline std::optional<std::string> appVersionForTests;
};

struct ValidMailRequest {
    int64_t RecievedId = 0;
    std::string ClientId;
    std::string Channel;
};

struct ValidMailResponse {
    int64_t ErrorCode = 0;
    std::vector<MailInfo> Mails;
};

struct CloudSaveLoadRequest {
    std::string ClientId;
    std::string GameId;
    std::string DeviceId;
};

struct CloudSaveLoadResponse {
    int64_t ErrorCode = 0;
    std::string SignUrl;
};

struct SMSRequest {
    std::string Phone;
    std::string Sign;
};

struct SMSCheckRequest {
    std::string Phone;
    std::string Sign;
    std::string Code;
};

struct ServerCommonMailResponse {
    int64_t Code = 0;
    std::string Msg;
};

// The JSON form. Readers throw std::runtime_error on a text that is not the expected JSON.
namespace MailJson {
std::string Write(const ValidMailRequest& r);
std::string Write(const CloudSaveLoadRequest& r);
std::string Write(const SMSRequest& r);
std::string Write(const SMSCheckRequest& r);
std::string WriteTable(const std::map<std::string, ClientMailData>& table);
ValidMailResponse ReadValidMailResponse(const std::string& text);
CloudSaveLoadResponse ReadCloudSaveLoadResponse(const std::string& text);
ServerCommonMailResponse ReadServerCommonMailResponse(const std::string& text);
std::map<std::string, ClientMailData> ReadTable(const std::string& text);
}  // namespace MailJson

}  // namespace CorvaneMail::Runtime::Data
