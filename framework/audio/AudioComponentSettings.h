#pragma once
// How many sound sources the audio component makes at wake-up, and the
// template each one is copied from (an object with an engine audio source and
// a SoundHelper).
#include <memory>

namespace engine {
class ObjectTemplate;
}

namespace Corvane::Framework::Runtime::Audio {

class AudioComponentSettings {
public:
    int m_InitialAudioSourceHelperCount = 10;
    std::shared_ptr<const engine::ObjectTemplate> m_SourcePrefab;

    int InitialAudioSourceHelperCount() const { return m_InitialAudioSourceHelperCount; }
    const std::shared_ptr<const engine::ObjectTemplate>& SourcePrefab() const { return m_SourcePrefab; }
};

}  // namespace Corvane::Framework::Runtime::Audio
