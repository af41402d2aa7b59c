#pragma once
// The audio frame step and the installed backend. Sources enrol while they are
// active; each frame (after Update) they advance to the frame's real time and
// the backend catches up. Without a backend installed, the silent one is used.
#include <functional>
#include <memory>

namespace engine {

class AudioBackend;
class AudioSource;

class AudioSystem {
public:
    // Null installs the silent backend. Install before anything plays: voices of the old backend are lost.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // Advances every enrolled source and updates the backend.
    static void Step();
    static void ForEachSource(const std::function<void(AudioSource&)>& visit);

private:
    friend class AudioSource;
    static void Enrol(AudioSource* source);
    static void Withdraw(AudioSource* source);
};

}  // namespace engine
