#pragma once
// A typed content reference to the sound library. It keeps its one load, so
// everyone who asks after the first gets that same operation.
#include <memory>
#include <string>

#include "engine/content/AsyncOperationHandle.h"

namespace Corvane::Framework::Runtime::Audio {

class AudioLibrary;

class AssetReferenceAudioLibrary {
public:
    using Handle = engine::AsyncOperationHandle<std::shared_ptr<AudioLibrary>>;

    AssetReferenceAudioLibrary() = default;
    explicit AssetReferenceAudioLibrary(std::string guid) : m_AssetGUID(std::move(guid)) {}

    const std::string& AssetGUID() const { return m_AssetGUID; }
    bool RuntimeKeyIsValid() const;
    // Starts the load, or hands back the one already started.
    Handle LoadAssetAsync();
    const Handle& OperationHandle() const { return m_Operation; }

private:
    std::string m_AssetGUID;
    Handle m_Operation;
};

}  // namespace Corvane::Framework::Runtime::Audio
