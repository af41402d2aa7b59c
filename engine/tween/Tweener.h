#pragma once
// A handle on a tween of one value (see Tween::To and the component shortcuts).
#include "engine/tween/TweenBuilder.h"

namespace engine {

class Tweener : public TweenBuilder<Tweener> {
public:
    using TweenBuilder::TweenBuilder;
    // The end is an offset from the start value; set before the tween starts.
    Tweener SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return *this;
    }
};

}  // namespace engine
