#pragma once
// One entry of the sound library: a named reference to a sound clip. Sources
// tell clips apart by the clip object they play, so the object is shared, not copied.
#include <string>

#include "framework/audio/AssetReferenceAudioClip.h"

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject {
public:
    AudioClipObject() = default;
    AudioClipObject(std::string name, AssetReferenceAudioClip reference)
        : m_Name(std::move(name)), m_ReferenceAudioClip(std::move(reference)) {}

    // The clip object's asset name.
    const std::string& name() const { return m_Name; }
    // The name as an identifier: letters, digits and "_" only, no leading digits.
    std::string SafeName() const;
    const AssetReferenceAudioClip& ReferenceAudioClip() const { return m_ReferenceAudioClip; }

    // Until the shared identifier helper exists, this is its rule.
    static std::string ConvertToAlphanumeric(const std::string& input);

private:
    std::string m_Name;
    AssetReferenceAudioClip m_ReferenceAudioClip;
};

}  // namespace Corvane::Framework::Runtime::Audio
