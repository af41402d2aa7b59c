/*
 * Starts the library's content load on the first request and keeps the handle in m_Operation;
 * while that handle is valid, further calls return it. The GUID rule is the clip reference's own.
 */
#include "framework/audio/AssetReferenceAudioLibrary.h"

#include "engine/content/Content.h"
#include "framework/audio/AssetReferenceAudioClip.h"
#include "framework/audio/AudioLibrary.h"

namespace Corvane::Framework::Runtime::Audio {

bool AssetReferenceAudioLibrary::RuntimeKeyIsValid() const {
    return AssetReferenceAudioClip::IsGuidText(m_AssetGUID);
}

AssetReferenceAudioLibrary::Handle AssetReferenceAudioLibrary::LoadAssetAsync() {
    if (!m_Operation.IsValid()) m_Operation = engine::Content::LoadAssetAsync<AudioLibrary>(m_AssetGUID);
    return m_Operation;
}

}  // namespace Corvane::Framework::Runtime::Audio
