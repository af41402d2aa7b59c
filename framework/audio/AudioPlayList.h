#pragma once
// Music ids played one after another by AudioComponent::PlayMusic.
#include <vector>

namespace Corvane::Framework::Runtime::Audio {

class AudioPlayList {
public:
    std::vector<int> m_Values;

    const std::vector<int>& Values() const { return m_Values; }
    void Add(int audioId) { m_Values.push_back(audioId); }
    void Clear() { m_Values.clear(); }
};

}  // namespace Corvane::Framework::Runtime::Audio
