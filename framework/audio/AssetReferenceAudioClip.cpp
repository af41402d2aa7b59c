#include "framework/audio/AssetReferenceAudioClip.h"

#include <cctype>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"

namespace Corvane::Framework::Runtime::Audio {

bool AssetReferenceAudioClip::IsGuidText(std::string_view text) {
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (text.size() == 32) {
        for (char c : text)
            if (!hex(c)) return false;
        return true;
    }
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !hex(text[i])) return false;
    }
    return true;
}

engine::AsyncOperationHandle<std::shared_ptr<engine::AudioClip>> AssetReferenceAudioClip::LoadAssetAsync()
    const {
    return engine::Content::LoadAssetAsync<engine::AudioClip>(m_AssetGUID);
}

}  // namespace Corvane::Framework::Runtime::Audio
