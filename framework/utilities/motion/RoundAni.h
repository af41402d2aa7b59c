#pragma once
// Turns its object about z without end, one degree every Duration seconds.
#include "engine/core/Component.h"
#include "engine/tween/Tweener.h"

namespace Halvoran {

class RoundAni : public engine::Component {
public:
    float Duration = 0.2f;
    const engine::Tweener& tween() const { return tween_; }

protected:
    void Start() override;

private:
    engine::Tweener tween_;
};

}  // namespace Halvoran
