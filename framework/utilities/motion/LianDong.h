#pragma once
// A dissolve played once each time it is enabled: the material's
// "_DissloveVluve" follows the curve amc over `time` seconds, then holds the
// curve's end value.
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/AnimationCurve.h"

namespace engine {
class Material;
}

class LianDong : public engine::Component {
public:
    engine::AnimationCurve amc;
    float t = 0;  // position on the curve, 0 to 1
    std::shared_ptr<engine::Material> mat;
    bool kaiguang = false;  // running
    float time = 1;         // seconds for the whole curve

protected:
    void OnEnable() override;
    void Update() override;
};
