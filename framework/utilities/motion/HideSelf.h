#pragma once
// A panel that hides itself on request, telling its owner first.
#include <functional>

#include "engine/core/Component.h"

namespace Halvoran {

class HideSelf : public engine::Component {
public:
    void Init(std::function<void()> ac) { hideAc = std::move(ac); }
    // Runs hideAc when set, then deactivates the object.
    void Hide();

    std::function<void()> hideAc;
};

}  // namespace Halvoran
