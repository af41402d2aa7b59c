#pragma once
// A numbered group of the sound library: its clip objects in id order. A slot
// may be empty (a clip object that was removed), and looking it up then finds nothing.
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;

class AudioGroup {
public:
    std::string m_GroupName;
    std::vector<std::shared_ptr<AudioClipObject>> m_AudioClipObjects;
    bool m_IsFoldOut = false;  // authoring display state only

    const std::string& Name() const { return m_GroupName; }
    const std::vector<std::shared_ptr<AudioClipObject>>& AudioClipObjects() const {
        return m_AudioClipObjects;
    }
    bool IsFoldOut() const { return m_IsFoldOut; }
};

}  // namespace Corvane::Framework::Runtime::Audio
