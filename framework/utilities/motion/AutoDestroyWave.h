#pragma once
// A one-off effect object that removes itself three seconds of game time after it starts.
#include "engine/core/Component.h"

namespace Halvoran {

class AutoDestroyWave : public engine::Component {
protected:
    void Start() override;
};

}  // namespace Halvoran
