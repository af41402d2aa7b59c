/*
 * Turns a serialized graph into a file with a 16-byte header and back, and runs a timed auto-save.
 * The templates in the header serialize the object and call WriteSaveFile, or call ReadSaveFile
 * and deserialize what it returns. Reading checks size, signature, main version and payload length
 * in that order, so no field is used before it is known to exist. All paths start from m_DirPath,
 * which Awake fills, so Awake has to run before any save or load.
 */
#include "framework/save/SaveComponent.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/io/Gzip.h"
#include "framework/utilities/RuntimeUtilities/Path.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime::Save {
namespace {

// Emits the lowest byte first whatever the machine's byte order: 21 becomes 15 00 00 00 in hex.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The caller must make sure that four bytes exist at the offset. Each byte is widened to unsigned
// before the shift, because shifting a promoted int by 24 could reach its sign bit.
int32_t GetInt(const std::vector<uint8_t>& in, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// For "a/b/c" this gives "a/b", so a file name that itself contains folders gets those folders
// made too.
std::string Folder(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

void SaveComponent::Awake() {
    CorvaneFrameworkComponent::Awake();
    // The trailing slash matters: the other methods append the file name directly.
    m_DirPath = CorvaneUtility::Runtime::RuntimeUtilities::Path::GetProtectPath() + "/Save/";
}

void SaveComponent::LogSaveFailure(const std::string& fileName, const std::string& reason) const {
    engine::Log::Error("存档失败 " + m_DirPath + fileName + ": " + reason);
}

void SaveComponent::LogLoadFailure(const std::string& fileName, const std::string& reason) const {
    engine::Log::Error("读档失败 " + m_DirPath + fileName + ": " + reason);
}

void SaveComponent::LogNeedsUpdate() {
    engine::Log::Warning("本地存档需要更新");
}

bool SaveComponent::WriteSaveFile(const std::string& fileName, const std::vector<uint8_t>& graph) {
    std::string path = m_DirPath + fileName;
    if (!engine::File::EnsureDirectory(Folder(path))) {
        LogSaveFailure(fileName, "the save folder cannot be made");
        return false;
    }
    std::vector<uint8_t> payload = engine::Gzip::Compress(graph);
    // Gzip output is never empty for real input, so an empty result here means that compression
    // failed.
    if (payload.empty() && !graph.empty()) {
        LogSaveFailure(fileName, "compression failed");
        return false;
    }
    // ReadSaveFile applies the same limit, so a larger file could be written but never loaded. The
    // limit also keeps the size within the signed 32-bit length field.
    if (payload.size() > kMaxPayloadBytes) {
        LogSaveFailure(fileName, "the save is larger than " + std::to_string(kMaxPayloadBytes) + " bytes");
        return false;
    }
    std::vector<uint8_t> file;
    file.reserve(16 + payload.size());
    // The order fixes the offsets that ReadSaveFile uses: signature at 0, main version at 4, sub
    // version at 8, length at 12, payload from 16.
    PutInt(file, SaveFileSignature);
    PutInt(file, SaveFileMainVersion);
    PutInt(file, SaveFileSubVersion);
    PutInt(file, static_cast<int32_t>(payload.size()));
    engine::Log::Debug(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(
        "存档长度:{0}", static_cast<int>(payload.size())));
    file.insert(file.end(), payload.begin(), payload.end());
    // The old file stays whole until the new one is complete on disk.
    if (!engine::File::WriteAtomic(path, file)) {
        LogSaveFailure(fileName, "the file could not be written; the previous save is kept");
        return false;
    }
    return true;
}

bool SaveComponent::ReadSaveFile(const std::string& fileName, std::vector<uint8_t>& graph,
                                 int32_t& subVersion) {
    std::string path = m_DirPath + fileName;
    if (!engine::File::Exists(path)) return false;
    std::vector<uint8_t> file;
    if (!engine::File::ReadAll(path, file)) {
        LogLoadFailure(fileName, "the file cannot be read");
        return false;
    }
    // Must come before the GetInt calls, and it also keeps the later file.size() - 16 from
    // wrapping around.
    if (file.size() < 16) {
        LogLoadFailure(fileName,
                       "the file is shorter than its header (" + std::to_string(file.size()) + " bytes)");
        return false;
    }
    if (GetInt(file, 0) != SaveFileSignature) {
        // A file that is not ours is refused and left on disk untouched.
        engine::Log::Error("存档签名不正确");
        LogLoadFailure(fileName, "wrong signature");
        return false;
    }
    int32_t mainVersion = GetInt(file, 4);
    // Handed to the caller so that BinaryLoad can decide whether to run the update callback; it is
    // set even if a later check refuses the file.
    subVersion = GetInt(file, 8);
    int32_t length = GetInt(file, 12);
    if (mainVersion < SaveFileMainVersion) {
        engine::Log::Error("本地存档太老，需要重新构建");
        return false;
    }
    // The negative test comes first so that the cast to unsigned only sees real lengths.
    if (length < 0 || static_cast<uint32_t>(length) > kMaxPayloadBytes) {
        LogLoadFailure(fileName, "payload length " + std::to_string(length) + " is out of range");
        return false;
    }
    // A 100-byte file can hold at most 84 payload bytes; a stored length of 85 is refused, while
    // bytes beyond a shorter length are ignored.
    if (static_cast<size_t>(length) > file.size() - 16) {
        LogLoadFailure(fileName, "payload length " + std::to_string(length) +
                                     " runs past the end of the file (" + std::to_string(file.size() - 16) +
                                     " bytes)");
        return false;
    }
    std::vector<uint8_t> payload(file.begin() + 16, file.begin() + 16 + length);
    // A payload without a gzip header is taken as the uncompressed graph. The size cap passed to
    // Decompress limits how far a small file may expand.
    if (engine::Gzip::IsGzipHeader(payload)) {
        if (!engine::Gzip::Decompress(payload, graph, kMaxGraphBytes)) {
            LogLoadFailure(fileName, "the compressed payload is damaged");
            return false;
        }
    } else {
        graph = std::move(payload);
    }
    return true;
}

bool SaveComponent::WriteJsonFile(const std::string& fileName, const std::string& text) {
    if (!engine::File::EnsureDirectory(m_DirPath)) return false;
    return engine::File::WriteTextAtomic(m_DirPath + fileName + ".json", text);
}

// A missing file returns false without a log, and JsonLoad turns that into null.
bool SaveComponent::ReadJsonFile(const std::string& fileName, std::string& text) {
    std::string path = m_DirPath + fileName + ".json";
    if (!engine::File::Exists(path)) return false;
    return engine::File::ReadText(path, text);
}

void SaveComponent::EnableAutoSave(std::function<void()> saveAction, float autoSaveInterval) {
    // A refused call changes nothing, so an auto-save enabled earlier keeps its action and
    // interval.
    if (!saveAction || autoSaveInterval < 10) return;
    engine::Log::Debug("开启自动保存");
    m_SaveAction = std::move(saveAction);
    m_AutoSaveInterval = autoSaveInterval;
    m_AutoSaveEnable = true;
}

void SaveComponent::Update() {
    if (!m_AutoSaveEnable) return;
    // Unscaled time keeps the timer running while the game speed is 0.
    TimeSinceLastAutoSave += engine::Time::unscaledDeltaTime();
    if (TimeSinceLastAutoSave > m_AutoSaveInterval) {
        engine::Log::Debug("开始自动保存");
        auto start = std::chrono::steady_clock::now();
        if (m_SaveAction) m_SaveAction();
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::Log::Debug(
            CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("自动保存结束，耗时{0:F1}秒", secs));
        // Restarts from zero after the action and drops any overshoot, so the interval is a
        // minimum: with 10 set, a save at 10.3 seconds is followed by another more than 10 seconds
        // later.
        TimeSinceLastAutoSave = 0;
    }
}

}  // namespace Corvane::Framework::Runtime::Save
