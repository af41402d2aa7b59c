#pragma once
// An ambient cloud on screens of the game: from its first frame it floats up by Strength and back, each
// leg lasting the same random 1.4 to 1.7 s, for as long as it lives.
#include "engine/core/Math.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class CloudAni : public UIRoot {
public:
    engine::Vector3 prePosition;
    // How far the cloud floats up; layouts may set it per cloud.
    float Strength = 20;

    // Makes "CloudAni" and its "Strength" known to templates.
    static void RegisterTemplate();

    // Remembers where the layout put the cloud.
    void Init();
    void Ani();

protected:
    void Start() override;

private:
    bool initDone_ = false;
};

}  // namespace Halvoran
