#pragma once
// The ears of the scene. Only one matters on a desktop; it carries the master
// volume every source is scaled by.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume() { return volume_; }
    // Clamped to 0..1; playing voices follow at once.
    static void SetVolume(float v);

private:
    static inline float volume_ = 1;
};

}  // namespace engine
