/*
 * Keeps each client's mails and their read states, and turns them and the service's messages into
 * JSON and back. New mails enter through UpdateReceiveMails, and player actions through ReadMail
 * and GotReward. These end in SaveData when they have something to record; it runs CheckMailState
 * to drop expired mails and match versions, then has the runtime write its table. Mails and states
 * are held apart and joined by id, so code that drops a mail must drop its state too.
 */
#include "services/mail/MailData.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "services/mail/CorvaneMailRuntime.h"

namespace CorvaneMail::Runtime::Data {

using nlohmann::json;

// ------------------------------------------------------------------ versions

std::optional<MailVersion> MailVersion::Parse(const std::string& text) {
    std::vector<int64_t> parts;
    std::size_t at = 0;
    while (true) {
        std::size_t dot = text.find('.', at);
        std::string part = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        // An empty part rejects "1..2" and a trailing dot as in "1.2.". The limit of nine digits
        // keeps stoll within range, so it cannot throw here.
        if (part.empty() || part.size() > 9) return std::nullopt;
        for (char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        parts.push_back(std::stoll(part));
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return MailVersion(std::move(parts));
}

std::strong_ordering MailVersion::operator<=>(const MailVersion& other) const {
    const std::size_t n = std::max(parts_.size(), other.parts_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A missing part counts as -1, which no parsed part can be. Versions of different length
        // are therefore never equal, in agreement with the defaulted operator==. Parts compare as
        // numbers: 1.10 ranks above 1.9 because 10 > 9.
        const int64_t a = i < parts_.size() ? parts_[i] : -1;
        const int64_t b = i < other.parts_.size() ? other.parts_[i] : -1;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

// ------------------------------------------------------------------ mails

int64_t ConvertTotalSecondsToDateTime(int64_t totalSeconds) {
    const engine::DateTime epoch(1970, 1, 1, 0, 0, 0, engine::DateTime::Kind::Utc);
    return epoch.AddSeconds(static_cast<double>(totalSeconds)).ToLocalTime().Ticks();
}

int64_t MailInfo::CreateDateTimeTicks() const {
    return ConvertTotalSecondsToDateTime(CreateTime);
}

const MailVersion& MailInfo::GetMailVersion() const {
    // The parsed version is cached in a mutable member, so a change to Version after the first
    // call is not noticed.
    if (!version_) {
        version_ = MailVersion::Parse(Version);
        if (!version_) {
            engine::Log::Error("邮件" + Title + "版本号（" + Version + "）不对,暂设为（0.0.1）");
            version_ = MailVersion::Fallback();
        }
    }
    return *version_;
}

// ------------------------------------------------------------------ one client's record

std::optional<EnumMailReadState> ClientMailData::StateOf(int64_t id) const {
    auto it = MailStates.find(id);
    if (it == MailStates.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into ReceivedMails, so it lasts only until that vector changes. ReadMail and
// GotReward can change it as well, since their save drops expired mails.
const MailInfo* ClientMailData::FindMail(int64_t id) const {
    for (const MailInfo& mail : ReceivedMails)
        if (mail.Id == id) return &mail;
    return nullptr;
}

void ClientMailData::ReadMail(int64_t id) {
    auto it = MailStates.find(id);
    // Only Received moves on to Read; a collected reward or a version mismatch is not overwritten,
    // and an unknown id gets no state.
    if (it == MailStates.end() || it->second != EnumMailReadState::Received) return;
    it->second = EnumMailReadState::Read;
    SaveData();
}

void ClientMailData::GotReward(int64_t id) {
    auto it = MailStates.find(id);
    // Unlike ReadMail, this takes a mail from any other state, so a reward can be recorded without
    // the mail having been read first.
    if (it == MailStates.end() || it->second == EnumMailReadState::GotReward) return;
    it->second = EnumMailReadState::GotReward;
    SaveData();
}

void ClientMailData::RestoreRewardMailState(const std::vector<int64_t>& gotRewardIds) {
    const bool changed = CheckMailState();
    // Ids without a stored mail get an entry too; should that mail arrive later,
    // UpdateReceiveMails leaves it marked as collected.
    for (int64_t id : gotRewardIds) MailStates[id] = EnumMailReadState::GotReward;
    if (changed) SaveData();
}

void ClientMailData::UpdateReceiveMails(const std::vector<MailInfo>& serverInfos) {
    if (serverInfos.empty()) return;
    for (const MailInfo& mail : serverInfos) {
        ReceivedMails.push_back(mail);
        // try_emplace keeps a state that is already there, so a mail sent again does not fall back
        // from GotReward to Received.
        MailStates.try_emplace(mail.Id, EnumMailReadState::Received);
        // Keeps the highest id whatever the order of the list: 7, 9, 8 leaves 9.
        if (mail.Id > LastReceivedId) LastReceivedId = mail.Id;
    }
    SaveData();
}

bool ClientMailData::CheckMailState() {
    // Expiry times are Unix seconds, so they are compared with the UTC clock.
    const engine::DateTime epoch(1970, 1, 1, 0, 0, 0, engine::DateTime::Kind::Utc);
    const int64_t now =
        nowForTests ? *nowForTests : static_cast<int64_t>(engine::DateTime::UtcNow().SecondsSince(epoch));
    // An app version that does not parse counts as 0.0.1, so mails for any higher version become
    // VersionMismatch.
    const MailVersion app =
        MailVersion::Parse(appVersionForTests ? *appVersionForTests : engine::Application::version())
            .value_or(MailVersion::Fallback());
    bool changed = false;
    // Walks backwards because erasing at i shifts only the mails behind it, which have been
    // visited already. With three mails, erasing index 1 leaves index 0 in place for the next
    // step.
    for (std::size_t i = ReceivedMails.size(); i-- > 0;) {
        const MailInfo& mail = ReceivedMails[i];
        // A mail expires in the very second of its InvalidTime. One without an expiry time reads
        // as 0 and is dropped at the first check.
        if (now >= mail.InvalidTime) {
            // The state has to go first: mail refers to the vector's element and no longer names
            // this mail once that is erased.
            MailStates.erase(mail.Id);
            ReceivedMails.erase(ReceivedMails.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            continue;
        }
        EnumMailReadState& state = MailStates.try_emplace(mail.Id, EnumMailReadState::Received).first->second;
        // Only Received and VersionMismatch follow the app version; other states stay. With app
        // 1.2.0, a received mail for 1.3.0 becomes VersionMismatch, and once the app is 1.3.0 it
        // is Received again.
        if (state == EnumMailReadState::VersionMismatch && mail.GetMailVersion() <= app) {
            state = EnumMailReadState::Received;
            changed = true;
        } else if (state == EnumMailReadState::Received && mail.GetMailVersion() > app) {
            state = EnumMailReadState::VersionMismatch;
            changed = true;
        }
    }
    return changed;
}

void ClientMailData::SaveData() {
    // Runs before the write so that expired mails do not reach the file from this record; other
    // clients' records are not checked here.
    CheckMailState();
    CorvaneMailRuntime::Instance().SaveData();
}

// ------------------------------------------------------------------ JSON

namespace MailJson {
namespace {

// Members holding 0 are left out; texts and lists are always written.
void PutInt(json& j, const char* name, int64_t value) {
    if (value != 0) j[name] = value;
}

const json& Object(const json& j, const char* what) {
    // Without this check a value of the wrong shape would pass as an empty record, since find on a
    // non-object returns end() and the getters then give defaults.
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
    return j;
}

int64_t GetInt(const json& j, const char* name) {
    auto it = j.find(name);
    // Absent and null both read as 0, the counterpart of PutInt leaving zeros out. A number such
    // as 1.0 is a float to the library and is refused.
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string("member ") + name + " is not a whole number");
    return it->get<int64_t>();
}

std::string GetText(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("member ") + name + " is not a text");
    return it->get<std::string>();
}

json ToJson(const MailInfo& m) {
    json j = json::object();
    PutInt(j, "id", m.Id);
    j["title"] = m.Title;
    PutInt(j, "createTime", m.CreateTime);
    j["content"] = m.Content;
    PutInt(j, "invalidTime", m.InvalidTime);
    j["extraInfo"] = m.ExtraInfo;
    j["from"] = m.From;
    j["to"] = m.To;
    j["version"] = m.Version;
    j["channel"] = m.Channel;
    return j;
}

MailInfo MailFrom(const json& j) {
    Object(j, "a mail");
    MailInfo m;
    m.Id = GetInt(j, "id");
    m.Title = GetText(j, "title");
    m.CreateTime = GetInt(j, "createTime");
    m.Content = GetText(j, "content");
    m.InvalidTime = GetInt(j, "invalidTime");
    m.ExtraInfo = GetText(j, "extraInfo");
    m.From = GetText(j, "from");
    m.To = GetText(j, "to");
    m.Version = GetText(j, "version");
    m.Channel = GetText(j, "channel");
    return m;
}

std::vector<MailInfo> MailsFrom(const json& j, const char* name) {
    std::vector<MailInfo> mails;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return mails;
    if (!it->is_array()) throw std::runtime_error(std::string("member ") + name + " is not a list");
    for (const json& m : *it) mails.push_back(MailFrom(m));
    return mails;
}

json Parse(const std::string& text) {
    // The false turns off the library's own exceptions; bad text then yields a discarded value,
    // reported as the runtime_error that readers promise.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("the text is not JSON");
    return j;
}

}  // namespace

std::string Write(const ValidMailRequest& r) {
    json j = json::object();
    PutInt(j, "recievedId", r.RecievedId);
    j["clientId"] = r.ClientId;
    j["channel"] = r.Channel;
    return j.dump();
}

std::string Write(const CloudSaveLoadRequest& r) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    return json{{"clientId", r.ClientId}, {"gameId", r.GameId}, {"deviceId", r.DeviceId}}.dump();
}

std::string Write(const SMSRequest& r) {
    return json{{"phone", r.Phone}, {"sign", r.Sign}}.dump();
}

std::string Write(const SMSCheckRequest& r) {
    return json{{"phone", r.Phone}, {"sign", r.Sign}, {"code", r.Code}}.dump();
}

std::string WriteTable(const std::map<std::string, ClientMailData>& table) {
    json root = json::object();
    for (const auto& [clientId, data] : table) {
        json record = json::object();
        PutInt(record, "lastReceivedId", data.LastReceivedId);
        json mails = json::array();
        for (const MailInfo& m : data.ReceivedMails) mails.push_back(ToJson(m));
        record["receivedMails"] = std::move(mails);
        json states = json::object();
        // States are stored as their numbers, so renumbering EnumMailReadState would change the
        // meaning of files already written.
        for (const auto& [id, state] : data.MailStates) states[std::to_string(id)] = static_cast<int>(state);
        record["mailStates"] = std::move(states);
        // The client id stays the key as it is, first letter and all.
        root[clientId] = std::move(record);
    }
    return root.dump();
}

ValidMailResponse ReadValidMailResponse(const std::string& text) {
    const json j = Parse(text);
    Object(j, "the mail reply");
    ValidMailResponse r;
    r.ErrorCode = GetInt(j, "errorCode");
    r.Mails = MailsFrom(j, "mails");
    return r;
}

CloudSaveLoadResponse ReadCloudSaveLoadResponse(const std::string& text) {
    const json j = Parse(text);
    Object(j, "the cloud save reply");
    return {GetInt(j, "errorCode"), GetText(j, "signUrl")};
}

ServerCommonMailResponse ReadServerCommonMailResponse(const std::string& text) {
    const json j = Parse(text);
    Object(j, "the service reply");
    return {GetInt(j, "code"), GetText(j, "msg")};
}

// The table is built locally and returned only when every record has been read; one bad member
// throws and the caller gets no partial table.
std::map<std::string, ClientMailData> ReadTable(const std::string& text) {
    const json root = Parse(text);
    Object(root, "the mail file");
    std::map<std::string, ClientMailData> table;
    for (const auto& [clientId, record] : root.items()) {
        Object(record, "a client's mail record");
        ClientMailData data;
        data.LastReceivedId = GetInt(record, "lastReceivedId");
        data.ReceivedMails = MailsFrom(record, "receivedMails");
        if (auto it = record.find("mailStates"); it != record.end() && !it->is_null()) {
            Object(*it, "the mail states");
            for (const auto& [key, value] : it->items()) {
                std::size_t used = 0;
                int64_t id = 0;
                try {
                    id = std::stoll(key, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                // The whole key must be a number: "12x" uses 2 of 3 characters and fails, as does
                // "abc", where stoll throws and used stays 0. The empty key needs its own test
                // because 0 would equal its size.
                if (used != key.size() || key.empty())
                    throw std::runtime_error("mail state key " + key + " is not an id");
                // The upper limit 4 is VersionMismatch, the last state; a new state needs this
                // limit raised, or files holding it are refused.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 4)
                    throw std::runtime_error("mail state of " + key + " is not a state");
                data.MailStates[id] = static_cast<EnumMailReadState>(value.get<int>());
            }
        }
        table.emplace(clientId, std::move(data));
    }
    return table;
}

}  // namespace MailJson
}  // namespace CorvaneMail::Runtime::Data
