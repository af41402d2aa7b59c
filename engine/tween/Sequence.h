#pragma once
// A handle on a sequence: tweens and callbacks on one timeline, played as one
// tween. A sequence is built in the frame it is made; once it has started it
// refuses changes. Eases a sequence Linear unless told otherwise.
#include <functional>

#include "engine/tween/TweenBuilder.h"

namespace engine {

class Sequence : public TweenBuilder<Sequence> {
public:
    using TweenBuilder::TweenBuilder;

    // After everything so far.
    Sequence Append(const TweenHandle& tween);
    // At the same time as the tween appended or inserted last.
    Sequence Join(const TweenHandle& tween);
    Sequence Insert(float atSeconds, const TweenHandle& tween);
    Sequence AppendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
