#pragma once
// A typed content reference to one sound clip, made from the clip's GUID text.
// Each load is its own content request: every source that plays the clip holds
// and releases its own handle.
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AsyncOperationHandle.h"

namespace engine {
class AudioClip;
}

namespace Corvane::Framework::Runtime::Audio {

class AssetReferenceAudioClip {
public:
    AssetReferenceAudioClip() = default;
    explicit AssetReferenceAudioClip(std::string guid) : m_AssetGUID(std::move(guid)) {}

    const std::string& AssetGUID() const { return m_AssetGUID; }
    // A GUID is 32 hex digits, optionally grouped 8-4-4-4-12 by hyphens.
    bool RuntimeKeyIsValid() const { return IsGuidText(m_AssetGUID); }
    engine::AsyncOperationHandle<std::shared_ptr<engine::AudioClip>> LoadAssetAsync() const;

    static bool IsGuidText(std::string_view text);

private:
    std::string m_AssetGUID;
};

}  // namespace Corvane::Framework::Runtime::Audio
