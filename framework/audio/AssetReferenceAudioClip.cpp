/*
 * Forwards the GUID check and the clip load to the engine. LoadAssetAsync passes the text on
 * without checking it; RuntimeKeyIsValid is the separate test for that.
 */
#include "framework/audio/AssetReferenceAudioClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/Guid.h"

namespace Corvane::Framework::Runtime::Audio {

bool AssetReferenceAudioClip::IsGuidText(std::string_view text) {
    return engine::IsGuidText(text);
}

engine::AsyncOperationHandle<std::shared_ptr<engine::AudioClip>> AssetReferenceAudioClip::LoadAssetAsync()
    const {
    return engine::Content::LoadAssetAsync<engine::AudioClip>(m_AssetGUID);
}

}  // namespace Corvane::Framework::Runtime::Audio
