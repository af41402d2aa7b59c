/*
 * Maps running track time into the clip: 2.5 seconds into a 1-second clip gives 0.5 looping,
 * otherwise 1.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    if (duration_ <= 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(trackTime_, static_cast<double>(duration_)));
    return static_cast<float>(trackTime_ < duration_ ? trackTime_ : duration_);
}

}  // namespace engine
