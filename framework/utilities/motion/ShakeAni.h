#pragma once
// Rocks its object about z without end: to 10°, to −20°, back to 0°, again.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Halvoran {

class ShakeAni : public engine::Component {
public:
    const engine::Sequence& sequence() const { return sequence_; }

protected:
    void Start() override;

private:
    engine::Sequence sequence_;
};

}  // namespace Halvoran
