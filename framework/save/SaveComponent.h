#pragma once
// Writes whole object graphs to signed, versioned, gzip-compressed files in the
// app's private save folder, and reads them back with a migration callback.
// Layout: signature, main version, sub version, payload length (32-bit
// little-endian each), then the gzip of the serialized graph. A save goes to a
// temporary file that replaces the old one only once fully written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/SaveGraph.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/utilities/RuntimeUtilities/Json.h"

namespace Corvane::Framework::Runtime::Save {

class SaveComponent : public CorvaneFrameworkComponent {
public:
    static constexpr int32_t kSignature = 0x2C30560F;
    // A stored payload longer than this is refused before anything is read.
    static constexpr uint32_t kMaxPayloadBytes = 64u << 20;
    static constexpr std::size_t kMaxGraphBytes = 256u << 20;

    std::string m_DirPath;
    int32_t SaveFileSignature = kSignature;
    int32_t SaveFileMainVersion = 1;
    int32_t SaveFileSubVersion = 21;
    std::function<void()> m_SaveAction;
    bool m_AutoSaveEnable = false;
    float m_AutoSaveInterval = 0;
    float TimeSinceLastAutoSave = 0;

    const std::string& DirPath() const { return m_DirPath; }

    // Returns whether the file now holds the object; on failure the old file is kept and the reason logged.
    template <typename T>
    bool BinarySave(const std::string& fileName, const std::shared_ptr<T>& saveObject) {
        std::string error;
        auto graph = engine::save::Write(saveObject, &error);
        if (graph.empty()) {
            LogSaveFailure(fileName, error.empty() ? "the object could not be serialized" : error);
            return false;
        }
        return WriteSaveFile(fileName, graph);
    }

    // Null when the file is missing (no log) or refused (logged); an older sub version runs the update
    // callback.
    template <typename T>
    std::shared_ptr<T> BinaryLoad(const std::string& fileName,
                                  const std::function<void(std::shared_ptr<T>&, int)>& saveUpdateLogic = {}) {
        std::vector<uint8_t> graph;
        int32_t subVersion = 0;
        if (!ReadSaveFile(fileName, graph, subVersion)) return nullptr;
        std::string error;
        engine::save::Limits limits;
        limits.maxBytes = kMaxGraphBytes;
        auto result = engine::save::Read<T>(graph, &error, limits);
        if (!result) {
            LogLoadFailure(fileName, error.empty() ? "the saved object could not be read" : error);
            return nullptr;
        }
        if (subVersion < SaveFileSubVersion) {
            LogNeedsUpdate();
            if (saveUpdateLogic) {
                try {
                    saveUpdateLogic(result, subVersion);
                } catch (const std::exception& e) {
                    LogLoadFailure(fileName, e.what());
                    return nullptr;
                }
            }
        }
        return result;
    }

    template <typename T>
    bool JsonSave(const std::string& fileName, const T& saveObject) {
        return WriteJsonFile(fileName, CorvaneUtility::Runtime::RuntimeUtilities::Json::ToJson(saveObject));
    }
    template <typename T>
    std::unique_ptr<T> JsonLoad(const std::string& fileName) {
        std::string text;
        if (!ReadJsonFile(fileName, text)) return nullptr;
        return std::make_unique<T>(CorvaneUtility::Runtime::RuntimeUtilities::Json::ToObject<T>(text));
    }

    void EnableAutoSave(std::function<void()> saveAction, float autoSaveInterval);

    // The raw layout, also used by tests and tools.
    bool WriteSaveFile(const std::string& fileName, const std::vector<uint8_t>& graph);
    bool ReadSaveFile(const std::string& fileName, std::vector<uint8_t>& graph, int32_t& subVersion);

protected:
    void Awake() override;
    void Update() override;

private:
    bool WriteJsonFile(const std::string& fileName, const std::string& text);
    bool ReadJsonFile(const std::string& fileName, std::string& text);
    void LogSaveFailure(const std::string& fileName, const std::string& reason) const;
    void LogLoadFailure(const std::string& fileName, const std::string& reason) const;
    static void LogNeedsUpdate();
};

}  // namespace Corvane::Framework::Runtime::Save
